#include "core/base/importe.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr double potencias[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::int64_t a_unidades(double monto, int decimales) {
    if (!std::isfinite(monto)) return 0;
    decimales = std::clamp(decimales, 0, 15);
    const double f = potencias[decimales];
    // p + e is the product to the last bit; p alone may sit a whole unit off
    // the nearest cent once the figure passes 2^45. Worked on the magnitude,
    // so halves go away from zero.
    const double a = std::fabs(monto);
    const double p = a * f;
    if (!(p < 9.2e18)) return monto < 0 ? INT64_MIN : INT64_MAX;
    const double e = std::fma(a, f, -p);
    const double r = std::trunc(p);
    const double fraccion = p - r;  // exact
    const double s = fraccion + e;
    int ajuste = 0;
    // A fraction of exactly one half with a negative remainder lies below the half.
    if (s > 0.5 || (s == 0.5 && !(fraccion == 0.5 && e < 0))) ajuste = 1;
    else if (s < -0.5) ajuste = -1;
    const auto n = static_cast<std::int64_t>(r) + ajuste;
    return monto < 0 ? -n : n;
}

std::int64_t a_centimos(double monto) { return a_unidades(monto, 2); }

double a_monto(std::int64_t centimos) { return static_cast<double>(centimos) / 100.0; }

bool importe_cabe(std::int64_t unidades, int decimales) {
    const std::int64_t tope = (std::int64_t{1} << 46) * static_cast<std::int64_t>(potencias[std::clamp(decimales, 0, 4)]);
    return unidades >= -tope && unidades <= tope;
}

bool importe_cabe(std::int64_t centimos) { return importe_cabe(centimos, 2); }

bool importe_cabe(double monto) {
    return std::isfinite(monto) && std::fabs(monto) <= static_cast<double>(centimos_maximos / 100) && importe_cabe(a_centimos(monto));
}

hecho verifica_importe(std::int64_t centimos, const QString& que) {
    if (importe_cabe(centimos)) return {};
    return hacer_fallo(clase_fallo::formato,
                       QStringLiteral("El monto excede el máximo que el sistema guarda con exactitud "
                                      "(70,368,744,177,664.00) en %1; no se grabó nada")
                           .arg(que),
                       que);
}

hecho verifica_importe(double monto, const QString& que) {
    if (importe_cabe(monto)) return {};
    return verifica_importe(monto < 0 ? -centimos_maximos - 1 : centimos_maximos + 1, que);
}

}  // namespace core
