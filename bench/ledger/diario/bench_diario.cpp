// The journal hub over 100,000 entries and about 400,000 lines: its opening,
// the window until the list shows and until the balance run that follows has
// settled, the move to another entry, a saved line with the entry's totals,
// the two balance runs, and the peak resident memory of each.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "ledger/asientos.h"
#include "ledger/diario/contabilidad.h"
#include "ledger/diario/contabilidad_modelo.h"

namespace {

// A prime stride, so the moves visit entries all over the list.
constexpr int paso_asientos = 7919;

// 100,000 entries of 2 to 6 lines over three years.
bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 100000, 3, 1});
    return l;
}

std::unique_ptr<core::entorno> arranca() {
    auto e = libro().arrancar();
    e->g.c_periodo_inicio = QDate(2026, 1, 1);
    e->g.c_periodo_final = QDate(2026, 12, 31);
    return e;
}

bool falla(benchmark::State& s, const core::hecho& h) {
    if (h) return false;
    s.SkipWithError(h.error().mensaje.toStdString().c_str());
    return true;
}

// The model as the hub leaves it after its first reload.
bool abre(benchmark::State& s, ledger::contabilidad_modelo& m) {
    return !falla(s, m.abrir()) && !falla(s, m.consulta({}, 0)) && !falla(s, m.carga_lineas(false, 0));
}

void cuenta(benchmark::State& s, std::size_t asientos) {
    s.counters["asientos"] = static_cast<double>(asientos);
    s.counters["lineas"] = libro().lineas();
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

void abre_modelo(benchmark::State& s) {
    auto e = arranca();
    bench_apoyo::reinicia_pico();
    std::size_t asientos = 0;
    for (auto _ : s) {
        ledger::contabilidad_modelo m(*e);
        if (!abre(s, m)) break;
        asientos = m.asientos().size();
    }
    cuenta(s, asientos);
}

// The entry list alone, as every search refills it.
void consulta_lista(benchmark::State& s) {
    auto e = arranca();
    ledger::contabilidad_modelo m(*e);
    if (falla(s, m.abrir())) return;
    bench_apoyo::reinicia_pico();
    for (auto _ : s)
        if (falla(s, m.consulta({}, 0))) break;
    cuenta(s, m.asientos().size());
}

// Shows the hub and runs its first reload at once rather than after the
// focus delay; with asentada, until the balance run deferred after it has
// run too.
void muestra(ledger::contabilidad& v, bool asentada) {
    v.show();
    v.recarga().reloj().stop();
    v.recarga().pide(0);
    while (asentada ? v.ocupada() : v.recarga().pendiente()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

void ventana(benchmark::State& s, bool asentada) {
    auto e = arranca();
    formkit::servicios_ventanas srv;
    shell::contexto ctx{*e, srv, {}, 0};
    // Without the balance run the figure is the list alone: a long time
    // scale keeps its deferred start out of the last event pass.
    const double escala = formkit::config().escala_tiempo;
    if (!asentada) formkit::config().escala_tiempo = 1e6;
    bench_apoyo::reinicia_pico();
    int filas = 0;
    for (auto _ : s) {
        ledger::contabilidad v(ctx);
        muestra(v, asentada);
        filas = v.lista_asientos->model()->rowCount();
    }
    formkit::config().escala_tiempo = escala;
    cuenta(s, static_cast<std::size_t>(filas));
}

void ventana_lista(benchmark::State& s) { ventana(s, false); }
void ventana_asentada(benchmark::State& s) { ventana(s, true); }

void cambia_asiento(benchmark::State& s) {
    auto e = arranca();
    ledger::contabilidad_modelo m(*e);
    if (!abre(s, m)) return;
    const int n = static_cast<int>(m.asientos().size());
    bench_apoyo::reinicia_pico();
    int i = 0;
    double lineas = 0;
    for (auto _ : s) {
        i = (i + paso_asientos) % n;
        m.pon_actual(i);
        if (falla(s, m.carga_lineas(false, 0))) break;
        lineas += static_cast<double>(m.lineas().size());
    }
    cuenta(s, m.asientos().size());
    s.counters["lineas_por_asiento"] = benchmark::Counter(lineas, benchmark::Counter::kAvgIterations);
}

// The same move as a click on the entry list: the line list and the
// totals repainted too.
void cambia_asiento_ventana(benchmark::State& s) {
    auto e = arranca();
    formkit::servicios_ventanas srv;
    shell::contexto ctx{*e, srv, {}, 0};
    ledger::contabilidad v(ctx);
    muestra(v, true);
    const QAbstractItemModel* lista = v.lista_asientos->model();
    const int n = lista->rowCount();
    bench_apoyo::reinicia_pico();
    int i = 0;
    for (auto _ : s) {
        i = (i + paso_asientos) % n;
        v.lista_asientos->setCurrentIndex(lista->index(i, 0));
        QApplication::processEvents();
    }
    s.counters["lineas_mostradas"] = v.lista_lineas->model()->rowCount();
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}

// A line saved into an entry in the middle of the list, its stored totals
// and its line list refreshed; the line goes away untimed.
void graba_linea(benchmark::State& s) {
    auto e = arranca();
    ledger::contabilidad_modelo m(*e);
    if (!abre(s, m)) return;
    m.pon_actual(static_cast<int>(m.asientos().size()) / 2);
    if (falla(s, m.carga_lineas(false, 0))) return;
    const ledger::fila_asiento& a = *m.asiento();
    ledger::linea l;
    l.numero = a.numero;
    l.fecha = a.fecha;
    l.codigo = bench_apoyo::codigos_detalle(1).front();
    l.concepto = QStringLiteral("RENGLON AGREGADO");
    l.monto = 12345;
    l.tipo = QStringLiteral("0");
    l.actual = a.actual;
    bench_apoyo::reinicia_pico();
    for (auto _ : s) {
        auto id = ledger::inserta_linea(*e, l);
        if (!id) {
            s.SkipWithError(id.error().mensaje.toStdString().c_str());
            break;
        }
        if (falla(s, m.carga_lineas(false, 0))) break;
        s.PauseTiming();
        const bool limpia = !falla(s, ledger::borra_linea(*e, id.valor()));
        s.ResumeTiming();
        if (!limpia) break;
    }
    cuenta(s, m.asientos().size());
    s.counters["lineas_del_asiento"] = static_cast<double>(m.lineas().size());
}

// One of the model's two balance runs, over and over.
template <class F>
void corrida(benchmark::State& s, F saldos) {
    auto e = arranca();
    ledger::contabilidad_modelo m(*e);
    if (!abre(s, m)) return;
    bench_apoyo::reinicia_pico();
    for (auto _ : s)
        if (falla(s, saldos(m))) break;
    cuenta(s, m.asientos().size());
}

void saldos_cuentas(benchmark::State& s) {
    corrida(s, [](ledger::contabilidad_modelo& m) { return m.saldos_cuentas(); });
}
// Up to date after the first run: what every later opening pays.
void saldos_libro(benchmark::State& s) {
    corrida(s, [](ledger::contabilidad_modelo& m) -> core::hecho {
        auto r = m.saldos_libro();
        if (!r) return r.error();
        return {};
    });
}

BENCHMARK(abre_modelo)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(consulta_lista)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ventana_lista)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ventana_asentada)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(cambia_asiento)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(cambia_asiento_ventana)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(graba_linea)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(saldos_cuentas)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(saldos_libro)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
