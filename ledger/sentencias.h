#pragma once
// The ledger's statements: values always bound, faults as results.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/sqlite.h"

namespace core {
struct entorno;
}

namespace ledger {

// Opens the company tables named; the data layer has told the user when
// one cannot be opened.
core::hecho abre_tablas(core::entorno& e, std::initializer_list<const char*> tablas);

core::resultado<core::sentencia> consulta(core::entorno& e, const QString& sql, const std::vector<core::valor>& valores);
core::hecho ejecuta_sql(core::entorno& e, const QString& sql, const std::vector<core::valor>& valores);

// The columns a work table of the program folder copies from its source
// table: all but recno and registro, quoted and comma-separated.
core::resultado<QString> columnas_trabajo(core::entorno& e, const QString& tabla);

// A text column as stored, trailing blanks off.
QString texto_campo(const core::sentencia& st, int i);

// The failure of a work table that could not be made.
core::fallo sin_trabajo(const QString& tabla);

// A row id as the data layer binds numbers.
core::valor fila_id(std::int64_t registro);

}  // namespace ledger
