#pragma once
// The trial balance's data: for the month of a date up to that date, every
// account with posted movements, its balance before the month, its debits
// and credits and its balance at the date, with the group codes and names
// above it at every level. The rows go to the result table p5 of the
// program folder, in code order.
#include <QDate>
#include <QString>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

struct parametros_balance {
    QDate hasta;         // xrango2; the month runs from its first day
    QString cuenta1;     // "Desde la Cuenta:", empty for no bound
    QString cuenta2;     // "Hasta la Cuenta:"
};

inline constexpr int niveles_balance = 10;

// The first day of the month of a date (xrango1).
QDate inicio_de_mes(QDate f);

// Rewrites p5 and leaves it open under its name; the number of rows, 0 when
// no posted, non-zero line of the month lies in the range (p5 is then
// empty). The tables libror and cuenta must be open.
core::resultado<int> genera_p5(core::entorno& e, const parametros_balance& p);

}  // namespace reports
