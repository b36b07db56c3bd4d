#pragma once
// The invoice rate reassignment over the sales program's `facturas`.
#include <QDate>

#include "core/base/resultado.h"
#include "core/datos/entorno.h"

namespace admin {

// Writes the rate into `tasa` of every invoice of the date, all or none;
// the number written. Fails when the table cannot be opened or written.
core::resultado<int> asigna_tasa(core::entorno& e, QDate fecha, double tasa);

// The earliest date of an invoice whose `cambio` is 0; a null date when
// there is none. Fails when the table cannot be read.
core::resultado<QDate> primera_sin_tasa(core::entorno& e);

}  // namespace admin
