#pragma once
// The one-year rule of accounting periods: the last day of a period from
// its first day. The initial period window and the year-end closing both
// use it, so the two can never disagree about where a year ends.
#include <QDate>

namespace ledger {

// The day before desde, one year later. When that day is 29 February the
// following year has none; the period then ends on 28 February, so it
// lasts exactly one year and the next one starts on 1 March, the same day
// as this one. An empty date gives an empty date.
QDate fin_periodo(QDate desde);

}  // namespace ledger
