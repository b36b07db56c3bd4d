// The fuzzer's texts have no program behind them: a look-up's fault has no
// error box to go to and stands as it is.
#include "core/expr/busqueda_tabla.h"

namespace core::expr {

resultado<valor> informa(const llamada&, const fallo& f, const valor&) { return f; }

}  // namespace core::expr
