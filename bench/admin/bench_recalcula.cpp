// The price recalculation of 100,000 marked articles with the suggested
// formula, which looks up the exchange rate for every article.
#include <benchmark/benchmark.h>

#include "admin/para_fiscal_modelo.h"
#include "admin/recalcula_modelo.h"
#include "bench/apoyo/libro_generado.h"
#include "core/datos/entorno.h"

namespace {

// The row count and the expected return value both come from this constant, so changing it keeps
// the check in the timed loop in step.
constexpr int articulos = 100000;

// Member order matters: e is started from book, so book must be declared first. On destruction e
// goes before book, whose temporary folder it uses.
struct escenario {
    escenario() : book(bench_apoyo::tamano_libro{10, 0, 1, 1}), e(book.arrancar()) {
        e->hoy_fijo = QDate(2026, 3, 1);
        e->g.c_formulaprecio = admin::formula_precio_estandar();
        auto& d = e->datos;
        d.abrir(QStringLiteral("moneda"));
        (void)d.db().ejecuta(QStringLiteral(
            "INSERT INTO moneda (fecha, moneda, cambio, factor) VALUES ('2026-01-01', 'USD', 'VES', 36.5), "
            "('2026-01-01', 'EUR', 'VES', 40.25)"));
        d.abrir(QStringLiteral("almacen"));
        (void)d.db().ejecuta(QStringLiteral("BEGIN"));
        auto st = d.db().prepara(QStringLiteral(
            "INSERT INTO almacen (costo_act, moneda, cambio, f_gprecio, iva, promocion, recalc) "
            "VALUES (?1, ?2, 'VES', ?3, ?4, 0, 1)"));
        const char* clases[] = {"A", "B", "C", "E"};
        for (int k = 0; k < articulos; ++k) {
            st.valor().reinicia();
            // Article k = 5 gets cost 6.0, currency USD, margin 15.0 and VAT class B.
            st.valor()
                .liga(1, 1.0 + k % 997)
                .liga(2, k % 2 ? "USD" : "EUR")
                .liga(3, 10.0 + k % 40)
                .liga(4, clases[k % 4]);
            (void)st.valor().ejecuta();
        }
        (void)d.db().ejecuta(QStringLiteral("COMMIT"));
        // Each timed pass also ends with this call, so all of them begin with the aliases closed.
        d.cerrar_todo();
    }
    bench_apoyo::libro_generado book;
    std::unique_ptr<core::entorno> e;
};

void recalcular_precios(benchmark::State& s) {
    // Built before the timed loop starts, so generating the data is not measured.
    static escenario esc;
    for (auto _ : s) {
        const int n = admin::recalcula_precios(*esc.e);
        esc.e->datos.cerrar_todo();
        // A pass that prices fewer articles is reported as an error instead of as a fast time.
        if (n != articulos) s.SkipWithError("no todos los precios");
    }
}
BENCHMARK(recalcular_precios)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
