#pragma once
// Read-only routines that stored texts may call: the fields of an open
// table, one value read from a table, and finding a row. They reach only
// tables of the data store (never an outside file by path), check every
// name against it and bind every value.
#include <QString>
#include <functional>

#include "core/base/resultado.h"
#include "core/base/valor.h"

namespace core {

struct entorno;

// f_loscampos: the field names of an open alias, separated by ", ";
// empty when no such alias is open.
QString f_loscampos(entorno& e, const QString& alias);

// How f_dato has its expression evaluated: by the calling expression's own
// scope, over the current row of the alias it is given, so that its nesting
// limit still holds when a stored text calls f_dato inside f_dato.
using evalua_en_alias = std::function<resultado<valor>(const QString& alias, const QString& expresion)>;

// f_dato: the expression's value on the table's current row (its first row
// when the table was not open); empty text when the table cannot be read or
// the expression fails. A table this call opened is closed again; the
// selected alias is selected again.
valor f_dato(entorno& e, const QString& tabla, const QString& expresion, const evalua_en_alias& evalua);

// f_ubicar_registro: opens the table and moves it to the first row, in
// record order, whose field equals the value (texts without trailing
// blanks); true when found. When none is found the current row stays.
bool f_ubicar_registro(entorno& e, const QString& tabla, const QString& campo, const valor& buscado);

}  // namespace core
