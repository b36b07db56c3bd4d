#pragma once
// The one printing routine of the program. The caller leaves its cursor
// selected and sets xtitulo1, xformato1, xcondicion1 and swseleimpre; the
// routine previews, prints or writes a PDF as the settings say.
#include <QString>

namespace core {
struct entorno;
}

namespace core::informe {

class dispositivos;

struct salida_reporte {
    QString ruta_pdf;  // the PDF route's file (swpdf)
};

void imp_reporte(entorno& e);
void imp_reporte(entorno& e, dispositivos& d, const salida_reporte& s = {});

}  // namespace core::informe
