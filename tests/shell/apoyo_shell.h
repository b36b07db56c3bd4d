#pragma once
// Shared by the shell's tests: a started program in a fresh installation,
// boxes answered from a script, and the shell's context over them.
#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <memory>

#include "core/datos/sqlite.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "shell/contexto.h"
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
        if (!db) return elmacro() ? 1 : 0;
        core::transaccion tx(*db);
        if (!elmacro()) return 0;
        return tx.confirma() ? 1 : 0;
    }
    bool vio(const QString& parte) const {
        for (const QString& t : textos)
            if (t.contains(parte)) return true;
        return false;
    }

    QStringList textos;
    std::deque<bool> consentir;
};

// A program started in a fresh installation, and the shell's context.
struct banco {
    banco() : e(inst.arrancar(guion)), ctx{*e, srv, {}, 0} {}
    core::conexion& db() { return e->datos.db(); }

    instalacion_prueba inst;
    core::servicios_guion guion;
    std::unique_ptr<core::entorno> e;
    ventanas_guion srv;
    shell::contexto ctx;
};

}  // namespace prueba
