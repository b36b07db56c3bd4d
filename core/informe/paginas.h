#pragma once
// Laid-out pages: what to draw where, in millimetres from the paper's
// top-left. Painting needs nothing else, so one painter serves a printer,
// a PDF and an image alike.
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/informe/diseno.h"

namespace core::informe {

enum class tipo_trazo : std::uint8_t { texto, linea, caja, imagen };

// Font and alignment, shared by every text drawn with them.
struct estilo {
    QString familia;
    double puntos = 9;
    bool negrita = false;
    alineacion alinea = alineacion::izquierda;
};

struct trazo {
    tipo_trazo tipo = tipo_trazo::texto;
    std::uint16_t estilo = 0;  // texts: index into documento::estilos
    std::int32_t imagen = -1;  // pictures: index into documento::imagenes
    float grosor = 0;          // lines and boxes, mm
    QRectF caja;               // lines run from its top-left to its bottom-right
    QString texto;             // already wrapped: lines split by '\n'
};

struct pagina {
    std::vector<trazo> trazos;
};

struct documento {
    pagina_diseno papel;
    std::vector<estilo> estilos;
    std::vector<QImage> imagenes;
    std::vector<pagina> paginas;
};

}  // namespace core::informe
