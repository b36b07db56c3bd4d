/*
 * Fetches two small files from configured addresses into the program folder and answers with a
 * text for the user. Both entry points go through descargar_a, which holds the whole body in
 * memory under a size limit before any file is replaced. One then compares the received stamp with
 * the installed one; the other reports the outcome through a notice and returns empty text.
 */
#include "core/soporte/actualizacion.h"

#include <QFile>
#include <QSaveFile>

#include "core/datos/entorno.h"
#include "core/soporte/red.h"

namespace core {

const QString texto_sin_conexion =
    QStringLiteral("Ocurrió un problema con el servidor Web, por favor verifique su conexión a Internet");
const QString texto_nueva_version = QStringLiteral(
    "Existe una nueva versión del Sistema, puede acceder a la página de Descargas para actualizar, le recomendamos "
    "contactar a su Asesor de confianza o con el Centro de Soporte en caso de dudas.");
const QString texto_actualizado = QStringLiteral("Su Sistema esta actualizado, verifique la información regularmente");

namespace {

constexpr qint64 limite_version = 64 * 1024;
constexpr qint64 limite_calendario = 16 * 1024 * 1024;

// Downloads into the program folder; the file is replaced only by a whole download.
bool descargar_a(entorno& e, red& r, const QString& direccion, const QString& archivo, qint64 limite,
                 QByteArray* datos = nullptr) {
    // The network step comes first, so a refused or oversized download never touches the file on
    // disk.
    auto d = r.descargar(direccion, limite);
    if (!d) return false;
    QSaveFile f(e.datos.carpeta_programa() + archivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The result of write needs no test: QSaveFile remembers a write error and commit then fails,
    // leaving the earlier file in place.
    f.write(d.valor());
    if (!f.commit()) return false;
    if (datos) *datos = std::move(d).valor();
    return true;
}

// Strips the end only; a leading blank still makes two stamps differ.
QString sin_blancos_finales(QString t) {
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return t;
}

}  // namespace

QString verifica_actual(entorno& e, red& r) {
    QByteArray datos;
    if (!descargar_a(e, r, e.g.c_ar_version, QStringLiteral("actual.txt"), limite_version, &datos))
        return texto_sin_conexion;
    // A line end after the stamp counts as a trailing blank.
    return sin_blancos_finales(QString::fromUtf8(datos)) == sin_blancos_finales(e.g.mi_actualizado) ? texto_actualizado
                                                                                                   : texto_nueva_version;
}

QString verifica_calendario(entorno& e, red& r) {
    const QString ruta = e.datos.carpeta_programa() + QStringLiteral("cal_pago.txt");
    // Removed before the download, because descargar_a alone would keep the earlier calendar when
    // it fails.
    QFile::remove(ruta);
    if (!descargar_a(e, r, e.g.c_ar_calendario, QStringLiteral("cal_pago.txt"), limite_calendario))
        return texto_sin_conexion;
    e.srv.aviso(e.g.c_aviso1, QFile::exists(ruta) ? QStringLiteral("descarga ok") : QStringLiteral("error en descarga"),
                icono::ninguno);
    return {};
}

}  // namespace core
