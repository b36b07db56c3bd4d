#include "core/soporte/correo.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "core/soporte/red.h"

namespace core {

bool envia_correo(entorno& e, red& r, const QString& asunto, const QString& texto, const QString& adjunto) {
    correo m;
    m.servidor = e.inst.correo_servidor;
    m.usuario = e.g.c_correo_usu;
    m.de = e.g.c_correo_from;
    m.para = e.g.c_correo_to;
    m.asunto = asunto.isEmpty() ? e.g.mi_empresa + QStringLiteral(" Soporte ") + fecha_dma(e.hoy()) + QLatin1Char(' ') +
                                      QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss AP"))
                                : asunto;
    m.texto = texto.isEmpty() ? QStringLiteral("Mensaje vacio...") : texto;
    m.adjunto = adjunto;
    // The password goes from the installation settings to the login, and nowhere else.
    const hecho h = r.enviar(m, e.inst.correo_clave);
    if (!h) {
        e.srv.aviso(QStringLiteral("Error"),
                    QStringLiteral("No se pudo enviar el mensaje\nError: %1\nMensaje: %2").arg(h.error().lugar, h.error().mensaje),
                    icono::alto);
        return false;
    }
    return true;
}

bool ValidarCuentaEmail(const QString& direccion) {
    // Runs of letters and digits with one "_", "." or "-" between them; a
    // domain of one or two names, soft hyphens allowed before the final part.
    static const QRegularExpression forma(
        QStringLiteral("^[a-z0-9]+(?:[_.-][a-z0-9]+)*@([a-z0-9]+(?:[.-][a-z0-9]+)?)\\x{00AD}*\\.[a-z]{2,}$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = forma.match(direccion);
    if (!m.hasMatch()) return false;
    QString dominio = m.captured(1);
    dominio.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    return dominio.size() >= 2;
}

}  // namespace core
