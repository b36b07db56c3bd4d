/*
 * Decides whether a window is denied by searching c_negadas for its fixed-width key.
 */
#include "core/rutinas/derechos.h"

#include "core/base/texto.h"
#include "core/datos/entorno.h"

namespace core {

bool f_negada(const entorno& e, const QString& ventana) {
    return e.g.c_negadas.contains(ajusta(ventana, 20) + QLatin1Char('_'));
}

}  // namespace core
