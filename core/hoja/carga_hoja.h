#pragma once
// A spreadsheet turned into a table, so that the import can read it like a
// table file: titles in row 1, each column's kind fixed by its cell in row 2.
#include <QString>
#include <QTime>
#include <functional>

#include "core/base/resultado.h"

namespace core {

class conexion;

// Reads the active sheet of the workbook at ruta into a new TEMP table,
// which goes with the connection and is seen by no other station, named
// "tabla" + the seconds since midnight at ahora (with a suffix when that
// name is taken), and gives its name; empty when no column can be kept.
// avance hears the percentage done.
resultado<QString> cargar_hoja(conexion& db, const QString& ruta, QTime ahora = QTime::currentTime(),
                               const std::function<void(int)>& avance = {});

}  // namespace core
