#pragma once
// The report call every report window ends with: the report variables, the
// window's parameter variables for the layout to read, and the printing
// routine over the cursor left selected.
#include <QString>
#include <utility>
#include <vector>

#include "core/base/valor.h"

namespace core {
struct entorno;
}
namespace core::informe {
class dispositivos;
}

namespace reports {

struct llamada_reporte {
    QString titulo;   // xtitulo1
    QString formato;  // xformato1: a layout name of the reports folder
    QString cursor;   // the alias the layout prints
    // Readable by the layout while it prints (xrango1, xdesde...), and only
    // then: they are gone when the call returns, so no other report sees a
    // value left by this one.
    std::vector<std::pair<QString, core::valor>> parametros;
    bool selecciona_impresora = false;  // the window sets swseleimpre itself
};

// dispositivos: the printers and preview; null for the system's.
void imprime(core::entorno& e, const llamada_reporte& l, core::informe::dispositivos* d = nullptr);

}  // namespace reports
