#pragma once
// The way out as the user walks it: a fault in a window's handler, Cancel
// in the error box, then consent or Esc in the exit confirmation.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <stdexcept>

#include "core/rutinas/errores.h"
#include "shell/salida2.h"
#include "tests/apoyo/espera.h"
#include "tests/formkit/apoyo_caja.h"

namespace prueba {

// A fault in an event handler of w, as the program catches it.
inline void falla_en(QWidget* w, core::entorno& e) {
    QTimer::singleShot(0, w, [w, &e] {
        core::guarda(e, w->objectName(), [] { throw std::runtime_error("falla de prueba"); });
    });
}

// A window that never closes would hold the case forever: after a while
// every dialog still open is closed and the case fails.
class vigia {
public:
    explicit vigia(int milisegundos = 20000) {
        reloj_.setSingleShot(true);
        QObject::connect(&reloj_, &QTimer::timeout, [] {
            ADD_FAILURE() << "windows left open";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(0);
        });
        reloj_.start(milisegundos);
    }

private:
    QTimer reloj_;
};

struct camino_salida {
    // Cancel in the next error box; then, unless the confirmation closes by
    // itself (under the login), consent or Esc in it.
    void espera(bool consiente, bool con_confirmacion = true) {
        cuando_abra_caja(caja, [](QMessageBox* c) { pulsa_boton(c, QStringLiteral("Cancelar")); });
        if (!con_confirmacion) return;
        cuando_abra(QStringLiteral("salida2"), [this, consiente](QWidget* w) {
            auto* s = static_cast<shell::salida2*>(w);
            pregunta = s->pregunta->text();
            if (!consiente) {
                QTest::keyClick(s, Qt::Key_Escape);
                return;
            }
            QTest::keyClick(s, Qt::Key_S);
            // The consent button grows before it can be clicked.
            QTRY_COMPARE(s->consiente->height(), shell::salida2::alto_final);
            QTest::mouseClick(s->consiente, Qt::LeftButton);
        });
    }
    caja_vista caja;   // the error box as shown
    QString pregunta;  // the confirmation's question
};

// The error box as the program draws it.
inline void es_la_caja_de_error(const caja_vista& c) {
    EXPECT_EQ(c.titulo, QStringLiteral("TOME NOTA POR FAVOR"));
    EXPECT_EQ(c.icono, QMessageBox::Critical);
    EXPECT_EQ(c.botones, (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(c.defecto, QStringLiteral("Aceptar"));
    EXPECT_EQ(c.texto.split(QLatin1Char('\n')).size(), 9);
    EXPECT_TRUE(c.texto.contains(QStringLiteral("Mensage del Error: falla de prueba")));
}

}  // namespace prueba
