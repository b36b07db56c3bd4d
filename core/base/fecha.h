#pragma once
// Dates: stored as ISO text, shown day/month/year with the century.
#include <QDate>
#include <QString>

namespace core {

QString fecha_iso(QDate f);            // "" for the empty date
QDate desde_iso(const QString& texto);  // null when empty or malformed
QString fecha_dma(QDate f);            // "31/12/2023", "" when empty
QDate desde_dma(const QString& texto);  // "31/12/2023" or "31/12/23"; null when not a date

}  // namespace core
