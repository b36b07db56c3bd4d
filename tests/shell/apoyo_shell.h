#pragma once
// Shared by the shell's tests: a started program in a fresh installation,
// boxes answered from a script, and the shell's context over them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <deque>
#include <memory>

#include "core/datos/sqlite.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "shell/contexto.h"
#include "shell/salida2.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/formkit/apoyo_kit.h"

namespace prueba {

inline constexpr double escala_shell = 0.01;

// The kit's animations on for one case (the tests' main turns them off).
struct con_animacion {
    con_animacion() { formkit::config().animar = true; }
    ~con_animacion() { formkit::config().animar = false; }
};

// The kit's boxes, answered from a script; every text shown is kept.
class ventanas_guion : public formkit::servicios_ventanas {
public:
    void aviso(const QString&, const QString& texto, core::icono) override { textos << texto; }
    core::respuesta pregunta(const QString&, const QString& texto, core::botones, core::icono,
                             core::respuesta defecto) override {
        textos << texto;
        return defecto;
    }
    bool mensaje(const QString& texto, double) override {
        textos << texto;
        return true;
    }
    bool aviso_sistema(const QString& texto) override {
        textos << texto;
        return true;
    }
    int opcion(const QString& pregunta, const QString&, formkit::acciones elmacro, core::conexion* db) override {
        textos << pregunta;
        const bool si = !consentir.empty() && consentir.front();
        if (!consentir.empty()) consentir.pop_front();
        if (!si) return 0;
        if (!elmacro) return 1;
        return formkit::ejecuta_en_transaccion(elmacro, db) ? 1 : 0;
    }
    bool vio(const QString& parte) const {
        for (const QString& t : textos)
            if (t.contains(parte)) return true;
        return false;
    }

    QStringList textos;
    std::deque<bool> consentir;
};

// The core's boxes from the script, or from the real boxes once a case
// hands them over.
class guion_banco : public core::servicios_guion {
public:
    void aviso(const QString& titulo, const QString& texto, core::icono i) override {
        if (reales) return reales->aviso(titulo, texto, i);
        servicios_guion::aviso(titulo, texto, i);
    }
    core::respuesta pregunta(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto) override {
        if (reales) return reales->pregunta(titulo, texto, b, i, defecto);
        return servicios_guion::pregunta(titulo, texto, b, i, defecto);
    }
    core::servicios* reales = nullptr;
};

// A program started in a fresh installation, and the shell's context.
struct banco {
    banco() : e(inst.arrancar(guion)), ctx{*e, srv, {}, 0} {}
    core::conexion& db() { return e->datos.db(); }

    instalacion_prueba inst;
    guion_banco guion;
    std::unique_ptr<core::entorno> e;
    ventanas_guion srv;
    shell::contexto ctx;
};

// How many visible windows carry the name.
inline int vistas(const QString& nombre) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) ++n;
    return n;
}

// The same program with the real boxes and windows: the core's boxes, the
// shell's messages and confirmations, the error box's way out and the end
// of the program, which is only noted. The kit reads this program's
// globals while it lives.
struct con_ventanas {
    explicit con_ventanas(banco& b) : b_(b), ctx{*b.e, srv, {}, 0} {
        b.guion.reales = &srv;
        kit_->g = &b.e->g;
        b.e->al_salida = [this] { shell::salida(ctx); };
        b.e->al_salir_total = [this] { ++salidas; };
    }
    ~con_ventanas() { b_.guion.reales = nullptr; }

    banco& b_;
    kit_prueba kit_;
    formkit::servicios_ventanas srv;
    shell::contexto ctx;
    int salidas = 0;  // times the program was ended
};

}  // namespace prueba
