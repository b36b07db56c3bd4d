#pragma once
// XLS (BIFF8) workbooks: the compound file through libgsf, the Workbook
// stream's records read here, formula results included.
#include <QByteArray>
#include <QString>

#include "core/base/resultado.h"
#include "core/hoja/hoja.h"

namespace core {

resultado<hoja> leer_xls(const QByteArray& datos, const QString& archivo, const QString& nombre_hoja = {});

}  // namespace core
