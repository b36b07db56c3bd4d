#pragma once
// The price recalculation: every article of `almacen` marked `recalc` gets
// the price the user's formula gives, over the article's own variables.
#include "core/datos/entorno.h"

namespace admin {

// The number of prices written. An article whose formula fails keeps its
// price and is not counted; a table that cannot be opened counts 0.
int recalcula_precios(core::entorno& e);

}  // namespace admin
