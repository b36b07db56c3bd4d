#pragma once
// The financial statements' data: the balance sheet and the income
// statement at one level of the chart, each listed account with its
// balance up to a date, posted or not, and the group codes and names above
// it. The rows go to the result table c01 and, with the level columns, to
// p3 of the program folder, in the order they are listed.
#include <QDate>
#include <QString>
#include <array>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

struct parametros_situacion {
    QDate fecha;                     // xrango2; an empty date finds no line
    std::array<QString, 7> cuentas;  // the group boxes as typed
    int nivel = 3;
};

struct parametros_resultados {
    QDate hasta;
    std::array<QString, 4> cuentas;  // income, second income, expense, second expense
    int nivel = 3;
};

// Rewrite c01 and p3 and leave p3 open under its name. False, writing
// nothing, when the chart has no account. The tables libror and cuenta
// must be open.
core::resultado<bool> genera_situacion(core::entorno& e, const parametros_situacion& p);
core::resultado<bool> genera_resultados(core::entorno& e, const parametros_resultados& p);

}  // namespace reports
