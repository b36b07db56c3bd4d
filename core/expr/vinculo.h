#pragma once
// What each name of a parsed text resolved to in one ambito. Binding runs
// once per text and scope, so a row costs no look-up by name.
#include <memory>
#include <vector>

#include "core/expr/ambito.h"

namespace core::expr {

// Evaluations that evaluate other texts (a look-up's return expression may
// itself look up) stop here, so a text that names itself cannot recurse.
inline constexpr int limite_anidamiento = 8;

struct ambito::ranura {
    enum class clase : std::uint8_t { campo, variable, global, constante, sin_valor, desconocido };
    clase c = clase::desconocido;
    fuente_filas* f = nullptr;
    int i = -1;
    const valor* var = nullptr;
    QString nombre;  // a global's name
    valor constante;
    fallo error;     // why a name names nothing, given when it is evaluated
};

struct ambito::vinculo {
    std::shared_ptr<const arbol> a;
    unsigned version = 0;
    std::vector<ranura> ranuras;         // one per arbol::nombres
    std::vector<fuente_filas*> fuentes;  // re-read at each evaluation
};

}  // namespace core::expr
