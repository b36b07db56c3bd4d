#pragma once
// Dates in spreadsheets: which number formats show a date, and the date a
// serial number stands for.
#include <QString>

#include "core/hoja/hoja.h"

namespace core {

// Whether a number format (built-in id, or its code for custom ones) shows a date or time.
bool es_formato_fecha(int id, const QString& codigo);

// Whether a number format that shows no date shows a currency: the built-in
// currency and accounting formats, or a code with a currency symbol.
bool es_formato_moneda(int id, const QString& codigo);

// A number shown with a date format becomes a date, or a date with time; a
// serial outside the calendar stays a number.
celda celda_de_fecha(double serial, bool base1904);

}  // namespace core
