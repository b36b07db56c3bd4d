/*
 * Converts dates to and from the stored ISO text and the day/month/year text, with an invalid date
 * and empty text standing for each other.
 */
#include "core/base/fecha.h"

namespace core {

QString fecha_iso(QDate f) {
    return f.isValid() ? f.toString(Qt::ISODate) : QString();
}

QDate desde_iso(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    return QDate::fromString(t, Qt::ISODate);
}

QString fecha_dma(QDate f) {
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate desde_dma(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    QDate f = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!f.isValid()) {
        // Qt reads a two-digit year as 19yy, so "31/12/23" first gives 1923 and the added century
        // makes it 2023.
        f = QDate::fromString(t, QStringLiteral("d/M/yy"));
        // Two-digit years belong to this century, as the screen shows them.
        if (f.isValid() && f.year() < 2000) f = f.addYears(100);
    }
    return f;
}

}  // namespace core
