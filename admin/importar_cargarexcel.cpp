/*
 * Loads a spreadsheet into a TEMP table from inside a progress window and hands the table's name
 * back. abre_importar_cargarexcel runs the window modally, trabaja does the load, and tabla_
 * carries the outcome from one to the other once exec has returned.
 */
#include "admin/importar_cargarexcel.h"

#include <QLoggingCategory>

#include "core/datos/entorno.h"
#include "core/hoja/carga_hoja.h"

namespace admin {

namespace {
Q_LOGGING_CATEGORY(lc_importar, "tarvo.importar")
}

importar_cargarexcel::importar_cargarexcel(core::entorno& e, const QString& ruta, QWidget* padre)
    : ventana_avance(QStringLiteral("importar_cargarexcel"), QStringLiteral("Generando Tabla desde Hoja de Cálculo"), padre),
      e_(e),
      ruta_(ruta) {}

void importar_cargarexcel::trabaja() {
    auto r = core::cargar_hoja(e_.datos.db(), ruta_, QTime::currentTime(), [this](int n) { avanza(n); });
    if (r) {
        tabla_ = r.valor();
        return;
    }
    // The log takes the path and the error's message, place and detail, while the user sees the
    // fixed text of falla_hoja.
    qCWarning(lc_importar).noquote() << "hoja" << ruta_ << r.error().mensaje << r.error().lugar << r.error().detalle;
    e_.srv.aviso(e_.g.c_aviso1, QString::fromUtf8(falla_hoja), core::icono::exclamacion);
    // A statement refused while rows went in: the table had been made, and
    // its transaction took it away again.
    if (r.error().clase == core::clase_fallo::datos) tabla_ = QStringLiteral("tabla");
}

QString abre_importar_cargarexcel(core::entorno& e, const QString& ruta, QWidget* padre) {
    importar_cargarexcel v(e, ruta, padre);
    v.exec();
    return v.tabla();
}

}  // namespace admin
