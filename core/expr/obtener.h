#pragma once
// F_OBTENER(table, key, value, result, default): the result expression of
// the first row, in key order, whose key equals the value, texts compared as
// far as the shorter reaches; the default when no row matches.
#include "core/expr/funciones.h"

namespace core::expr {

resultado<valor> f_obtener_expr(const llamada& l);

}  // namespace core::expr
