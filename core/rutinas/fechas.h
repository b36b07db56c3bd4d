#pragma once
// Dates and times as words, for stored expressions and layouts.
#include <QDate>
#include <QString>
#include <QTime>

#include "core/base/valor.h"

namespace core {

// The month's name ("Enero" ... "Diciembre"); "No Disponible" for an empty
// date or a value that is not a date.
QString el_mes(const valor& fecha);

// "domingo, 5 de marzo de 2023"; empty for an empty date.
QString f_fecha(QDate fecha);

// The time on the 12-hour clock in lower case: "03:07:09 pm" with seconds,
// "03:07" without.
QString f_hora(bool segundos, QTime hora = QTime::currentTime());

// "Domingo " ... "Sábado " for 1 (Sunday) to 7; "Error " for any other.
QString diasemana(int dia);

}  // namespace core
