#pragma once
// The program's routines that SQL queries call per row (f_eliva in the VAT
// books, f_nivel in the balances), registered on the data store's
// connection from the same code the expressions run; and tarvo_compara,
// the word search (f_compara) of the lists' description filters.
#include "core/base/resultado.h"

namespace core {

struct entorno;

// Run once the connection is open, and again whenever it is reopened.
hecho registrar_funciones_sql(entorno& e);

}  // namespace core
