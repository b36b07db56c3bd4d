#include "core/expr/rutinas_programa.h"

#include <QStringList>

#include "core/base/globales.h"
#include "core/base/texto.h"

namespace core {

QString f_nivel(const QString& codigo, int n) {
    QStringList partes = codigo.trimmed().split(QLatin1Char('.'));
    if (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
    if (n < 1 || partes.size() <= n) return QString(20, QLatin1Char(' '));
    QString r;
    for (int i = 0; i < n; ++i) r += partes[i] + QLatin1Char('.');
    return ajusta(r, 20);
}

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
