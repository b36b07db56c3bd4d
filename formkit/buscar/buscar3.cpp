/*
 * Runs busca with three columns instead of two, under its own object name and in a wider window.
 */
#include "formkit/buscar/buscar3.h"

namespace formkit {

buscar3::buscar3(core::entorno& e, const QString& etiqueta, QWidget* padre)
    : busca(e, etiqueta, 3, QStringLiteral("buscar3"), padre) {
    resize(760, 480);
}

core::valor abre_buscar3(core::entorno& e, const QString& etiqueta, QWidget* padre) {
    buscar3 v(e, etiqueta, padre);
    return v.ejecuta();
}

}  // namespace formkit
