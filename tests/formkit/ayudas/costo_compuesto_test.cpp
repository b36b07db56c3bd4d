// The cost build-up: stages in order from the initial cost.
#include <gtest/gtest.h>

#include "formkit/ayudas/costo_compuesto.h"

namespace {

using formkit::etapa_costo;

// The first four fields are the input and the last two the expected output. Amounts are in
// hundredths, and so are percentages: 1000 is 10 %.
struct etapa {
    int orden;
    std::int64_t monto;
    bool porcentaje, origen;
    std::int64_t viene, total;
};

// costo is the total of the last stage, or 0 when there are none.
struct caso {
    const char* nombre;
    std::vector<etapa> etapas;  // the worked-out stages, in order
    std::int64_t costo;
};

// A percentage applies to the total that comes in, or to the initial cost when origen is set: 10 %
// gives 110000 + 11000 = 121000 in one case and 110000 + 10000 = 120000 in the other. Halves round
// away from zero on both sides, so 50 % of 1 adds 1 and -50 % takes 1 away. In the large case 9e17
// times 1000 does not fit in 64 bits although the result does.
const caso casos[] = {
    {"sin etapas", {}, 0},
    {"solo el costo inicial", {{1, 100000, false, false, 100000, 100000}}, 100000},
    {"montos fijos se suman",
     {{1, 100000, false, false, 100000, 100000}, {2, 2550, false, false, 100000, 102550}, {3, -550, false, false, 102550, 102000}},
     102000},
    {"porcentaje del total que viene",
     {{1, 100000, false, false, 100000, 100000}, {2, 10000, false, false, 100000, 110000}, {3, 1000, true, false, 110000, 121000}},
     121000},
    {"porcentaje sobre el origen",
     {{1, 100000, false, false, 100000, 100000}, {2, 10000, false, false, 100000, 110000}, {3, 1000, true, true, 110000, 120000}},
     120000},
    {"monto cero no suma aunque sea porcentaje",
     {{1, 5000, false, false, 5000, 5000}, {2, 0, true, false, 5000, 5000}, {3, 0, false, false, 5000, 5000}},
     5000},
    {"la fila 1 es monto aunque marque porcentaje", {{1, 1200, true, true, 1200, 1200}}, 1200},
    {"redondeo a la mitad lejos del cero: 50 % de 0,01",
     {{1, 1, false, false, 1, 1}, {2, 5000, true, false, 1, 2}, {3, -5000, true, true, 2, 1}},
     1},
    {"montos grandes sin desbordar",
     {{1, 900'000'000'000'000'000LL, false, false, 900'000'000'000'000'000LL, 900'000'000'000'000'000LL},
      {2, 1000, true, true, 900'000'000'000'000'000LL, 990'000'000'000'000'000LL}},
     990'000'000'000'000'000LL},
};

TEST(costo_compuesto, etapas) {
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<etapa_costo> v;
        for (const etapa& e : c.etapas) {
            etapa_costo s;
            s.orden = e.orden;
            s.monto = e.monto;
            s.porcentaje = e.porcentaje;
            s.origen = e.origen;
            v.push_back(s);
        }
        // The stages are worked out in place, so viene, total and resultado can be read from v
        // only after this call.
        EXPECT_EQ(formkit::calcula_costo(v), c.costo);
        ASSERT_EQ(v.size(), c.etapas.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(v[i].viene, c.etapas[i].viene);
            EXPECT_EQ(v[i].total, c.etapas[i].total);
            // resultado is what the stage itself contributed, the difference from the previous
            // total; the first stage counts from zero.
            EXPECT_EQ(v[i].resultado, v[i].total - (i == 0 ? 0 : v[i - 1].total));
        }
    }
}

TEST(costo_compuesto, trabaja_en_orden_no_en_el_orden_dado) {
    std::vector<etapa_costo> v(3);
    // The percentage stage is given first but works last: 20000 + 5000 = 25000, and 10 % of that
    // brings the cost to 27500.
    v[0].orden = 3, v[0].monto = 1000, v[0].porcentaje = true;  // 10 % of what comes
    v[1].orden = 1, v[1].monto = 20000;
    v[2].orden = 2, v[2].monto = 5000;
    EXPECT_EQ(formkit::calcula_costo(v), 27500);
    // The vector itself comes back sorted by orden, so indexes taken before the call no longer
    // point to the same stages; the percentage stage has moved from 0 to 2.
    EXPECT_EQ(v[0].orden, 1);
    EXPECT_EQ(v[2].viene, 25000);
}

}  // namespace
