#pragma once
// Small routines of the program that stored texts and report queries call
// by name.
#include <QDate>
#include <QString>

namespace core {

// The group code of an account at level n: the first n segments of the
// trimmed code, each followed by ".", when the code has more than n
// segments (a trailing "." opens none); 20 characters, blank otherwise.
QString f_nivel(const QString& codigo, int n);

// "Enero" ... "Diciembre"; "No Disponible" for an empty or invalid date.
QString el_mes(QDate f);
// "ENERO" ... "DICIEMBRE"; "Error Fecha" for an empty date.
QString f_mes(QDate f);
// "domingo, 5 de marzo de 2023".
QString f_fecha(QDate f);

}  // namespace core
