#pragma once
// Amounts are stored as doubles in currency units. A double still holds
// every cent apart up to 2^46 units (70,368,744,177,664.00); past it two
// neighbouring cents share one double, so no figure beyond it is written.
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"

namespace core {

inline constexpr std::int64_t centimos_maximos = (std::int64_t{1} << 46) * 100;

// The nearest whole number of hundredths (or of 10^decimales parts) of an
// amount, exactly: the product is never rounded on the way. Every amount
// within the limit comes back as the cents it was written from.
std::int64_t a_centimos(double monto);
std::int64_t a_unidades(double monto, int decimales);
double a_monto(std::int64_t centimos);

bool importe_cabe(std::int64_t centimos);
bool importe_cabe(double monto);
// The same limit for a whole number of 10^decimales parts (0 to 4 decimals).
bool importe_cabe(std::int64_t unidades, int decimales);

// Refuses an amount beyond the limit; que names what holds it, as the
// message reads it after "en" ("la cuenta 1.1.01", "el campo MONTO").
hecho verifica_importe(std::int64_t centimos, const QString& que);
hecho verifica_importe(double monto, const QString& que);

}  // namespace core
