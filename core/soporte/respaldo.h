#pragma once
// The backup reminder and the eight-digit dates it reads.
#include <QDate>
#include <QString>

namespace core {

struct entorno;

// A backup is due when "respaldo.ult" in the program folder is missing or
// unreadable, or when more than 8 days have passed since the date it holds.
bool checa_respaldo(const entorno& e);

// "20261129" as a date; null when the text is not eight digits of a date.
QDate lee_aaaammdd(const QString& texto);

// f_stod: the same, but a text that is not a date is reported in a plain box.
QDate f_stod(entorno& e, const QString& texto);

}  // namespace core
