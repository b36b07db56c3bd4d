/*
 * Steps back a day before adding the year, so QDate settles the month and year boundaries.
 */
#include "ledger/periodos.h"

#include <algorithm>

namespace ledger {

QDate fin_periodo(QDate desde) {
    if (!desde.isValid()) return {};
    const QDate previo = desde.addDays(-1);
    const int anio = previo.year() + 1;
    // For 1 March 2024, previo is 29 February 2024 and min(29, 28) gives 28 February 2025.
    const int dia = std::min(previo.day(), QDate(anio, previo.month(), 1).daysInMonth());
    return QDate(anio, previo.month(), dia);
}

}  // namespace ledger
