// The chart report of 5,000 accounts: its rows (repcuenta1), all and by a
// name word, and every page of the shipped layout (its names grow, so the
// fonts need the application).
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/informe/cursor.h"
#include "core/informe/diseno.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "ledger/sentencias.h"
#include "reports/rep_cuentas_modelo.h"

namespace {

bench_apoyo::libro_generado& libro() {
    // The chart is what is measured here, so the book keeps the 5,000 accounts but only 1,000
    // entries, which shortens the generation on the first call.
    static bench_apoyo::libro_generado l({5000, 1000, 1, 1});
    return l;
}

std::unique_ptr<core::entorno> abierto() {
    auto e = libro().arrancar();
    if (!ledger::abre_tablas(*e, {"cuenta"})) return nullptr;
    e->g.escribir(QStringLiteral("xmuestra"), core::valor(true));
    e->g.xtitulo1 = QStringLiteral("Reporte de Plan de Cuentas");
    return e;
}

// range 0: 0 every account, 1 the name filter of two words.
void filas_cuentas(benchmark::State& s) {
    // The environment and the filter are prepared before the loop, so a pass times nothing but
    // genera_repcuenta1. The count reported is that of the last pass.
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    const reports::parametros_cuentas p{s.range(0) ? QStringLiteral("cuenta 1") : QString(), false, false};
    std::int64_t filas = 0;
    for (auto _ : s) {
        auto r = reports::genera_repcuenta1(*e, p);
        if (!r) return s.SkipWithError("repcuenta1");
        filas = r.valor();
    }
    s.counters["filas"] = static_cast<double>(filas);
}

void formato_cuentas(benchmark::State& s) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    // Default parameters, and only once: every pass below reads the same repcuenta1 rows again, so
    // making them stays out of the time.
    if (!reports::genera_repcuenta1(*e, {})) return s.SkipWithError("repcuenta1");
    auto d = core::informe::leer_diseno_archivo(e->datos.carpeta_reportes() + QStringLiteral("rep_cuentas.json"));
    if (!d) return s.SkipWithError("formato");
    bench_apoyo::reinicia_pico();
    size_t hechas = 0;
    for (auto _ : s) {
        auto c = core::informe::cursor::de_alias(e->datos, QStringLiteral("repcuenta1"));
        if (!c) return s.SkipWithError("cursor");
        auto ev = core::informe::evaluador_programa(*e);
        // The composition is declared after the cursor and the evaluator it is given, so it is
        // destroyed before them at the end of each pass.
        core::informe::composicion k(d.valor(), *c.valor(), *ev, {});
        // The order matters: terminar runs only when empezar succeeded, and either failure skips
        // the benchmark.
        if (!k.empezar() || !k.terminar()) return s.SkipWithError("componer");
        hechas = k.doc().paginas.size();
    }
    s.counters["paginas"] = static_cast<double>(hechas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

// Each Arg registers a run of its own: 0 lists the whole chart, 1 applies the name filter.
BENCHMARK(filas_cuentas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(formato_cuentas)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
