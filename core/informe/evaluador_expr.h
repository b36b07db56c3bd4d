#pragma once
// The report engine's expressions through the program's expression
// language: names read the row, the report's variables, the globals, and
// alias.field the current row of any open alias.
#include <memory>

#include "core/informe/evaluador.h"

namespace core {
struct entorno;
struct globales;
}  // namespace core

namespace core::informe {

// One per report run; the entorno (or the globals) outlives it.
std::unique_ptr<evaluador> evaluador_programa(entorno& e);
std::unique_ptr<evaluador> evaluador_globales(const globales& g);

}  // namespace core::informe
