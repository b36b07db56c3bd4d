/*
 * Cuts dotted account codes into fixed-width groups and puts dates into Spanish words. f_nivel and
 * f_ctapa split a code with segmentos and rebuild its leading part with grupo. The date routines
 * test the date first and only then use its month or weekday to look up a name in globales.
 */
#include "core/expr/rutinas_programa.h"

#include <QStringList>
#include <algorithm>

#include "core/base/globales.h"
#include "core/base/texto.h"
#include "core/expr/ambito.h"

namespace core {

namespace {

// The segments of a code; a trailing "." opens none.
QStringList segmentos(const QString& codigo) {
    QStringList partes = codigo.trimmed().split(QLatin1Char('.'));
    if (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
    return partes;
}

// The first n segments, each followed by ".".
QString grupo(const QStringList& partes, qsizetype n, int ancho) {
    QString r;
    for (qsizetype i = 0; i < n; ++i) r += partes[i] + QLatin1Char('.');
    return ajusta(r, ancho);
}

}  // namespace

QString f_nivel(const QString& codigo, int n) {
    const QStringList partes = segmentos(codigo);
    // A code with exactly n segments has nothing below that level, so it gives blanks: "1.1.02"
    // gives "1.1." for n = 2 and blanks for n = 3.
    if (n < 1 || partes.size() <= n) return QString(20, QLatin1Char(' '));
    return grupo(partes, n, 20);
}

QString f_ctapa(const QString& codigo) {
    const QStringList partes = segmentos(codigo);
    // "1.1.02" and "1.1.02." both give "1.1."; a single segment leaves zero to join.
    return grupo(partes, std::max<qsizetype>(partes.size() - 1, 0), 15);
}

int f_contar(const QString& texto, const QString& caracter) {
    if (caracter.isEmpty()) return 0;
    return static_cast<int>(texto.count(caracter));
}

valor f_elmenor(const valor& a, const valor& b) { return expr::orden_valores(a, b) < 0 ? a : b; }

QString el_mes(QDate f) {
    if (!f.isValid()) return QStringLiteral("No Disponible");
    return globales::vmeses(f.month());
}

QString f_mes(QDate f) {
    if (!f.isValid()) return QStringLiteral("Error Fecha");
    return a_mayusculas(globales::vmeses(f.month()));
}

QString f_fecha(QDate f) {
    if (!f.isValid()) return {};
    // Qt counts Monday as 1; the program's weekday list starts on Sunday.
    const int dia = f.dayOfWeek() % 7 + 1;
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(globales::vsemana(dia).toLower())
        .arg(f.day())
        .arg(globales::vmeses(f.month()).toLower())
        .arg(f.year());
}

}  // namespace core
