#pragma once
// Small routines of the program that stored texts and report queries call
// by name.
#include <QDate>
#include <QString>

#include "core/base/valor.h"

namespace core {

// The group code of an account at level n: the first n segments of the
// trimmed code, each followed by ".", when the code has more than n
// segments (a trailing "." opens none); 20 characters, blank otherwise.
QString f_nivel(const QString& codigo, int n);
// The code of an account's parent group: every segment but the last, each
// followed by "."; 15 characters, blank for a top-level code.
QString f_ctapa(const QString& codigo);
// How many times caracter occurs in texto: with "." the dots of a code.
int f_contar(const QString& texto, const QString& caracter);
// The smaller of two values of one kind; the second when they are equal.
valor f_elmenor(const valor& a, const valor& b);

// "Enero" ... "Diciembre"; "No Disponible" for an empty or invalid date.
QString el_mes(QDate f);
// "ENERO" ... "DICIEMBRE"; "Error Fecha" for an empty date.
QString f_mes(QDate f);
// "domingo, 5 de marzo de 2023".
QString f_fecha(QDate f);

}  // namespace core
