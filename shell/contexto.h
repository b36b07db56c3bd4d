#pragma once
// What the shell's windows share while the program runs: the program, the
// boxes they show, the hubs of later subsystems (filled in by the program)
// and the signed-in user's row.
#include <cstdint>
#include <functional>

#include <QWidget>

#include "core/datos/entorno.h"
#include "formkit/servicios_ventanas.h"

namespace shell {

// Each opens its window over the given parent and returns when it closes.
struct enlaces {
    std::function<void(QWidget*)> contabilidad;       // journal hub
    std::function<void(QWidget*)> reportes;           // reports hub
    std::function<void(QWidget*)> integracion;        // integration hub
    std::function<void(QWidget*)> opciones_gerencia;  // options hub
    std::function<void(QWidget*)> calculadora;        // Ctrl+F3
};

struct contexto {
    core::entorno& e;
    formkit::servicios_ventanas& srv;
    enlaces hubs;
    // The row of usuario the user signed in with, for the user card.
    std::int64_t registro_usuario = 0;
};

}  // namespace shell
