#pragma once
// What the report windows compute from their parameter boxes: the quick
// date ranges and the account-range condition of a query.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/base/valor.h"

namespace reports {

// The entries of the quick-range list, "Todo" last when asked for.
QStringList textos_rangos(bool con_todo);

struct par_fechas {
    QDate desde, hasta;  // null for "Todo"
};

// The dates an entry of the list gives on the day hoy; the entry by its
// position in textos_rangos.
par_fechas rango_rapido(int entrada, QDate hoy);

// An account code as the chart stores it, blank-filled to its 20 characters:
// what a pick returns.
QString codigo_pleno(const QString& codigo);

// The same rule in C++, for a pass that reads the lines itself.
bool en_rango(const QString& codigo, const QString& desde, const QString& hasta);

// A condition over a code column and the values it binds.
struct condicion_sql {
    QString sql;                     // "" when no bound is given
    std::vector<core::valor> valores;
};

// The account range: the code is not before desde and not after hasta, each
// compared over the shorter of the two (the code taken at its 20
// characters), so a typed "1.1." takes in 1.1.01.001 and a picked, padded
// "1.1." as the upper bound stops before it. An empty bound is dropped.
// Parameters are numbered from primero.
condicion_sql rango_cuentas(const QString& columna, const QString& desde, const QString& hasta, int primero);

}  // namespace reports
