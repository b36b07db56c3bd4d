#pragma once
// Loads an outside dBase table file into a TEMP table under an alias, with the
// declared widths of its fields; the TEMP table refuses writes.
#include <QString>

#include "core/base/resultado.h"
#include "core/dbf/lector_dbf.h"

namespace core {

class conexion;

hecho cargar_dbf_en_temporal(conexion& db, const QString& ruta, const QString& alias);
// The same, with the code page for files that name none given by the caller
// (cargar_dbf_en_temporal reads them as 1252).
hecho cargar_dbf(conexion& db, const QString& ruta, const QString& alias, const opciones_dbf& op);

// The number of records the file holds, deleted ones included, as its
// header says once the file has passed the reader's checks.
resultado<std::uint32_t> registros_dbf(const QString& ruta);

// The header of the file with its fields, once it has passed the reader's
// checks; the records are not read.
resultado<cabecera_dbf> cabecera_de_dbf(const QString& ruta);

}  // namespace core
