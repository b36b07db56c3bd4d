#include "core/varios/internet.h"

#include <QTcpSocket>
#include <QUrl>

namespace core {

bool f_checa_internet(const QString& direccion, int espera_ms) {
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return false;
    QTcpSocket s;
    s.connectToHost(url.host(), static_cast<quint16>(url.port(esquema == QLatin1String("https") ? 443 : 80)));
    const bool ok = s.waitForConnected(espera_ms);
    s.abort();
    return ok;
}

}  // namespace core
