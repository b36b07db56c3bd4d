/*
 * Builds file paths from names that come from outside and refuses those that would leave their
 * folder. Layout names are judged by their text alone, without looking at the disk. Picture paths
 * get a text check first and are then resolved on disk, so the file must exist.
 */
#include "core/informe/rutas.h"

#include <QDir>
#include <QFileInfo>

namespace core::informe {

resultado<QString> ruta_diseno(const QString& carpeta_reportes, const QString& nombre) {
    QString n = nombre.trimmed();
    const bool limpio = !n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) &&
                        !n.contains(QLatin1String("..")) && !n.contains(QLatin1Char(':')) &&
                        !n.contains(QChar(0)) && n.size() <= 100;
    if (!limpio)
        return hacer_fallo(clase_fallo::formato, QStringLiteral("Nombre de formato de reporte inválido: %1").arg(n));
    // The 100-character limit was applied before this. The case of a given extension is kept:
    // "rep_mayor" becomes "rep_mayor.json", while "A.JSON" stays.
    if (!n.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) n += QLatin1String(".json");
    QString carpeta = carpeta_reportes;
    if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    return carpeta + n;
}

resultado<QString> ruta_confinada(const QString& carpeta, const QString& relativa) {
    const QString r = QString(relativa).replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto fuera = [&] {
        return hacer_fallo(clase_fallo::formato,
                           QStringLiteral("El archivo %1 está fuera de la carpeta de instalación").arg(relativa),
                           relativa);
    };
    // Backslashes are already slashes here, so both kinds of separator are covered. Only a whole
    // ".." segment is refused: "a..b.png" passes.
    if (r.isEmpty() || QDir::isAbsolutePath(r) || r.contains(QLatin1Char(':')) ||
        r.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return fuera();
    // Both sides are made canonical, so links and "." cannot make equal folders look different.
    // The slash added in the comparison keeps "/app/img2/x.png" from passing as below "/app/img".
    const QString base = QFileInfo(carpeta).canonicalFilePath();
    const QString real = QFileInfo(carpeta + QLatin1Char('/') + r).canonicalFilePath();
    if (real.isEmpty())
        return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No se encuentra el archivo %1").arg(relativa),
                           relativa);
    // A link inside the folder may still point out of it.
    if (base.isEmpty() || !real.startsWith(base + QLatin1Char('/'))) return fuera();
    return real;
}

}  // namespace core::informe
