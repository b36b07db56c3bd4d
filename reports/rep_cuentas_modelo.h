#pragma once
// The chart report's rows: code, name and stored balance of every account
// whose name holds the filter's words, into repcuenta1 of the program folder.
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

struct parametros_cuentas {
    QString filtro;            // words the name must hold; empty lets every account pass
    bool por_nombre = false;   // "Nombre" ordering, else by code
    bool solo_con_saldo = false;  // "Con Saldo": a stored balance other than zero
};

// Rewrites repcuenta1 and leaves it open under its name; the number of rows.
// The table cuenta must be open.
core::resultado<std::int64_t> genera_repcuenta1(core::entorno& e, const parametros_cuentas& p);

}  // namespace reports
