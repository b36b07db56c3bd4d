#pragma once
// F_OBTENER(table, key, value, result, default): the result expression of
// the first row, in key order, whose key equals the value, texts compared as
// far as the shorter reaches; the default when no row matches.
#include "core/expr/funciones.h"

namespace core {

struct entorno;

// The same look-up for windows and routines: key and result are expression
// texts over the table's fields, the value is compared as far as the
// shorter text reaches.
resultado<valor> f_obtener(entorno& e, const QString& tabla, const QString& clave, const valor& buscado,
                           const QString& retorno, const valor& defecto);

}  // namespace core

namespace core::expr {

resultado<valor> f_obtener_expr(const llamada& l);

}  // namespace core::expr
