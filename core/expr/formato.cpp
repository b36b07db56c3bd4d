/*
 * Turns values into display text and leading digits of a text into a number. transformar splits a
 * picture into its "@" functions and its template, then picks the routine by the value's type;
 * numbers go to numero_con_mascara, or to numero_llano when there is no template. The picture and
 * fixed-width routines round through redondear, so they agree on the last digit, and a number that
 * does not fit comes out as asterisks, never cut short.
 */
#include "core/expr/formato.h"

#include <QRegularExpression>
#include <cmath>

#include "core/base/fecha.h"
#include "core/base/texto.h"

namespace core::expr {

// Reading stops at the first character that does not belong: "12abc" gives 12, "1,234" gives 1 and
// "1e3" gives 1, as exponents are not taken.
double val(const QString& texto) {
    static const QRegularExpression re(QStringLiteral(R"re(^\s*([+-]?(\d+(\.\d*)?|\.\d+)))re"));
    const auto m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

double redondear(double n, int decimales) {
    if (!std::isfinite(n)) return n;
    // Negative places round to the left of the point: 1250 with -2 becomes 12.5, then 13, then
    // 1300.
    decimales = std::clamp(decimales, -15, 15);
    const double f = std::pow(10.0, decimales);
    // The nudge keeps 2.675 (stored as 2.67499...) rounding up, as written.
    const double r = std::round(n * f + (n >= 0 ? 1e-9 : -1e-9)) / f;
    // A huge n overflows when scaled (1e300 with 15 places); it has no decimals to lose, so it is
    // returned as it came.
    return std::isfinite(r) ? r : n;
}

namespace {

bool es_digito_mascara(QChar c) { return c == QLatin1Char('9') || c == QLatin1Char('#'); }

// The digits of |n| rounded to d places, as integer and decimal parts.
void digitos(double n, int d, QString& entera, QString& decimal) {
    // Rounded before formatting, so 1.005 with two places gives "1.01"; formatting alone would use
    // the stored 1.00499... and give "1.00". The sign is left to the caller.
    const QString s = QString::number(std::fabs(redondear(n, d)), 'f', d);
    const qsizetype punto = s.indexOf(QLatin1Char('.'));
    entera = punto < 0 ? s : s.left(punto);
    decimal = punto < 0 ? QString() : s.mid(punto + 1);
}

QString numero_con_mascara(double n, const QString& m, const separadores& s) {
    const qsizetype punto = m.indexOf(QLatin1Char('.'));
    const QString izq = punto < 0 ? m : m.left(punto);
    const QString der = punto < 0 ? QString() : m.mid(punto + 1);
    int d = 0;
    for (QChar c : der) d += es_digito_mascara(c) ? 1 : 0;
    QString entera, decimal;
    if (!std::isfinite(n)) return QString(m.size(), QLatin1Char('*'));
    digitos(n, d, entera, decimal);
    // The sign is taken after rounding, so -0.001 with two places shows no minus.
    const bool negativo = redondear(n, d) < 0;
    if (entera == QLatin1String("0") && d > 0) {
        // "999.99" shows 0.50 with its zero, a picture without decimals 0.
        bool hay_lugar = false;
        for (QChar c : izq) hay_lugar |= es_digito_mascara(c);
        // With the picture ".99", 0.5 prints as ".50"; the lone zero would otherwise find no place
        // and turn the result into asterisks.
        if (!hay_lugar) entera.clear();
    }

    // Digits are laid from the right, and places left over become blanks, as does a comma with no
    // digit to its left: 1234.5 in "999,999.99" gives "  1,234.50".
    QString r = izq;
    qsizetype quedan = entera.size();
    qsizetype primero = r.size();  // leftmost place holding a digit
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        const QChar c = r.at(i);
        if (es_digito_mascara(c)) {
            if (quedan > 0) {
                r[i] = entera.at(--quedan);
                primero = i;
            } else {
                r[i] = QLatin1Char(' ');
            }
        } else if (c == QLatin1Char(',')) {
            r[i] = quedan > 0 ? s.miles : QLatin1Char(' ');
        }
    }
    if (quedan > 0) return QString(m.size(), QLatin1Char('*'));
    if (negativo) {
        // The minus takes the nearest blank left of the first digit: -12 in "9999" gives " -12",
        // while -1234 has no blank left and gives "****".
        qsizetype i = primero - 1;
        while (i >= 0 && r.at(i) != QLatin1Char(' ')) --i;
        if (i < 0) return QString(m.size(), QLatin1Char('*'));
        r[i] = QLatin1Char('-');
    }
    if (punto < 0) return r;
    QString rd = der;
    qsizetype k = 0;
    for (qsizetype i = 0; i < rd.size(); ++i)
        if (es_digito_mascara(rd.at(i))) rd[i] = k < decimal.size() ? decimal.at(k++) : QLatin1Char('0');
    return r + s.decimal + rd;
}

// Literal characters are inserted without using up text: "AB12" in "XX-99" gives "AB-12". A short
// text is filled with blanks, a long one is cut.
QString texto_con_mascara(const QString& t, const QString& m) {
    QString r;
    r.reserve(m.size());
    qsizetype k = 0;
    for (QChar c : m) {
        switch (c.unicode()) {
        case '!':
            r += k < t.size() ? t.at(k).toUpper() : QLatin1Char(' ');
            ++k;
            break;
        case '9': case '#': case 'X': case 'x': case 'A': case 'a': case 'N': case 'n':
            r += k < t.size() ? t.at(k) : QLatin1Char(' ');
            ++k;
            break;
        default: r += c; break;
        }
    }
    return r;
}

// A number as the screen shows it without a picture: no trailing zeros.
QString numero_llano(double n) {
    if (!std::isfinite(n)) return QStringLiteral("*");
    // Fixed decimals guarantee a point, so stripping zeros cannot reach the integer part: 100
    // passes through "100." and ends as "100".
    QString r = QString::number(n, 'f', 10);
    while (r.endsWith(QLatin1Char('0'))) r.chop(1);
    if (r.endsWith(QLatin1Char('.'))) r.chop(1);
    return r == QLatin1String("-0") ? QStringLiteral("0") : r;
}

}  // namespace

QString transformar(const valor& v, const QString& mascara, const separadores& s) {
    QString funciones, plantilla = mascara;
    if (mascara.startsWith(QLatin1Char('@'))) {
        const qsizetype blanco = mascara.indexOf(QLatin1Char(' '));
        funciones = (blanco < 0 ? mascara : mascara.left(blanco)).mid(1).toUpper();
        plantilla = blanco < 0 ? QString() : mascara.mid(blanco + 1);
    }
    switch (v.tipo()) {
    case tipo_valor::nulo: return {};
    case tipo_valor::numero: {
        if (funciones.contains(QLatin1Char('Z')) && v.numero() == 0.0)
            return QString(plantilla.isEmpty() ? 0 : plantilla.size(), QLatin1Char(' '));
        if (plantilla.isEmpty()) return numero_llano(v.numero());
        return numero_con_mascara(v.numero(), plantilla, s);
    }
    case tipo_valor::texto: {
        QString r = plantilla.isEmpty() ? v.texto() : texto_con_mascara(v.texto(), plantilla);
        return funciones.contains(QLatin1Char('!')) ? a_mayusculas(r) : r;
    }
    case tipo_valor::fecha: return fecha_dma(v.fecha());
    case tipo_valor::logico: return v.logico() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    }
    return {};
}

QString str_numero(double n, int ancho, int decimales) {
    ancho = std::clamp(ancho, 0, 255);
    decimales = std::clamp(decimales, 0, 15);
    if (ancho == 0) return {};
    QString r = std::isfinite(n) ? QString::number(redondear(n, decimales), 'f', decimales) : QString();
    if (r.startsWith(QLatin1Char('-')) && redondear(n, decimales) == 0.0) r.remove(0, 1);  // no "-0.00"
    // An empty r here means n was not finite; it prints as asterisks too.
    if (r.isEmpty() || r.size() > ancho) return QString(ancho, QLatin1Char('*'));
    return QString(ancho - r.size(), QLatin1Char(' ')) + r;
}

}  // namespace core::expr
