#pragma once
// What the "Periodo Inicial" window reads and writes: the dates it proposes
// and the save that fixes the company's first period in `periodo`.
#include <QDate>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace ledger {

struct periodo_inicial {
    QDate inicio;
    QDate final;
    bool abierta = false;  // periodo could be opened; without it nothing is saved
};

// 1 January of this year on an empty table, else `desde` of the last row in
// record order, with its end by the one-year rule. When periodo cannot be
// opened (the data layer has told the user) both dates are today's.
periodo_inicial abre_periodo_inicial(core::entorno& e);

// Whether the first period may still be fixed: periodo holds at most one
// row. False also when it cannot be opened (the data layer has told the user).
core::resultado<bool> periodo_fijable(core::entorno& e);

// Appends the period when the table is empty, else gives every open row
// these dates; one transaction. False when periodo could not be opened;
// refused (clase cancelado, Spanish text) when every row is closed.
core::resultado<bool> graba_periodo_inicial(core::entorno& e, QDate inicio);

}  // namespace ledger
