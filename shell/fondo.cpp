#include "shell/fondo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/datos/almacen.h"

namespace shell {

namespace {

QString absoluta(const QString& carpeta_programa, const QString& ruta) {
    const QString r = core::normaliza_ruta(ruta.trimmed());
    return QDir::isAbsolutePath(r) ? r : carpeta_programa + r;
}

}  // namespace

bool graba_fondo(const QString& carpeta_programa, const QString& ruta) {
    QFile f(carpeta_programa + QStringLiteral("fondo_sistema.dat"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(ruta.trimmed().toUtf8()) >= 0;
}

QString lee_fondo(const QString& carpeta_programa) {
    const QString archivo = carpeta_programa + QStringLiteral("fondo_sistema.dat");
    if (!QFileInfo::exists(archivo)) graba_fondo(carpeta_programa, fondo_defecto);
    QFile f(archivo);
    QString ruta;
    if (f.open(QIODevice::ReadOnly)) ruta = QString::fromUtf8(f.readAll()).trimmed();
    if (!ruta.isEmpty() && QFileInfo(absoluta(carpeta_programa, ruta)).isFile()) return absoluta(carpeta_programa, ruta);
    graba_fondo(carpeta_programa, fondo_defecto);
    return absoluta(carpeta_programa, fondo_defecto);
}

QStringList fondos_disponibles(const QString& carpeta_programa, const QString& carpeta_fondos) {
    // The rows name the folder searched, so that a backgrounds folder set
    // in the system parameters is the one the main window reads.
    QString prefijo = core::normaliza_ruta(carpeta_fondos.isEmpty() ? QStringLiteral("fondos/") : carpeta_fondos);
    if (!prefijo.endsWith(QLatin1Char('/'))) prefijo += QLatin1Char('/');
    const QString c = QDir::isAbsolutePath(prefijo) ? prefijo : carpeta_programa + prefijo;
    QStringList v;
    for (const QString& n : QDir(c).entryList({QStringLiteral("fondo_*.jpg")}, QDir::Files, QDir::Name))
        if (n.startsWith(QLatin1String("fondo_")) && n.endsWith(QLatin1String(".jpg"))) v << prefijo + n;
    return v;
}

}  // namespace shell
