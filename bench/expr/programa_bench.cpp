// Look-ups and routines over a generated chart of accounts: F_OBTENER as an
// integration rule calls it per source record, and f_eliva as the VAT
// books' queries call it per row.
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "core/expr/ambito.h"
#include "core/expr/funciones_sql.h"

namespace {

struct programa {
    programa() : libro(bench_apoyo::tamano_libro{5000, 2000, 1, 1}), e(libro.arrancar()) {
        // The book was filled from this same call with the same count, so every code looked up
        // below exists in the chart.
        codigos = bench_apoyo::codigos_detalle(5000);
        (void)e->datos.db().ejecuta(QStringLiteral(
            "INSERT INTO xivas (fecha, iva_a, iva_b) VALUES ('2020-01-01', 16, 8), ('2023-01-01', 16, 9)"));
        (void)core::registrar_funciones_sql(*e);
    }
    // Must stay declared before e, which is started from it and works in its folder.
    bench_apoyo::libro_generado libro;
    std::unique_ptr<core::entorno> e;
    QStringList codigos;
};

// Both benchmarks share one program, built on the first call and before either timed loop.
programa& comun() {
    static programa p;
    return p;
}

void f_obtener_en_cuenta(benchmark::State& state) {
    programa& p = comun();
    core::expr::ambito am(*p.e);
    const int codigo = am.variable(QStringLiteral("xcodigo"));
    auto x = core::expr::expresion::compilar(QStringLiteral("F_OBTENER('cuenta', 'codigo', xcodigo, 'nombre', '')"));
    size_t i = 0;
    for (auto _ : state) {
        // Walks the codes in order and returns to the first after 5000 passes, so the same account
        // is not asked for twice in a row.
        am.pon(codigo, core::valor(p.codigos[static_cast<qsizetype>(i++ % 5000)]));
        benchmark::DoNotOptimize(am.evaluar(x.valor()));
    }
}
BENCHMARK(f_obtener_en_cuenta)->Unit(benchmark::kMicrosecond);

void f_eliva_por_fila_en_sql(benchmark::State& state) {
    programa& p = comun();
    for (auto _ : state) {
        // The book covers one year, 2026, so every entry is dated after the later of the two rate
        // rows.
        auto r = p.e->datos.db().escalar(QStringLiteral("SELECT sum(f_eliva(fecha, 'A')) FROM libro"));
        benchmark::DoNotOptimize(r);
    }
    // The 2000 is the number of entries given to the book in programa, and the two must change
    // together.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(f_eliva_por_fila_en_sql)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
