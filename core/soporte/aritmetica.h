#pragma once
// The calculator's arithmetic, parsed here: numbers with an optional
// decimal point, unary signs in front of a number, "**" (power) before
// "*" and "/" before "+" and "-", equal operators from left to right.
#include <QString>
#include <optional>

namespace core {

// The value of the expression; nothing when it is malformed, divides by
// zero or gives no finite number.
std::optional<double> evalua_calculo(const QString& expresion);

}  // namespace core
