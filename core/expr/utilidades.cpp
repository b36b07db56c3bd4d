/*
 * Supplies clock text, weekday names, next codes, colours, long dates and the tax-letter check in
 * two layers. The functions in core work on plain values, while the _expr functions in core::expr
 * take those values from a llamada and wrap the result in a valor. Two of these look for the
 * program behind the ambito: the tax-letter prompt fails without it, and the long date falls back
 * to the system date.
 */
#include "core/expr/utilidades.h"

#include <array>
#include <cmath>

#include "core/base/servicios.h"
#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/formato.h"
#include "core/expr/rutinas_programa.h"

namespace core {

QString f_hora(QTime t, bool segundos) {
    // Hours 0 and 12 both leave a remainder of 0 and must show as 12; hour 14 shows as 02.
    const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    QString r = QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(t.minute(), 2, 10, QLatin1Char('0'));
    if (segundos)
        r += QStringLiteral(":%1 %2").arg(t.second(), 2, 10, QLatin1Char('0')).arg(t.hour() < 12 ? "am" : "pm");
    return r;
}

QString diasemana(double dia) {
    static const std::array<QString, 7> nombres = {
        QStringLiteral("Domingo "), QStringLiteral("Lunes "),   QStringLiteral("Martes "), QStringLiteral("Miércoles "),
        QStringLiteral("Jueves "),  QStringLiteral("Viernes "), QStringLiteral("Sábado ")};
    // The comparison is exact, so 2.5 matches no day and gives "Error " instead of being rounded.
    for (size_t i = 0; i < nombres.size(); ++i)
        if (dia == static_cast<double>(i + 1)) return nombres[i];
    return QStringLiteral("Error ");
}

QString siguiente(const QString& numero, int ancho) {
    // With ancho 4, "0099" gives 100 and then "0100"; with ancho 3, "999" gives "1000" whole.
    const double n = expr::redondear(expr::val(numero) + 1.0, 0);
    const QString r = std::isfinite(n) ? QString::number(n, 'f', 0) : QStringLiteral("0");
    return r.size() >= ancho ? r : QString(ancho - r.size(), QLatin1Char('0')) + r;
}

// Truncation goes towards zero: 10 and 5 give 2, and 5 and 10 give -2.
double f_centrado(double externo, double interno) { return std::trunc((externo - interno) / 2.0); }

double micolor(double n) {
    auto rgb = [](int r, int g, int b) { return static_cast<double>(r + 256 * g + 65536 * b); };
    if (n == 1.0) return rgb(128, 255, 0);
    if (n == 2.0) return rgb(255, 255, 0);
    if (n == 3.0) return rgb(0, 0, 255);
    if (n == 4.0) return rgb(0, 0, 0);
    return rgb(255, 255, 255);
}

// The start-up library's long date and the shared library's are one text.
QString f_lafecha(QDate f) { return f_fecha(f); }

bool letra_rif_valida(const QString& letra) {
    const QString l = letra.trimmed();
    // The length test is needed because contains alone would accept an empty text or a run such as
    // "VM". Lower-case letters do not match.
    return l.size() == 1 && QStringLiteral("VMPREJIG").contains(l);
}

bool aviso_rif(servicios& s, const QString& letra) {
    if (letra_rif_valida(letra)) return true;
    const QString texto = QStringLiteral("LA LETRA DEL RIF DEBE SER: V,M,P,R,E,J,I,G\n"
                                         "el formato a utilizar es: J123456789\n"
                                         "Desea continuar?...");
    return s.pregunta(QStringLiteral("Aviso"), texto, botones::si_no, icono::alto, respuesta::si) == respuesta::si;
}

}  // namespace core

namespace core::expr {

namespace {

double numero(const llamada& l, size_t i) { return l.args[i].numero(); }

}  // namespace

resultado<valor> f_hora_expr(const llamada& l) {
    return valor(f_hora(QTime::currentTime(), l.hay(0) && l.args[0].logico()));
}

resultado<valor> diasemana_expr(const llamada& l) { return valor(diasemana(numero(l, 0))); }

resultado<valor> aviso_rif_expr(const llamada& l) {
    const QString letra = l.args[0].texto();
    // Tested before the program is looked for, so a valid letter gets its answer even where nobody
    // can be asked.
    if (letra_rif_valida(letra)) return valor(true);
    if (!l.am.programa()) return l.error(QStringLiteral("no está disponible aquí"));
    return valor(aviso_rif(l.am.programa()->srv, letra));
}

resultado<valor> siguiente_expr(const llamada& l) {
    const double ancho = numero(l, 1);
    // Written as a negation so that NaN, which fails the comparison, is refused before the cast to
    // int below.
    if (!(ancho <= limite_texto)) return l.error(QStringLiteral("el texto resultante es demasiado largo"));
    return valor(siguiente(l.args[0].texto(), static_cast<int>(std::max(ancho, 0.0))));
}

resultado<valor> f_centrado_expr(const llamada& l) { return valor(f_centrado(numero(l, 0), numero(l, 1))); }

resultado<valor> micolor_expr(const llamada& l) { return valor(micolor(numero(l, 0))); }

resultado<valor> f_lafecha_expr(const llamada& l) {
    if (l.hay(0)) return valor(f_lafecha(l.args[0].fecha()));
    return valor(f_lafecha(l.am.programa() ? l.am.programa()->hoy() : QDate::currentDate()));
}

}  // namespace core::expr
