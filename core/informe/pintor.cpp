/*
 * Turns the millimetre elements of a laid-out document into painter calls. Printer and PDF output
 * share one loop that begins the painter, opens each page and hands it to the page drawing; the
 * image path begins its own painter and uses the same page drawing. That drawing takes its scale
 * from the device, so resolution and page layout have to be set before a painter begins. Failures
 * to begin, to open a page or to finish come back as faults of the file class.
 */
#include "core/informe/pintor.h"

#include <QFont>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace core::informe {

namespace {

Qt::Alignment alinea_qt(alineacion a) {
    switch (a) {
    case alineacion::centro: return Qt::AlignHCenter | Qt::AlignTop;
    case alineacion::derecha: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

QPageSize tamano_qt(papel p) {
    switch (p) {
    case papel::oficio: return QPageSize(QPageSize::Legal);
    case papel::a4: return QPageSize(QPageSize::A4);
    default: return QPageSize(QPageSize::Letter);
    }
}

hecho pintar_todo(const documento& d, QPagedPaintDevice& dev, int desde, int hasta) {
    QPainter p;
    if (!p.begin(&dev))
        return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se pudo iniciar la impresión del reporte"));
    // Zero or less leaves that end open, and larger values are cut to the page count. In a 5-page
    // document, 3 and 12 give pages 3 to 5, which are indices 2 to 4.
    const int n = static_cast<int>(d.paginas.size());
    const int a = desde > 0 ? std::min(desde, n) : 1;
    const int b = hasta > 0 ? std::min(hasta, n) : n;
    for (int i = a; i <= b; ++i) {
        // Beginning the painter already opened the first sheet, so a new one is asked for only
        // from the second page drawn on. Asking before the first as well would put a blank sheet
        // in front.
        if (i > a && !dev.newPage()) {
            p.end();
            return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se pudo imprimir el reporte"));
        }
        pintar_pagina(p, d, static_cast<size_t>(i - 1));
    }
    // Ending can fail too, because the device may write its last output only then; success is
    // reported after this.
    if (!p.end()) return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se pudo terminar la impresión del reporte"));
    return {};
}

}  // namespace

// Element positions already count from the paper's corner, so the layout adds no margins of its
// own.
QPageLayout disposicion(const pagina_diseno& p) {
    return QPageLayout(tamano_qt(p.tamano), p.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void pintar_pagina(QPainter& p, const documento& d, size_t pagina) {
    if (pagina >= d.paginas.size()) return;
    // Device units per millimetre, one factor per axis because a device may differ between them.
    // At 300 dpi, 25.4 mm become 300 units.
    const double k = p.device()->logicalDpiX() / 25.4;
    const double ky = p.device()->logicalDpiY() / 25.4;
    auto px = [&](const QRectF& r) { return QRectF(r.x() * k, r.y() * ky, r.width() * k, r.height() * ky); };
    // Built once per page, in the order of the document's styles, so a text's style index also
    // finds its font. That index is used unchecked and must lie within the styles.
    std::vector<QFont> fuentes;
    for (const estilo& e : d.estilos) {
        QFont f(e.familia);
        f.setPointSizeF(e.puntos);
        f.setBold(e.negrita);
        fuentes.push_back(f);
    }
    // No style index is negative, so the first text sets its font; after that the font changes
    // only when the style does.
    int fuente_puesta = -1;
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    for (const trazo& t : d.paginas[pagina].trazos) {
        switch (t.tipo) {
        case tipo_trazo::texto:
            if (t.texto.isEmpty()) break;
            if (fuente_puesta != t.estilo) {
                p.setFont(fuentes[t.estilo]);
                fuente_puesta = t.estilo;
            }
            // No word-wrap flag is given: lines break only where the layout put '\n'. Text larger
            // than its box is drawn whole, not cut.
            p.drawText(px(t.caja), static_cast<int>(alinea_qt(d.estilos[t.estilo].alinea)) | Qt::TextDontClip,
                       t.texto);
            break;
        case tipo_trazo::linea:
        case tipo_trazo::caja: {
            QPen pen(Qt::black);
            // Thickness scales with the horizontal factor: 0.25 mm at 300 dpi is about 2.95 units.
            // A width of 0 gives Qt's thinnest line, one pixel at any scale.
            pen.setWidthF(std::max(0.0, t.grosor * k));
            p.setPen(pen);
            if (t.tipo == tipo_trazo::linea)
                p.drawLine(px(t.caja).topLeft(), px(t.caja).bottomRight());
            else
                p.drawRect(px(t.caja));
            // Text is drawn with the current pen, so the plain one is put back for the elements
            // that follow.
            p.setPen(Qt::black);
            break;
        }
        case tipo_trazo::imagen:
            // An index of -1, the default, or one past the end draws nothing, and the rest of the
            // page goes on.
            if (t.imagen >= 0 && static_cast<size_t>(t.imagen) < d.imagenes.size())
                p.drawImage(px(t.caja), d.imagenes[static_cast<size_t>(t.imagen)]);
            break;
        }
    }
}

hecho imprimir_documento(const documento& d, QPrinter& impresora, int desde, int hasta) {
    impresora.setFullPage(true);
    impresora.setPageLayout(disposicion(d.papel));
    return pintar_todo(d, impresora, desde, hasta);
}

hecho documento_a_pdf(const documento& d, const QString& ruta, const QString& titulo) {
    QPdfWriter w(ruta);
    w.setResolution(300);
    w.setTitle(titulo);
    // Set before the painter begins, because beginning opens the first page with the layout then
    // in force.
    w.setPageLayout(disposicion(d.papel));
    return pintar_todo(d, w, 0, 0);
}

QImage pagina_a_imagen(const documento& d, size_t pagina, double ppp) {
    const double k = ppp / 25.4;
    // Adding 0.5 rounds to the nearest pixel: 210 mm at 96 ppp is 793.7, so 794.
    QImage img(static_cast<int>(ancho_papel(d.papel) * k + 0.5), static_cast<int>(alto_papel(d.papel) * k + 0.5),
               QImage::Format_RGB32);
    // Dots per metre tell the painter the image's resolution. The page scale and the point sizes
    // of fonts both follow from it, so without it text and boxes would keep the default size
    // whatever ppp says.
    const int ppm = static_cast<int>(ppp / 0.0254 + 0.5);
    img.setDotsPerMeterX(ppm);
    img.setDotsPerMeterY(ppm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    pintar_pagina(p, d, pagina);
    return img;
}

}  // namespace core::informe
