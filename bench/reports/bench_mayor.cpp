// The general ledger of a year of about a million posted lines and 5,000
// accounts: its rows (rep_mayor1), the first page of the preview, every
// page laid out, with the peak memory.
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/informe/cursor.h"
#include "core/informe/diseno.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "ledger/sentencias.h"
#include "reports/rep_mayor_modelo.h"

namespace {

// One year; a tenth of the entries is held, so about a million lines are posted.
bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 280000, 1, 1});
    return l;
}

const reports::parametros_mayor anio{QDate(2026, 1, 1), QDate(2026, 12, 31), {}, {}};

std::unique_ptr<core::entorno> abierto() {
    auto e = libro().arrancar();
    if (!ledger::abre_tablas(*e, {"libror", "libro", "cuenta"})) return nullptr;
    e->g.escribir(QStringLiteral("xrango1"), core::valor(anio.desde));
    e->g.escribir(QStringLiteral("xrango2"), core::valor(anio.hasta));
    e->g.escribir(QStringLiteral("xmostrar"), core::valor(false));
    e->g.xtitulo1 = QStringLiteral("Reporte Mayor Analítico");
    return e;
}

void filas_mayor(benchmark::State& s) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    bench_apoyo::reinicia_pico();
    std::int64_t filas = 0;
    for (auto _ : s) {
        auto r = reports::genera_mayor(*e, anio);
        if (!r) return s.SkipWithError("rep_mayor1");
        filas = r.valor();
    }
    s.counters["filas"] = static_cast<double>(filas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

// paginas 1: the first page as the preview shows it; 0: every page.
void formato_mayor(benchmark::State& s) {
    auto e = abierto();
    if (!e) return s.SkipWithError("tablas");
    if (!reports::genera_mayor(*e, anio)) return s.SkipWithError("rep_mayor1");
    auto d = core::informe::leer_diseno_archivo(e->datos.carpeta_reportes() + QStringLiteral("rep_mayor.json"));
    if (!d) return s.SkipWithError("formato");
    const auto paginas = static_cast<size_t>(s.range(0));
    bench_apoyo::reinicia_pico();
    size_t hechas = 0;
    for (auto _ : s) {
        auto c = core::informe::cursor::de_alias(e->datos, QStringLiteral("rep_mayor1"));
        if (!c) return s.SkipWithError("cursor");
        auto ev = core::informe::evaluador_programa(*e);
        core::informe::composicion k(d.valor(), *c.valor(), *ev, {});
        if (!k.empezar()) return s.SkipWithError("empezar");
        if (!(paginas ? k.avanzar(paginas) : k.terminar())) return s.SkipWithError("componer");
        hechas = k.doc().paginas.size();
    }
    s.counters["paginas"] = static_cast<double>(hechas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

BENCHMARK(filas_mayor)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(formato_mayor)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(formato_mayor)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
