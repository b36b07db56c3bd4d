// The two period tests at the edges of the selected period, open and closed.
#include <gtest/gtest.h>

#include "core/rutinas/espera.h"
#include "core/rutinas/periodo.h"
#include "tests/apoyo/instalacion_prueba.h"

#include <chrono>

namespace {

// The two expected results are separate columns because closing the period changes only one of
// them: on 2026-01-01 with the period closed, f_verifica_periodo gives false while f_enperiodo
// still gives true.
struct caso {
    const char* nombre;
    QDate fecha;
    bool cerrado;
    bool verifica;
    bool enperiodo;
};

TEST(periodo, bordes_abierto_y_cerrado) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // Both bounds belong to the period, so the cases sit on each bound and one day outside it.
    e->g.c_periodo_inicio = QDate(2026, 1, 1);
    e->g.c_periodo_final = QDate(2026, 12, 31);
    const caso casos[] = {
        {"primer dia, abierto", QDate(2026, 1, 1), false, true, true},
        {"ultimo dia, abierto", QDate(2026, 12, 31), false, true, true},
        {"primer dia, cerrado", QDate(2026, 1, 1), true, false, true},
        {"ultimo dia, cerrado", QDate(2026, 12, 31), true, false, true},
        {"dia anterior", QDate(2025, 12, 31), false, false, false},
        {"dia siguiente", QDate(2027, 1, 1), false, false, false},
        {"dia siguiente, cerrado", QDate(2027, 1, 1), true, false, false},
        {"fecha vacia", QDate(), false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set anew for every case, since both functions take the period from the environment and
        // not as an argument.
        e->g.c_periodo_cerrado = c.cerrado;
        EXPECT_EQ(core::f_verifica_periodo(*e, c.fecha), c.verifica);
        EXPECT_EQ(core::f_enperiodo(*e, c.fecha), c.enperiodo);
    }
}

// Null bounds mean that no period is selected, not that it is open-ended.
TEST(periodo, sin_periodo_ninguna_fecha_entra) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    e->g.c_periodo_inicio = QDate();
    e->g.c_periodo_final = QDate();
    EXPECT_FALSE(core::f_enperiodo(*e, QDate(2026, 6, 1)));
    EXPECT_FALSE(core::f_verifica_periodo(*e, QDate(2026, 6, 1)));
}

TEST(espera, dura_lo_pedido) {
    const auto antes = std::chrono::steady_clock::now();
    core::espera(0.03);
    // The argument is in seconds, so 0.03 is 30 ms. Only the lower bound is checked, because a
    // loaded machine may wake the thread later.
    EXPECT_GE(std::chrono::steady_clock::now() - antes, std::chrono::milliseconds(30));
    core::espera(-1);  // nothing to wait
    core::espera(0);
}

}  // namespace
