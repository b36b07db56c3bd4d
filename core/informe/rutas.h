#pragma once
// Files a layout or a caller names: a layout by bare name in the reports
// folder, a picture below the installation folder. Nothing named in a file
// or by a user reaches outside its folder.
#include <QString>

#include "core/base/resultado.h"

namespace core::informe {

// The layout file of a name such as "rep_mayor" (".json" may be given).
resultado<QString> ruta_diseno(const QString& carpeta_reportes, const QString& nombre);
// An existing file at a relative path below carpeta, links resolved.
resultado<QString> ruta_confinada(const QString& carpeta, const QString& relativa);

}  // namespace core::informe
