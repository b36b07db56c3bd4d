// The trial balance over a generated book of about a million lines and
// 5,000 detail accounts in six levels, at a date of its last month: its
// rows (p5), then its shipped layout over them, with the peak memory.
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/informe/cursor.h"
#include "core/informe/diseno.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "ledger/sentencias.h"
#include "reports/rep_balance_modelo.h"

namespace {

// Measures the trial balance in two stages over one generated book: producing the p5 rows, and
// laying them out with the stored layout. Both stages go through abierto(), which starts an
// environment on that shared book and opens the ledger tables. The layout stage reads p5 through
// its alias, so it generates the rows first.
const QDate fecha_balance(2026, 12, 15);

bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 250000, 3, 1});
    return l;
}

std::unique_ptr<core::entorno> abierto() {
    auto e = libro().arrancar();
    // A null result means the tables did not open; both callers turn it into a skipped benchmark.
    if (!ledger::abre_tablas(*e, {"libror", "libro", "cuenta"})) return nullptr;
    return e;
}

void filas_p5(benchmark::State& s) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    auto lineas = e->datos.db().escalar(QStringLiteral("SELECT count(*) FROM libror"));
    bench_apoyo::reinicia_pico();
    int filas = 0;
    for (auto _ : s) {
        auto r = reports::genera_p5(*e, {fecha_balance, {}, {}});
        if (!r) return s.SkipWithError("p5");
        filas = r.valor();
    }
    // A count that could not be read shows as -1, and the benchmark still reports its times.
    s.counters["lineas"] = lineas ? lineas.valor().numero() : -1;
    s.counters["filas"] = filas;
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

void formato_balance(benchmark::State& s) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    // Runs once before the loop, so generating the rows stays out of the layout's time.
    if (!reports::genera_p5(*e, {fecha_balance, {}, {}})) return s.SkipWithError("p5");
    e->g.escribir(QStringLiteral("xrango1"), core::valor(reports::inicio_de_mes(fecha_balance)));
    e->g.escribir(QStringLiteral("xrango2"), core::valor(fecha_balance));
    e->g.xtitulo1 = QStringLiteral("Reporte Balance de Comprobación");
    auto d = core::informe::leer_diseno_archivo(e->datos.carpeta_reportes() + QStringLiteral("rep_balance.json"));
    if (!d) return s.SkipWithError("formato");
    bench_apoyo::reinicia_pico();
    size_t paginas = 0;
    for (auto _ : s) {
        // Each pass gets a new cursor and evaluator, so no pass starts from the state the one
        // before left in them. Building both is part of the time.
        auto c = core::informe::cursor::de_alias(e->datos, QStringLiteral("p5"));
        if (!c) return s.SkipWithError("cursor");
        auto ev = core::informe::evaluador_programa(*e);
        auto doc = core::informe::componer(d.valor(), *c.valor(), *ev);
        if (!doc) return s.SkipWithError("componer");
        paginas = doc.valor().paginas.size();
    }
    s.counters["paginas"] = static_cast<double>(paginas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

BENCHMARK(filas_p5)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(formato_balance)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
