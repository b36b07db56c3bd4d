// The balance sheet and the income statement over the generated book of
// about a million lines and 5,000 detail accounts: the rows (c01, p3) and
// the whole sheet laid out over them, as the preview gets it.
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/informe/cursor.h"
#include "core/informe/diseno.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "ledger/sentencias.h"
#include "reports/rep_estados_modelo.h"

namespace {

const QDate fecha_estado(2026, 12, 15);

bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 250000, 3, 1});
    return l;
}

// The rows, then the sheet laid out whole: what stands between
// "Generar Reporte" and the preview.
template <class F>
void hasta_la_vista(benchmark::State& s, const char* formato, F filas) {
    auto e = libro().arrancar();
    if (!ledger::abre_tablas(*e, {"libror", "libro", "cuenta"})) return s.SkipWithError("tablas");
    auto d = core::informe::leer_diseno_archivo(e->datos.carpeta_reportes() + QLatin1String(formato));
    if (!d) return s.SkipWithError("formato");
    e->g.escribir(QStringLiteral("xrango2"), core::valor(fecha_estado));
    bench_apoyo::reinicia_pico();
    size_t paginas = 0;
    for (auto _ : s) {
        if (!filas(*e)) return s.SkipWithError("filas");
        auto c = core::informe::cursor::de_alias(e->datos, QStringLiteral("p3"));
        if (!c) return s.SkipWithError("cursor");
        auto ev = core::informe::evaluador_programa(*e);
        auto doc = core::informe::componer(d.valor(), *c.valor(), *ev);
        if (!doc) return s.SkipWithError("componer");
        paginas = doc.valor().paginas.size();
    }
    s.counters["paginas"] = static_cast<double>(paginas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

void situacion(benchmark::State& s) {
    const int nivel = static_cast<int>(s.range(0));
    hasta_la_vista(s, "rep_edosifi.json", [nivel](core::entorno& e) {
        auto r = reports::genera_situacion(e, {fecha_estado, {"1.", "2.", "3.", "4.", "5.", "6.", "7."}, nivel});
        return r.ok() && r.valor();
    });
}

void resultados(benchmark::State& s) {
    const int nivel = static_cast<int>(s.range(0));
    hasta_la_vista(s, "rep_edoresu.json", [nivel](core::entorno& e) {
        auto r = reports::genera_resultados(e, {fecha_estado, {"4.", "", "5.", ""}, nivel});
        return r.ok() && r.valor();
    });
}

// Level 9 as the window allows at most; level 5 is the book's detail level,
// where every one of its accounts is listed.
BENCHMARK(situacion)->Arg(9)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(resultados)->Arg(9)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
