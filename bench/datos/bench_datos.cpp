// The data store: opening an alias already open, work tables, start-up.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/apoyo/libro_generado.h"
#include "core/inicio.h"

namespace {

bench_apoyo::libro_generado& libro_grande() {
    static bench_apoyo::libro_generado l({5000, 250000, 3, 20});
    return l;
}

void abrir_ya_abierta(benchmark::State& s) {
    auto e = libro_grande().arrancar();
    e->datos.abrir(QStringLiteral("cuenta"));
    const QString cuenta = QStringLiteral("cuenta");
    for (auto _ : s) benchmark::DoNotOptimize(e->datos.abrir(cuenta));
}
BENCHMARK(abrir_ya_abierta);

// duplica, then the work-table load of 100,000 entry headers, in record
// order (0) or in the journal's date and number order (1).
void duplica_y_carga(benchmark::State& s) {
    const QString orden = s.range(0) == 0 ? QStringLiteral("recno") : QStringLiteral("fecha, numero");
    static bench_apoyo::libro_generado l({500, 100000, 3, 1});
    auto e = l.arrancar();
    for (auto _ : s) {
        e->datos.duplica(QStringLiteral("libro"), QStringLiteral("t_lib"), 1);
        auto h = e->datos.db().ejecuta(QStringLiteral(
            "INSERT INTO t_lib (numero, fecha, nombre, referencia, actual, compras, ventas, integra, cierre, debitos, "
            "creditos, ingresos, egresos, resultado, registro) SELECT numero, fecha, nombre, referencia, actual, compras, "
            "ventas, integra, cierre, debitos, creditos, ingresos, egresos, resultado, recno FROM libro ORDER BY ") + orden);
        if (!h) s.SkipWithError("carga fallida");
    }
}
BENCHMARK(duplica_y_carga)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From the program's start to the moment its first window could show,
// with 20 companies and a company 1 of about a million lines.
void arranque(benchmark::State& s) {
    static bench_apoyo::libro_generado l({5000, 250000, 3, 20});
    for (auto _ : s) {
        auto e = l.arrancar();
        benchmark::DoNotOptimize(e->g.zempresa);
    }
    s.counters["lineas"] = l.lineas();
}
BENCHMARK(arranque)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
