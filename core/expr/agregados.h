#pragma once
// Sums and counts over an alias that is open already, and its current
// record number. They open nothing; a text that does not fit goes to the
// error box, and the answer is then 0.
#include <cstdint>

#include "core/expr/funciones.h"

namespace core {

struct entorno;

// The sum of expresion over the alias's rows that meet condicion (empty:
// every row); a value that is not a number adds nothing. The alias is
// left where it stood.
double f_sumar(entorno& e, const QString& alias, const QString& expresion, const QString& condicion);
// How many rows meet condicion with expresion giving some value.
std::int64_t f_cuenta(entorno& e, const QString& alias, const QString& expresion, const QString& condicion);
// The record number of the alias's current row; an alias past its last row
// is moved to its last row first. 0 when it has no rows.
std::int64_t f_obtener_registro(entorno& e, const QString& alias);

}  // namespace core

namespace core::expr {

resultado<valor> f_sumar_expr(const llamada& l);
resultado<valor> f_cuenta_expr(const llamada& l);
resultado<valor> f_obtener_registro_expr(const llamada& l);

}  // namespace core::expr
