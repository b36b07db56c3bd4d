#include "core/dbf/cargador.h"

#include "core/datos/sqlite.h"

namespace core {

hecho cargar_dbf_en_temporal(conexion&, const QString& ruta, const QString&) {
    // The dBase reader is not built yet.
    return hacer_fallo(clase_fallo::formato, QStringLiteral("No se pueden leer tablas dBase todavía: %1").arg(ruta), ruta);
}

}  // namespace core
