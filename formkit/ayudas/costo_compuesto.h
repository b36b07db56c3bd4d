#pragma once
// The per-product cost build-up behind forma_costocompuesto: stages worked
// out in order from the initial cost. Amounts and percentages are in
// hundredths (cents, or hundredths of a per cent), summed exactly.
#include <QString>
#include <cstdint>
#include <vector>

namespace formkit {

struct etapa_costo {
    int orden = 0;
    QString concepto;
    std::int64_t monto = 0;   // an amount, or a percentage when porcentaje
    bool porcentaje = false;
    bool origen = false;      // the percentage is of the initial cost, not of the running total
    // Worked out:
    std::int64_t viene = 0;      // running total before the stage (row 1: its own amount)
    std::int64_t resultado = 0;  // what the stage adds
    std::int64_t total = 0;      // running total after it
};

// Works the stages out in `orden` (sorting them, ties in their given order)
// and returns the "Costo Total": the last stage's total, 0 without stages.
// Row 1 gives the initial cost as an amount, whatever its switches say.
std::int64_t calcula_costo(std::vector<etapa_costo>& etapas);

}  // namespace formkit
