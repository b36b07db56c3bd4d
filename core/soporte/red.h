#pragma once
// The two ways the program reaches the network: one mail to a mailbox and
// one file downloaded into memory. Both are behind this interface, so tests
// answer them on the loopback address or without a network at all.
#include <QByteArray>
#include <QString>

#include "core/base/resultado.h"

namespace core {

struct correo {
    QString servidor;   // "smtps://host:port", "smtp://host:port" (STARTTLS) or a bare host (smtps, 465)
    QString usuario;
    QString de;         // "Name <address>" or a bare address
    QString para;
    QString asunto;
    QString texto;
    QString adjunto;    // a file the caller names; nothing when empty
};

// A failed call: mensaje is the Spanish text, lugar the library's error
// number (shown after "Error: "), detalle its English text for the log.
class red {
public:
    virtual ~red() = default;
    // Over TLS only; the password is used for the login and nothing else.
    virtual hecho enviar(const correo& c, const QString& clave) = 0;
    // https only; at most limite bytes.
    virtual resultado<QByteArray> descargar(const QString& direccion, qint64 limite) = 0;
};

// The real network, through libcurl.
class red_curl : public red {
public:
    red_curl();
    hecho enviar(const correo& c, const QString& clave) override;
    resultado<QByteArray> descargar(const QString& direccion, qint64 limite) override;

    int espera_conexion = 20;  // seconds
    int espera_total = 300;    // seconds; an attachment may take minutes
};

// The address between "<" and ">", or the whole text trimmed.
QString direccion_de(const QString& nombre_y_direccion);

}  // namespace core
