/*
 * Saves both separators of the shared globals, sets the printed ones, and its destructor puts the
 * saved pair back.
 */
#include "core/informe/convencion.h"

#include "core/base/globales.h"

namespace core::informe {

convencion_impresa::convencion_impresa(globales& g) : g_(g), miles_(g.c_lacoma), decimal_(g.c_elpunto) {
    g_.c_lacoma = QStringLiteral(".");
    g_.c_elpunto = QStringLiteral(",");
}

convencion_impresa::~convencion_impresa() {
    g_.c_lacoma = miles_;
    g_.c_elpunto = decimal_;
}

}  // namespace core::informe
