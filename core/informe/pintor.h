#pragma once
// Draws laid-out pages on any paint device: a printer, a PDF, an image.
#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include "core/base/resultado.h"
#include "core/informe/paginas.h"

class QPrinter;

namespace core::informe {

QPageLayout disposicion(const pagina_diseno& p);

// One page with the painter already begun on its device.
void pintar_pagina(QPainter& p, const documento& d, size_t pagina);
// Every page in turn, or desde..hasta (1-based, inclusive) when given.
hecho imprimir_documento(const documento& d, QPrinter& impresora, int desde = 0, int hasta = 0);
hecho documento_a_pdf(const documento& d, const QString& ruta, const QString& titulo = {});
// A page at the resolution given, on white.
QImage pagina_a_imagen(const documento& d, size_t pagina, double ppp);

}  // namespace core::informe
