#pragma once
// Pictures such as "999,999,999,999.99": "9" and "#" are digit places, ","
// a thousands mark shown only between digits, "." the decimal point; the
// marks print with the separators given, so the screen and the printed
// report share one routine. "@Z" leaves a zero blank, "@!" puts a text in
// capitals; "!" in a text picture capitalises one character.
#include <QChar>
#include <QString>

#include "core/base/valor.h"

namespace core::expr {

struct separadores {
    QChar decimal = QLatin1Char('.');
    QChar miles = QLatin1Char(',');
};
inline constexpr separadores separadores_pantalla{};
inline const separadores separadores_impresos{QLatin1Char(','), QLatin1Char('.')};

// TRANSFORM: a value through a picture; without one, as the screen shows it.
QString transformar(const valor& v, const QString& mascara, const separadores& s = separadores_pantalla);

// STR: a number right-aligned in ancho characters with decimales places;
// asterisks when it does not fit.
QString str_numero(double n, int ancho = 10, int decimales = 0);

// VAL: the number a text begins with, after blanks; 0 when none.
double val(const QString& texto);

// Half away from zero, as amounts round.
double redondear(double n, int decimales);

}  // namespace core::expr
