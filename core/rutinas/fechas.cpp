/*
 * Puts dates and times into Spanish words, taking month and weekday names from globales except in
 * diasemana, which has its own table with trailing blanks. Dates and day numbers out of range give
 * a fixed text or an empty string.
 */
#include "core/rutinas/fechas.h"

#include <array>

#include "core/base/fecha.h"
#include "core/base/globales.h"

namespace core {

QString el_mes(const valor& v) {
    QDate f = v.es_fecha() ? v.fecha() : QDate();
    // Text goes through desde_dma; a value that is neither date nor text leaves f invalid and ends
    // in the fallback.
    if (v.es_texto()) f = desde_dma(v.texto().trimmed());
    return f.isValid() ? globales::vmeses(f.month()) : QStringLiteral("No Disponible");
}

QString f_fecha(QDate fecha) {
    if (!fecha.isValid()) return {};
    // QDate counts Monday as 1; the weekday names start on Sunday.
    const int dia = fecha.dayOfWeek() % 7 + 1;
    // Sunday is 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1 = 7.
    return globales::vsemana(dia).toLower() + QStringLiteral(", ") + QString::number(fecha.day()) +
           QStringLiteral(" de ") + globales::vmeses(fecha.month()).toLower() + QStringLiteral(" de ") +
           QString::number(fecha.year());
}

QString f_hora(bool segundos, QTime hora) {
    // Hours 0 and 12 both leave 0 and must read 12; 15 gives 3.
    const int h12 = hora.hour() % 12 == 0 ? 12 : hora.hour() % 12;
    QString t = QStringLiteral("%1:%2").arg(h12, 2, 10, QLatin1Char('0')).arg(hora.minute(), 2, 10, QLatin1Char('0'));
    if (!segundos) return t;
    return t + QStringLiteral(":%1 ").arg(hora.second(), 2, 10, QLatin1Char('0')) +
           (hora.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString diasemana(int dia) {
    static const std::array<QString, 7> nombres = {
        QStringLiteral("Domingo "), QStringLiteral("Lunes "),   QStringLiteral("Martes "), QStringLiteral("Miércoles "),
        QStringLiteral("Jueves "),  QStringLiteral("Viernes "), QStringLiteral("Sábado "),
    };
    if (dia < 1 || dia > 7) return QStringLiteral("Error ");
    return nombres[static_cast<std::size_t>(dia - 1)];
}

}  // namespace core
