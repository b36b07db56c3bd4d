#pragma once
// XLSX workbooks: the zip through libzip, its parts through QXmlStreamReader,
// found by following the package's relationships.
#include <QByteArray>
#include <QString>

#include "core/base/resultado.h"
#include "core/hoja/hoja.h"

namespace core {

resultado<hoja> leer_xlsx(const QByteArray& datos, const QString& archivo, const QString& nombre_hoja = {});

}  // namespace core
