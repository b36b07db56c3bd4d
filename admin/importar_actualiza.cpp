/*
 * trabaja() runs the import, passes its percentage to avanza() and leaves one text, the counts or
 * the error, for the caller to read after exec() returns.
 */
#include "admin/importar_actualiza.h"

namespace admin {

// The request is copied, but e is kept by reference and must outlive the window.
importar_actualiza::importar_actualiza(core::entorno& e, const QString& nombre, const pedido_importacion& p,
                                       QWidget* padre)
    : ventana_avance(QStringLiteral("importar_actualiza"), QStringLiteral("Importando y Actualizando los Datos en: ") + nombre,
                     padre),
      e_(e),
      p_(p) {}

void importar_actualiza::trabaja() {
    auto r = corre_importacion(e_, p_, [this](int n) { avanza(n); });
    // Checked before the first row: nothing was written.
    texto_ = r ? texto_cuentas(r.valor()) : QStringLiteral("No se realizó la operación:\n") + r.error().mensaje;
}

QString abre_importar_actualiza(core::entorno& e, const QString& nombre, const pedido_importacion& p, QWidget* padre) {
    importar_actualiza v(e, nombre, p, padre);
    v.exec();
    return v.texto();
}

}  // namespace admin
