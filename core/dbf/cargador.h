#pragma once
// Loads an outside dBase table file into a TEMP table under an alias, with the
// declared widths of its fields; the TEMP table refuses writes.
#include <QString>

#include "core/base/resultado.h"

namespace core {

class conexion;

hecho cargar_dbf_en_temporal(conexion& db, const QString& ruta, const QString& alias);

}  // namespace core
