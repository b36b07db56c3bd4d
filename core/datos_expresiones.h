#pragma once
// Data-store routines that take expression texts: the largest value of a
// field among rows meeting a condition, and the replacement of fields of a
// table's current row.
#include <QString>

#include "core/base/valor.h"

namespace core {

struct entorno;

// The largest value of campo among the rows of tabla that meet condicion
// (empty: every row); defecto when none does or the largest is empty.
valor f_mayor(entorno& e, const QString& tabla, const QString& campo, const QString& condicion,
              const valor& defecto);

// Replaces the listed fields of the current row of tabla with the values of
// the listed expressions, under the table's lock. Returns an empty text.
// Not offered to stored texts: they may read, never write.
QString f_remplaza(entorno& e, const QString& tabla, const QString& campos, const QString& valores);

}  // namespace core
