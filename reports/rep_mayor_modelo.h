#pragma once
// The general ledger's data: every posted, non-zero line of a date range in
// the account range, by account, date and entry number, each with the
// account's name and its balance before the range, posted or not, and its
// month for the layout's groups. The rows go to rep_mayor1 of the program
// folder.
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

struct parametros_mayor {
    QDate desde, hasta;       // xrango1, xrango2: an empty "Hasta" finds nothing
    QString cuenta1, cuenta2; // xdesde, xhasta: empty for no bound
};

// Rewrites rep_mayor1 and leaves it open under its name; the number of
// rows, 0 when no line qualifies (the dates are not swapped). The tables
// libror and cuenta must be open.
core::resultado<std::int64_t> genera_mayor(core::entorno& e, const parametros_mayor& p);

}  // namespace reports
