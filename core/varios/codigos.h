#pragma once
#include <QString>

namespace core {

// The next code of the same length: the rightmost digit or capital letter
// goes up by one, "9" to "0" and "Z" to "A" carrying left; every other
// character is a fixed separator. Never grows.
QString proximo(const QString& codigo);

}  // namespace core
