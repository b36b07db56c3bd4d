// The balance run over a book of about a million posted lines and 5,000
// detail accounts, with the peak resident memory of the runs.
#include <benchmark/benchmark.h>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/rutinas/saldos.h"

namespace {

std::int64_t escalar(core::entorno& e, const QString& sql) {
    auto r = e.datos.db().escalar(sql);
    return r ? static_cast<std::int64_t>(r.valor().numero()) : -1;
}

// 280,000 entries of 2 to 6 lines over three years, nine in ten posted:
// about 1.0 million posted lines. Every line also carries its account's code
// as budget code, and the budget chart is a copy of the accounting chart.
bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 280000, 3, 1});
    static const bool con_presupuesto = [] {
        auto e = l.arrancar();
        for (const char* t : {"libror", "cuenta", "presupuesto"}) e->datos.abrir(QString::fromUtf8(t));
        return e->datos.db()
            .ejecuta(QStringLiteral("UPDATE libror SET presupu = codigo; "
                                    "INSERT INTO presupuesto (codigo, nombre, detalle, nivel) "
                                    "SELECT codigo, nombre, detalle, nivel FROM cuenta"))
            .ok();
    }();
    (void)con_presupuesto;
    return l;
}

void corrida(benchmark::State& s, const char* tabla, const char* campo) {
    auto e = libro().arrancar();
    e->g.c_periodo_inicio = QDate(2026, 1, 1);
    e->g.c_periodo_final = QDate(2026, 12, 31);
    for (const char* t : {"libror", "periodo_pre", tabla}) e->datos.abrir(QString::fromUtf8(t));
    const auto publicadas = escalar(*e, QStringLiteral("SELECT count(*) FROM libror WHERE actual <> 0"));
    const auto cuentas = escalar(*e, QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(tabla)));
    bench_apoyo::reinicia_pico();
    for (auto _ : s)
        if (!core::f_saldo_cuentas(*e, QString::fromUtf8(tabla), QString::fromUtf8(campo))) s.SkipWithError("fallo");
    s.counters["lineas_publicadas"] = static_cast<double>(publicadas);
    s.counters["cuentas"] = static_cast<double>(cuentas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

void saldo_cuentas(benchmark::State& s) { corrida(s, "cuenta", "codigo"); }
void saldo_presupuesto(benchmark::State& s) { corrida(s, "presupuesto", "presupu"); }
BENCHMARK(saldo_cuentas)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(saldo_presupuesto)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
