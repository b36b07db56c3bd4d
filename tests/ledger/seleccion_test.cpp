// The selected period: published at start-up from the oldest row, and by
// the period list, newest first, from its first row.
#include <gtest/gtest.h>

#include "core/ajustes.h"
#include "ledger/plan_periodos.h"
#include "tests/ledger/periodos/apoyo_periodos.h"

namespace {

using prueba::banco;
using prueba::periodos;
using prueba::pon_periodos;

// The three values a selected period publishes, grouped so that each case states its expected
// globals in one brace list.
struct elegido {
    QDate inicio;
    QDate final;
    bool cerrado;
};

// Uses EXPECT for each field, so one mismatch does not hide the other two.
void espera_globales(const core::globales& g, const elegido& p) {
    EXPECT_EQ(g.c_periodo_inicio, p.inicio);
    EXPECT_EQ(g.c_periodo_final, p.final);
    EXPECT_EQ(g.c_periodo_cerrado, p.cerrado);
}

TEST(periodo_seleccionado, al_arrancar_la_primera_fila_en_orden_de_registro) {
    struct caso {
        const char* nombre;
        QStringList filas;
        elegido esperado;
        QStringList despues;
    };
    const caso casos[] = {
        {"tabla vacia: el anio en curso", {}, {QDate(2025, 1, 1), QDate(2025, 12, 31), false},
         {"2025-01-01 2025-12-31 0"}},
        {"la mas antigua, cerrada",
         {"2024-01-01 2024-12-31 1", "2025-01-01 2025-12-31 0"},
         {QDate(2024, 1, 1), QDate(2024, 12, 31), true},
         {"2024-01-01 2024-12-31 1", "2025-01-01 2025-12-31 0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // Today is fixed before the period is worked out: with no rows, 2025-05-10 gives
        // 2025-01-01 to 2025-12-31, open. The banco is new for each case, so rows do not carry
        // over.
        b.e->hoy_fijo = QDate(2025, 5, 10);
        pon_periodos(b, c.filas);
        core::periodo_defecto(*b.e);
        espera_globales(b.e->g, c.esperado);
        // An empty table gains the default row, while a filled one must come back unchanged.
        EXPECT_EQ(periodos(b), c.despues);
    }
}

TEST(periodo_seleccionado, la_lista_va_de_la_mas_nueva_y_publica_la_primera) {
    struct caso {
        const char* nombre;
        QStringList filas;
        QStringList etiquetas;
        elegido esperado;
    };
    // Labels end in "C " for a closed period and in three spaces for an open one, so their length
    // is equal. In the second case three rows give two labels, since 2025 is stored twice. The
    // last case stores the newer period first, so merely reversing the stored order would fail it.
    const caso casos[] = {
        {"tabla vacia: la fila por defecto", {}, {"01/01/2025 - 31/12/2025   "},
         {QDate(2025, 1, 1), QDate(2025, 12, 31), false}},
        {"cerrada con C, repetidas una vez",
         {"2024-01-01 2024-12-31 1", "2025-01-01 2025-12-31 0", "2025-01-01 2025-12-31 0"},
         {"01/01/2025 - 31/12/2025   ", "01/01/2024 - 31/12/2024 C "},
         {QDate(2025, 1, 1), QDate(2025, 12, 31), false}},
        {"por desde, no por registro",
         {"2025-07-01 2026-06-30 0", "2024-07-01 2025-06-30 1"},
         {"01/07/2025 - 30/06/2026   ", "01/07/2024 - 30/06/2025 C "},
         {QDate(2025, 7, 1), QDate(2026, 6, 30), false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        b.e->hoy_fijo = QDate(2025, 5, 10);
        pon_periodos(b, c.filas);
        auto r = ledger::lista_periodos(*b.e);
        ASSERT_TRUE(r.ok());
        QStringList etiquetas;
        for (const auto& p : r.valor()) etiquetas << p.etiqueta;
        EXPECT_EQ(etiquetas, c.etiquetas);
        ledger::publica_periodo(b.e->g, r.valor().front());
        espera_globales(b.e->g, c.esperado);
        // Even listing an empty table leaves a row behind.
        EXPECT_FALSE(periodos(b).isEmpty());
    }
}

}  // namespace
