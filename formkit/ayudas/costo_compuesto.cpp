/*
 * Puts the stages in order and walks them once, carrying a running total from which each stage's
 * viene, resultado and total are filled in place.
 */
#include "formkit/ayudas/costo_compuesto.h"

#include <algorithm>

namespace formkit {

namespace {

// base * pct / 100 %, in hundredths on both sides, half away from zero.
// The product can pass 64 bits for large amounts.
std::int64_t por_ciento(std::int64_t base, std::int64_t pct) {
    // Half the divisor is added with the sign of the product, because division truncates towards
    // zero: 5 % of 10 gives 1, and of -10 gives -1.
    const __int128 p = static_cast<__int128>(base) * pct;
    const __int128 d = 10000;
    const __int128 q = (p >= 0 ? p + d / 2 : p - d / 2) / d;
    return static_cast<std::int64_t>(q);
}

}  // namespace

std::int64_t calcula_costo(std::vector<etapa_costo>& etapas) {
    std::stable_sort(etapas.begin(), etapas.end(),
                     [](const etapa_costo& a, const etapa_costo& b) { return a.orden < b.orden; });
    if (etapas.empty()) return 0;
    const std::int64_t inicial = etapas.front().monto;
    std::int64_t corre = 0;
    for (std::size_t i = 0; i < etapas.size(); ++i) {
        etapa_costo& s = etapas[i];
        if (i == 0) {
            s.viene = s.monto;
            s.resultado = s.monto;
        } else {
            // After an initial 100.00 and a stage of 10 %, a 5 % stage adds 5.50 on the running
            // 110.00, or 5.00 with origen set.
            s.viene = corre;
            if (s.monto == 0) s.resultado = 0;
            else if (!s.porcentaje) s.resultado = s.monto;
            else s.resultado = por_ciento(s.origen ? inicial : corre, s.monto);
        }
        corre += s.resultado;
        s.total = corre;
    }
    return corre;
}

}  // namespace formkit
