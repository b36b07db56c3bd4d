/*
 * Decides from a number format whether a cell shows a date or money, and turns date serials into
 * ISO text. Both format tests try the built-in id first and scan the format code afterwards.
 * es_formato_moneda does not rule out dates itself, so es_formato_fecha has to be asked first.
 * celda_de_fecha does not look at the format and relies on its caller having made that choice.
 */
#include "core/hoja/fechas_hoja.h"

#include <QRegularExpression>

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace core {

bool es_formato_fecha(int id, const QString& codigo) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (codigo.isEmpty()) return false;
    // Only letters outside quotes, escapes and [colour]/[$locale] tags count.
    bool comillas = false;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo[i];
        if (comillas) {
            if (c == QLatin1Char('"')) comillas = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            comillas = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // The character after any of these three is a literal, a width or a filler, so the d
            // in "0\d" or "0_d" must not count as a day.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype fin = codigo.indexOf(QLatin1Char(']'), i);
            if (fin < 0) return false;
            // "[Magenta]" starts with m but is not made of m alone, so it is passed over as a
            // colour.
            const QString dentro = codigo.mid(i + 1, fin - i - 1).toLower();
            // [h], [mm], [ss]: elapsed time.
            if (!dentro.isEmpty() && (dentro[0] == QLatin1Char('h') || dentro[0] == QLatin1Char('m') || dentro[0] == QLatin1Char('s')) &&
                dentro.count(dentro[0]) == dentro.size())
                return true;
            i = fin;
        } else if (c == QLatin1Char(';')) {
            break;  // the first section decides
        } else {
            const QChar l = c.toLower();
            // Not "e": it is the exponent of 0.00E+00 far more often than an era year.
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h') ||
                l == QLatin1Char('s')) {
                if (codigo.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
                    i += 6;
                    continue;
                }
                return true;
            }
        }
    }
    return false;
}

bool es_formato_moneda(int id, const QString& codigo) {
    if ((id >= 5 && id <= 8) || id == 42 || id == 44) return true;
    // A [$symbol-locale] tag names a currency; [$-locale] only a language.
    for (qsizetype i = codigo.indexOf(QLatin1String("[$")); i >= 0; i = codigo.indexOf(QLatin1String("[$"), i + 2))
        if (i + 2 < codigo.size() && codigo[i + 2] != QLatin1Char('-') && codigo[i + 2] != QLatin1Char(']')) return true;
    static const QString simbolos = QStringLiteral("$\u20AC\u00A3\u00A5\u00A4");
    // Outside the tags: "[$-409]" holds a dollar sign that names no currency.
    static const QRegularExpression etiquetas(QStringLiteral("\\[[^\\]]*\\]"));
    // Bare symbols count only in the first section, so "0;$0" is not money, while the tag search
    // above covers the whole code. Quoted text stays in, so a "$" between quotes does count.
    QString primera = codigo.section(QLatin1Char(';'), 0, 0);
    primera.remove(etiquetas);
    for (const QChar c : primera)
        if (simbolos.contains(c)) return true;
    return false;
}

celda celda_de_fecha(double serial, bool base1904) {
    celda c;
    c.tipo = celda::clase::numero;
    c.numero = serial;
    // Also keeps NaN and infinities away from the integer conversions below.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return c;
    double dias = std::floor(serial);
    auto segundos = static_cast<long long>(std::llround((serial - dias) * 86400.0));
    // Rounding can fill the day: 1.999999 gives 86400 seconds, which becomes day 2 at midnight and
    // hence a plain date.
    if (segundos >= 86400) {
        dias += 1;
        segundos -= 86400;
    }
    QDate f;
    if (base1904) {
        f = QDate(1904, 1, 1).addDays(static_cast<qint64>(dias));
    } else if (dias >= 61) {
        // Serial 61 is 1 March 1900 counted from this base. Serials 59 and 60 both fall on 28
        // February through the branch below, whose base is one day later.
        f = QDate(1899, 12, 30).addDays(static_cast<qint64>(dias));
    } else if (dias >= 1) {
        // The 1900 calendar counts a 29 February that never was.
        f = QDate(1899, 12, 31).addDays(static_cast<qint64>(dias == 60 ? 59 : dias));
    } else {
        // Serial 0.5 becomes 1899-12-30T12:00:00.
        f = QDate(1899, 12, 30);  // a time of day alone
    }
    if (segundos == 0) {
        c.tipo = celda::clase::fecha;
        c.texto = f.toString(Qt::ISODate);
    } else {
        c.tipo = celda::clase::fecha_hora;
        c.texto = QDateTime(f, QTime(0, 0).addSecs(static_cast<int>(segundos))).toString(Qt::ISODate);
    }
    return c;
}

}  // namespace core
