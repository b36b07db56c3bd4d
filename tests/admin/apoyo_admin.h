#pragma once
// The main window over a started program, with its "4. Opciones" wired to
// the options hub, for the roads that start from the menu.
#include "admin/opciones_gerencia.h"
#include "shell/inicio.h"
#include "tests/shell/apoyo_shell.h"

namespace prueba {

struct principal {
    explicit principal(banco& b) : v(b.ctx) {
        b.e->g.c_usuario = QStringLiteral("ANA");
        b.e->al_salir_total = [this] { salio = true; };
        b.ctx.hubs.opciones_gerencia = [&b](QWidget* p) { admin::abre_opciones_gerencia(b.ctx, p); };
        v.show();
    }
    shell::inicio v;
    bool salio = false;  // the program was ended
};

}  // namespace prueba
