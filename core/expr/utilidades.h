#pragma once
// Small utilities of the start-up library that stored texts call by name:
// the clock, weekday names, the next code, centring, colours, long dates
// and the tax-number letter.
#include <QDate>
#include <QString>
#include <QTime>

#include "core/expr/funciones.h"

namespace core {

class servicios;

// The 12-hour clock in lower case: "02:05:09 pm" with seconds, else "02:05".
QString f_hora(QTime t, bool segundos);
// "Domingo " ... "Sábado " for 1 to 7 (1 = Sunday); "Error " otherwise.
QString diasemana(double dia);
// The number in the text plus 1, left-padded with zeros to ancho; a longer
// number is never cut.
QString siguiente(const QString& numero, int ancho);
// The offset that centres the inner width in the outer one.
double f_centrado(double externo, double interno);
// 1 light green, 2 yellow, 3 blue, 4 black, any other white, as
// red + 256 * green + 65536 * blue.
double micolor(double n);
// "miercoles, 5 de marzo de 2023"; empty for an empty date.
QString f_lafecha(QDate f);
// The letters a tax number may begin with.
bool letra_rif_valida(const QString& letra);
// True for a valid letter; otherwise asks whether to go on with it.
bool aviso_rif(servicios& s, const QString& letra);

}  // namespace core

namespace core::expr {

resultado<valor> f_hora_expr(const llamada& l);
resultado<valor> diasemana_expr(const llamada& l);
resultado<valor> aviso_rif_expr(const llamada& l);
resultado<valor> siguiente_expr(const llamada& l);
resultado<valor> f_centrado_expr(const llamada& l);
resultado<valor> micolor_expr(const llamada& l);
resultado<valor> f_lafecha_expr(const llamada& l);

}  // namespace core::expr
