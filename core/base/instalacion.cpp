/*
 * Fills one instalacion from the ini file in a single pass, with each setting read as text under
 * its section and key.
 */
#include "core/base/instalacion.h"

#include <QSettings>

namespace core {

// The file name is appended as it stands, so carpeta must end with a separator: "datos/" gives
// "datos/instalacion.ini", while "datos" would give "datosinstalacion.ini".
instalacion instalacion::leer(const QString& carpeta) {
    QSettings s(carpeta + QStringLiteral("instalacion.ini"), QSettings::IniFormat);
    instalacion i;
    // The part before the slash is the ini section. A missing key, or a missing file, gives an
    // empty text and no error. QSettings reads an unquoted comma as a list separator, so a value
    // that contains one must be quoted in the file.
    i.soporte_telefono = s.value(QStringLiteral("soporte/telefono")).toString();
    i.soporte_mensajeria = s.value(QStringLiteral("soporte/mensajeria")).toString();
    i.soporte_horario = s.value(QStringLiteral("soporte/horario")).toString();
    i.soporte_correo = s.value(QStringLiteral("soporte/correo")).toString();
    i.soporte_empresa = s.value(QStringLiteral("soporte/empresa")).toString();
    i.soporte_rif = s.value(QStringLiteral("soporte/rif")).toString();
    i.web = s.value(QStringLiteral("producto/web")).toString();
    i.manual = s.value(QStringLiteral("producto/manual")).toString();
    i.ar_version = s.value(QStringLiteral("producto/version")).toString();
    i.ar_calendario = s.value(QStringLiteral("producto/calendario")).toString();
    i.correo_usuario = s.value(QStringLiteral("correo/usuario")).toString();
    i.correo_remitente = s.value(QStringLiteral("correo/remitente")).toString();
    i.correo_para = s.value(QStringLiteral("correo/para")).toString();
    i.correo_copia = s.value(QStringLiteral("correo/copia")).toString();
    i.correo_servidor = s.value(QStringLiteral("correo/servidor")).toString();
    i.correo_clave = s.value(QStringLiteral("correo/clave")).toString();
    i.clave_inicial = s.value(QStringLiteral("usuarios/clave_inicial")).toString();
    return i;
}

}  // namespace core
