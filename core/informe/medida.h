#pragma once
// Texts measured at a fixed resolution, so pages break the same way
// whatever device they are painted on later.
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <vector>

#include "core/informe/paginas.h"

namespace core::informe {

class medida {
public:
    medida();
    // The index of a style in estilos, added there when it is new.
    int estilo_de(std::vector<estilo>& estilos, const estilo& s);
    // The text broken into lines no wider than ancho mm; a word wider than
    // that is cut where it overflows.
    QString envolver(const QString& t, int estilo, double ancho) const;
    double interlineado(int estilo) const;  // mm

private:
    QImage lienzo_;
    std::vector<QFontMetricsF> metricas_;  // by style index
};

}  // namespace core::informe
