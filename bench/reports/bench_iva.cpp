// The purchase VAT book over a generated book of a million lines, 100,000
// entries each with its invoice: a month's rows (p2), a year's rows, and
// the shipped layout over the year's rows, with the peak memory.
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/informe/cursor.h"
#include "core/informe/diseno.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "ledger/sentencias.h"
#include "reports/rep_iva_modelo.h"

namespace {

bench_apoyo::libro_generado& libro() {
    // The settings in t are filled on every call but used only when l is built, so the book is
    // generated once, on the first call, and later calls return that same one.
    bench_apoyo::tamano_libro t;
    t.asientos = 100000;
    t.anios = 2;
    t.facturas = true;
    static bench_apoyo::libro_generado l(t);
    return l;
}

// Each caller gets its own entorno over the shared book. Null means libror could not be opened,
// and both callers turn that into a skipped benchmark.
std::unique_ptr<core::entorno> abierto() {
    auto e = libro().arrancar();
    if (!ledger::abre_tablas(*e, {"libror"})) return nullptr;
    return e;
}

// This month lies inside the year below, so the two row benchmarks differ in period alone: 30 days
// against 365 of the same purchases.
const reports::parametros_iva mes{reports::libro_iva::compras, QDate(2026, 11, 1), QDate(2026, 11, 30), {}};
const reports::parametros_iva anio{reports::libro_iva::compras, QDate(2026, 1, 1), QDate(2026, 12, 31), {}};

void filas_p2(benchmark::State& s, const reports::parametros_iva& p) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    auto lineas = e->datos.db().escalar(QStringLiteral("SELECT count(*) FROM libror"));
    // The line count is taken before this reset and outside the loop, so it adds nothing to the
    // measured time or to the reported peak.
    bench_apoyo::reinicia_pico();
    int filas = 0;
    for (auto _ : s) {
        auto r = reports::genera_iva(*e, p);
        if (!r) return s.SkipWithError("p2");
        filas = r.valor();
    }
    // A count of -1 marks a query that failed; the timings are still reported.
    s.counters["lineas"] = lineas ? lineas.valor().numero() : -1;
    s.counters["facturas"] = filas;
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

void compras_mes(benchmark::State& s) { filas_p2(s, mes); }
void compras_anio(benchmark::State& s) { filas_p2(s, anio); }

void formato_compras_anio(benchmark::State& s) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    // The rows are made once, before the loop, because each pass reads p2 again through a new
    // cursor. The time therefore covers the cursor, the evaluator and the layout, not the making
    // of the rows or the reading of the layout file.
    if (!reports::genera_iva(*e, anio)) return s.SkipWithError("p2");
    e->g.escribir(QStringLiteral("xrango1"), core::valor(anio.desde));
    e->g.escribir(QStringLiteral("xrango2"), core::valor(anio.hasta));
    e->g.xtitulo1 = QStringLiteral("Reporte Libro de Compras");
    auto d = core::informe::leer_diseno_archivo(e->datos.carpeta_reportes() + QStringLiteral("rep_libro_compras.json"));
    if (!d) return s.SkipWithError("formato");
    bench_apoyo::reinicia_pico();
    size_t paginas = 0;
    for (auto _ : s) {
        auto c = core::informe::cursor::de_alias(e->datos, QStringLiteral("p2"));
        if (!c) return s.SkipWithError("cursor");
        auto ev = core::informe::evaluador_programa(*e);
        auto doc = core::informe::componer(d.valor(), *c.valor(), *ev);
        if (!doc) return s.SkipWithError("componer");
        paginas = doc.valor().paginas.size();
    }
    s.counters["paginas"] = static_cast<double>(paginas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

BENCHMARK(compras_mes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(compras_anio)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(formato_compras_anio)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
