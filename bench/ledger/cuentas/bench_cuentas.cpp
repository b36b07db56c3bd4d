// The chart window over 5,000 accounts and about a million lines: its
// opening with the stored balances, and the refresh that follows (the
// balance run, then the list again); and the movements of one account
// that carries 50,000 lines.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/apoyo/libro_generado.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "ledger/cuentas/contab_cuentas.h"
#include "ledger/cuentas/contab_cuentas_detalle_modelo.h"
#include "ledger/cuentas/contab_cuentas_modelo.h"

namespace {

const QString cuenta_grande = QStringLiteral("1.1.01.01.001.9999");

// 280,000 entries of 2 to 6 lines: about 1.1 million lines; every 20th
// line goes to one account, which so carries about 50,000 posted ones.
bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 280000, 3, 1});
    static const bool preparado = [] {
        auto e = l.arrancar();
        for (const char* t : {"libror", "cuenta"}) e->datos.abrir(QString::fromUtf8(t));
        auto st = e->datos.db().prepara(QStringLiteral("UPDATE libror SET codigo = ?1, actual = 1 WHERE recno % 20 = 0"));
        if (!st || !st.valor().liga(1, cuenta_grande).ejecuta()) return false;
        auto alta = e->datos.db().prepara(QStringLiteral("INSERT INTO cuenta (codigo, nombre) VALUES (?1, 'GRANDE')"));
        return alta && alta.valor().liga(1, cuenta_grande).ejecuta().ok();
    }();
    (void)preparado;
    return l;
}

void periodo(core::entorno& e) {
    e.g.c_periodo_inicio = QDate(2026, 1, 1);
    e.g.c_periodo_final = QDate(2026, 12, 31);
}

void carga_plan(benchmark::State& s) {
    auto e = libro().arrancar();
    periodo(*e);
    ledger::contab_cuentas_modelo m(*e);
    for (auto _ : s)
        if (!m.cargar({}).ok()) s.SkipWithError("fallo");
    s.counters["cuentas"] = static_cast<double>(m.filas().size());
    s.counters["lineas"] = libro().lineas();
}

void abre_ventana(benchmark::State& s) {
    auto e = libro().arrancar();
    formkit::servicios_ventanas srv;
    shell::contexto ctx{*e, srv, {}, 0};
    int filas = 0;
    for (auto _ : s) {
        ledger::contab_cuentas v(ctx);
        v.show();
        // The first focus gain asks for the load; run it now.
        v.recarga().reloj().stop();
        v.accion = 0;
        v.recarga().pide(0);
        while (v.recarga().pendiente()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        // Shown with the stored balances; their refresh is carga_plan.
        v.refresco().reloj().stop();
        QApplication::processEvents();
        filas = v.lista->model()->rowCount();
    }
    s.counters["filas"] = filas;
}

void movimientos_de_una_cuenta(benchmark::State& s) {
    auto e = libro().arrancar();
    periodo(*e);
    ledger::contab_cuentas_detalle_modelo m(*e, cuenta_grande, {});
    for (auto _ : s)
        if (!m.cargar({}, {}).ok()) s.SkipWithError("fallo");
    s.counters["lineas"] = static_cast<double>(m.lineas().size());
}

void movimientos_con_fechas(benchmark::State& s) {
    auto e = libro().arrancar();
    periodo(*e);
    ledger::contab_cuentas_detalle_modelo m(*e, cuenta_grande, {});
    for (auto _ : s)
        if (!m.cargar(QDate(2025, 1, 1), QDate(2025, 12, 31)).ok()) s.SkipWithError("fallo");
    s.counters["lineas"] = static_cast<double>(m.lineas().size());
}

BENCHMARK(carga_plan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(abre_ventana)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(movimientos_de_una_cuenta)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(movimientos_con_fechas)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
