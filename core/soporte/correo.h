#pragma once
// One message to the support mailbox, and the address test.
#include <QString>

namespace core {

struct entorno;
class red;

// envia_correo: sends one message from c_correo_from to c_correo_to through
// the installation's mail server, logging in as c_correo_usu with the
// installation's password. True only when the server took the message; a
// failure is shown in a box titled "Error". Empty subject and text get
// their defaults; a file is attached only when the caller names one.
bool envia_correo(entorno& e, red& r, const QString& asunto = {}, const QString& texto = {},
                  const QString& adjunto = {});

// ValidarCuentaEmail: whether the text has the form of a mail address.
bool ValidarCuentaEmail(const QString& direccion);

}  // namespace core
