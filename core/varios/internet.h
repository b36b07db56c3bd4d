#pragma once
#include <QString>

namespace core {

// Whether a connection to the host of direccion (an http or https address)
// can be opened within espera_ms. No address, no connection.
bool f_checa_internet(const QString& direccion, int espera_ms = 3000);

}  // namespace core
