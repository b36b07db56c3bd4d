// The search-and-pick window over a chart of 50,000 accounts: building the
// list copy when it opens, and the re-query after a keystroke, in the model
// and in the window (model reset, grid redrawn, first row current).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "bench/apoyo/libro_generado.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/buscar/busca_modelo.h"
#include "formkit/kit.h"

namespace {

const QString etiqueta = QStringLiteral(
    "<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS Código,Nombre de la Cuenta><BUSCANDO UPPER(codigo+nombre)>"
    "<RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad><ORDENADO codigo><TITULO BUSCAR Nombre de la Cuenta>");

// About 50,000 accounts (detail and group), named with ten words and the
// record number so that a search finds many rows, a few, or none.
core::entorno& programa() {
    static bench_apoyo::libro_generado l({46000, 0, 1, 1});
    static std::unique_ptr<core::entorno> e = [] {
        auto e = l.arrancar();
        e->datos.abrir(QStringLiteral("cuenta"));
        (void)e->datos.db().ejecuta(QStringLiteral(
            "UPDATE cuenta SET nombre = (CASE recno % 10 WHEN 0 THEN 'Caja chica ' WHEN 1 THEN 'Banco Caroní ' "
            "WHEN 2 THEN 'Proveedores ' WHEN 3 THEN 'Clientes ' WHEN 4 THEN 'Gastos de oficina ' WHEN 5 THEN 'Sueldos ' "
            "WHEN 6 THEN 'Impuestos ' WHEN 7 THEN 'Inventario ' WHEN 8 THEN 'Depreciación ' ELSE 'Anticipos ' END) || recno"));
        return e;
    }();
    return *e;
}

double cuentas() {
    auto r = programa().datos.db().escalar(QStringLiteral("SELECT COUNT(*) FROM cuenta"));
    return r ? r.valor().numero() : -1;
}

void BM_apertura(benchmark::State& s) {
    core::entorno& e = programa();
    for (auto _ : s) {
        formkit::busca_modelo m(e, etiqueta, 3);
        if (!m.abrir()) s.SkipWithError("no abre");
        benchmark::DoNotOptimize(m.lista().rowCount());
    }
    s.counters["cuentas"] = cuentas();
}
BENCHMARK(BM_apertura)->Unit(benchmark::kMillisecond);

// What each keystroke of a burst would ask, one query per text.
const char* const textos[] = {"", "C", "CA", "CAJA", "CAJA CHICA 4", "1.1.01", "12345", "ZZZ"};

void BM_reconsulta(benchmark::State& s) {
    core::entorno& e = programa();
    formkit::busca_modelo m(e, etiqueta, 3);
    if (!m.abrir()) s.SkipWithError("no abre");
    const QString texto = QString::fromUtf8(textos[s.range(0)]);
    for (auto _ : s) {
        if (!m.buscar(texto)) s.SkipWithError("no busca");
        benchmark::DoNotOptimize(m.lista().rowCount());
    }
    s.SetLabel(texto.isEmpty() ? std::string("(vacío)") : texto.toStdString());
    s.counters["filas"] = m.lista().rowCount();
}
BENCHMARK(BM_reconsulta)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The window's re-query as the timer runs it, with the grid on screen.
void BM_reconsulta_ventana(benchmark::State& s) {
    core::entorno& e = programa();
    formkit::buscar3 v(e, etiqueta);
    v.show();
    const QString texto = QString::fromUtf8(textos[s.range(0)]);
    for (auto _ : s) {
        const int antes = v.modelo().lista().consultas();
        v.cb1->setText(texto == v.cb1->text() ? texto + QLatin1Char(' ') : texto);
        v.consulta().pide(0);
        while (v.modelo().lista().consultas() == antes) QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // the redraw
    }
    s.SetLabel(texto.isEmpty() ? std::string("(vacío)") : texto.toStdString());
    v.close();
}
BENCHMARK(BM_reconsulta_ventana)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
