// A file of its own: the error box's header uses std::source_location,
// which the fuzzer's clang lacks; the fuzzer, whose texts have no program
// behind them, builds a stand-in instead.
#include "core/datos/entorno.h"
#include "core/expr/busqueda_tabla.h"
#include "core/rutinas/errores.h"

namespace core::expr {

resultado<valor> informa(const llamada& l, const fallo& f, const valor& defecto) {
    entorno* e = l.am.programa();
    if (!e) return f;
    error_ejecucion err;
    err.numero = error_de_texto;
    err.mensaje = f.mensaje;
    err.linea_fuente = f.lugar;
    err.rutina = QString::fromLatin1(l.nombre).toUpper();
    errHandler(*e, err, e->datos.seleccionado());
    return defecto;
}

}  // namespace core::expr
