#pragma once
// Shared by the tests of the calculator and the help windows: a started
// program, the kit's boxes answered from a script, and a watchdog that
// closes a modal window an action left open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "core/datos/entorno.h"
#include "formkit/servicios_ventanas.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/formkit/apoyo_kit.h"

namespace prueba {

// Every box is answered from the script and kept with its title.
class ventanas_guion : public formkit::servicios_ventanas {
public:
    void aviso(const QString& titulo, const QString& texto, core::icono) override { anota(titulo, texto); }
    core::respuesta pregunta(const QString& titulo, const QString& texto, core::botones, core::icono,
                             core::respuesta defecto) override {
        anota(titulo, texto);
        if (respuestas.empty()) return defecto;
        const core::respuesta r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    bool mensaje(const QString& texto, double) override {
        anota({}, texto);
        return true;
    }
    bool aviso_sistema(const QString& texto) override {
        anota({}, texto);
        return true;
    }
    int opcion(const QString& pregunta, const QString&, formkit::acciones, core::conexion*) override {
        anota({}, pregunta);
        const bool si = !consentir.empty() && consentir.front();
        if (!consentir.empty()) consentir.pop_front();
        return si ? 1 : 0;
    }
    void anota(const QString& titulo, const QString& texto) {
        titulos << titulo;
        textos << texto;
    }

    QStringList titulos;
    QStringList textos;
    std::deque<core::respuesta> respuestas;
    std::deque<bool> consentir;
};

// A program started in a fresh installation.
struct programa {
    programa() : e(ins.arrancar(guion)) { EXPECT_TRUE(e); }
    instalacion_prueba ins;
    core::servicios_guion guion;
    std::unique_ptr<core::entorno> e;
    ventanas_guion srv;
};

// Runs accion on the modal window nombre once it shows; a window the
// action did not close is closed after a while, as a failure.
inline void en_la_ventana(const QString& nombre, std::function<void(QWidget*)> accion) {
    cuando_abra(nombre, [nombre, accion](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        accion(w);
        QPointer<QWidget> p(w);
        QTimer::singleShot(3000, [p, nombre] {
            if (!p || !p->isVisible()) return;
            ADD_FAILURE() << nombre.toStdString() << " stayed open";
            p->close();
        });
    });
}

// Visible top-level windows named nombre.
inline int abiertas(const QString& nombre) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) ++n;
    return n;
}

inline void muestra(QWidget& v) {
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
}

}  // namespace prueba
