/*
 * Measures text with font metrics tied to a tiny image of fixed resolution instead of a screen or
 * printer. estilo_de must register a style first; the index it returns then serves interlineado
 * and envolver, which work in millimetres outside and in dots inside.
 */
#include "core/informe/medida.h"

#include <QFont>
#include <QStringList>
#include <cmath>

namespace core::informe {

namespace {

constexpr double ppp_medida = 720;
// One dot is 25.4 / 720, about 0.035 mm, so a width of 25.4 mm is 720 dots.
constexpr double mm_por_punto = 25.4 / ppp_medida;

}  // namespace

medida::medida() : lienzo_(1, 1, QImage::Format_Mono) {
    const int ppm = static_cast<int>(std::lround(ppp_medida / 0.0254));
    lienzo_.setDotsPerMeterX(ppm);
    lienzo_.setDotsPerMeterY(ppm);
}

// metricas_ grows in step with estilos, so the same list must be passed on every call, and nobody
// else may add to it or reorder it.
int medida::estilo_de(std::vector<estilo>& estilos, const estilo& s) {
    for (size_t i = 0; i < estilos.size(); ++i) {
        const estilo& o = estilos[i];
        if (o.familia == s.familia && o.puntos == s.puntos && o.negrita == s.negrita && o.alinea == s.alinea)
            return static_cast<int>(i);
    }
    estilos.push_back(s);
    QFont f(s.familia);
    f.setPointSizeF(s.puntos);
    f.setBold(s.negrita);
    metricas_.emplace_back(f, &lienzo_);
    return static_cast<int>(estilos.size() - 1);
}

double medida::interlineado(int estilo) const {
    return metricas_[static_cast<size_t>(estilo)].lineSpacing() * mm_por_punto;
}

QString medida::envolver(const QString& t, int estilo, double ancho) const {
    const QFontMetricsF& fm = metricas_[static_cast<size_t>(estilo)];
    const double max = ancho / mm_por_punto;
    QStringList salida;
    for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
        QString linea;
        for (const QString& palabra : parrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString prueba = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
            // The first word of a line is taken even when too wide; the loop below then cuts it.
            // Runs of spaces shrink to one, and an empty paragraph stays as an empty line.
            if (fm.horizontalAdvance(prueba) <= max || linea.isEmpty()) {
                linea = prueba;
            } else {
                salida << linea;
                linea = palabra;
            }
            // A word wider than the box is cut where it overflows.
            while (linea.size() > 1 && fm.horizontalAdvance(linea) > max) {
                // At least one character is taken each time, so the loop ends even in a box
                // narrower than a letter.
                qsizetype n = linea.size() - 1;
                while (n > 1 && fm.horizontalAdvance(linea.left(n)) > max) --n;
                salida << linea.left(n);
                linea = linea.mid(n);
            }
        }
        salida << linea;
    }
    return salida.join(QLatin1Char('\n'));
}

}  // namespace core::informe
