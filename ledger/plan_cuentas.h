#pragma once
// What the chart windows share: the two charts, the tables they are opened
// from, and which codes belong to an account.
#include <QString>
#include <cstdint>
#include <optional>

#include "core/base/importe.h"
#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace ledger {

enum class plan { contable, presupuesto };

QString tabla_plan(plan p);    // "cuenta" or "presupuesto"
QString campo_lineas(plan p);  // the libror column that carries its codes

// The codes that belong to an account, as the half-open text range
// [desde, hasta): a group code takes every code it begins, a detail code
// only itself, as the balance run counts them. Stored texts carry no
// trailing blanks, so a plain range finds them through the index.
struct tramo {
    QString desde;
    QString hasta;
};
tramo tramo_cuenta(const QString& codigo);
// Every code from the lower bound up to the upper account's own codes.
tramo tramo_rango(const QString& desde, const QString& hasta);

// Opens the tables and gives their SQL names; the data layer has told the
// user when one cannot be opened.
core::resultado<QString> sql_de(core::entorno& e, const QString& tabla);

// The name of a detail account of the chart (a code that does not end in
// "." whose row carries a name), or none: the check of every card that
// takes an account.
std::optional<QString> nombre_cuenta_detalle(core::entorno& e, const QString& codigo);

// Amounts in cents: sums and equality tests never touch doubles.
using core::a_centimos;
using core::a_monto;
// An amount as the screen shows it ("1,234.56", "-7"): its cents, or none
// when the text is not a number of at most two decimals.
std::optional<std::int64_t> lee_centimos(const QString& texto);
// The screen's text of an amount, through the amount mask xpic1.
QString monto_pantalla(std::int64_t centimos);

}  // namespace ledger
