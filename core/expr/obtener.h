#pragma once
// Look-ups: one value out of a table, with table, fields, conditions and
// results given as texts. Keys and conditions compare texts as far as the
// shorter reaches. A table that cannot be opened gives the default after
// abrir's boxes; a text that does not fit the table goes to the error box,
// then gives the default.
#include "core/expr/funciones.h"

namespace core {

struct entorno;

// The result of the first row, in key order, whose key equals the value;
// the table is opened when not open.
valor f_obtener(entorno& e, const QString& tabla, const QString& clave, const valor& buscado, const QString& retorno,
                const valor& defecto);
// The result of the first row, in ascending order of orden, that meets the
// condition; the table is opened when not open.
valor f_obtener_condicion(entorno& e, const QString& tabla, const QString& orden, const QString& condicion,
                          const QString& retorno, const valor& defecto);
// The result of the first row, in record order, whose field equals the
// value; the table is opened (and selected) through abrir on every call.
valor f_obtener_valor(entorno& e, const QString& tabla, const QString& campo, const valor& buscado,
                      const QString& retorno, const valor& defecto);
// The result of the first row, in record order, that meets the condition;
// through abrir on every call.
valor f_valor_condicion(entorno& e, const QString& tabla, const QString& retorno, const QString& condicion,
                        const valor& defecto);
// The largest (or with mayor false the smallest) value of the field among
// the rows meeting the condition (empty: every row), even when it is empty;
// the table is opened when not open.
valor f_elmayor(entorno& e, const QString& tabla, const QString& campo, const valor& defecto,
                const QString& condicion = {}, bool mayor = true);

}  // namespace core

namespace core::expr {

resultado<valor> f_obtener_expr(const llamada& l);
resultado<valor> f_obtener_condicion_expr(const llamada& l);
resultado<valor> f_obtener_valor_expr(const llamada& l);
resultado<valor> f_valor_condicion_expr(const llamada& l);
resultado<valor> f_elmayor_expr(const llamada& l);
// obtener(alias, key or condition, result, mode): mode 1 (the default)
// seeks the key in the open alias's current tag (a text key of a tag on
// several fields against the fields joined), any other mode takes the
// first row meeting the condition; not found, the result's empty value.
resultado<valor> obtener_expr(const llamada& l);

// A function of the language called from C++: its faults have been shown
// already, so a failure gives si_falla.
valor por_el_lenguaje(entorno& e, const char* nombre, std::span<const valor> args, const valor& si_falla);

}  // namespace core::expr
