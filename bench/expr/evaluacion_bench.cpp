// A rule condition parsed once and evaluated over a million source rows,
// as the integration run's selection does; and the cost of parsing it.
#include <benchmark/benchmark.h>

#include "core/expr/ambito.h"

namespace {

// The IIF makes an inactive row count as 0, so it cannot pass the limit of 50: row i = 75 is
// inactive and fails there, while row 76 is active with an amount of 76.
const QString condicion = QStringLiteral(
    "ORI.TIPO = \"F\" AND ORI.CUENTA != \"2\" AND IIF(ORI.ACTIVO, ORI.MONTO, 0) > 50");

// Rows already read and padded, as a dBase TEMP table or a cursor hands
// them over; the cursor walks them in order.
class filas_generadas : public core::expr::fuente_filas {
public:
    explicit filas_generadas(int cuantas) {
        // The order of the fields must match the order of the values in each row, since leer uses
        // the same index for both.
        campos_ = {core::leer_tipo(QStringLiteral("tipo"), QStringLiteral("CHAR(2)")),
                   core::leer_tipo(QStringLiteral("cuenta"), QStringLiteral("CHAR(20)")),
                   core::leer_tipo(QStringLiteral("monto"), QStringLiteral("NUMERIC(17,2)")),
                   core::leer_tipo(QStringLiteral("activo"), QStringLiteral("LOGICAL"))};
        const char* tipos[] = {"FA", "ND", "F", "NC"};
        const char* cuentas[] = {"1.1.01.001", "2.1.01", "1.1.02.003", "4.1"};
        // The type changes on every row and the account on every fourth, so 16 rows cover all
        // their pairs. Row 5 is ND, 2.1.01, amount 5, active.
        for (int i = 0; i < cuantas; ++i) {
            filas_.push_back({core::valor_de_campo(campos_[0], core::valor(tipos[i % 4])),
                              core::valor_de_campo(campos_[1], core::valor(cuentas[(i / 4) % 4])),
                              core::valor(static_cast<double>(i % 100)), core::valor(i % 3 != 0)});
        }
    }
    const std::vector<core::campo>& campos() const override { return campos_; }
    // Neither index is checked: actual must be below cuantas() and i must be a valid field
    // position.
    core::resultado<core::valor> leer(int i) override { return filas_[actual][static_cast<size_t>(i)]; }
    // Record numbers start at 1, so row 0 is record 1.
    std::int64_t recno() override { return static_cast<std::int64_t>(actual) + 1; }
    size_t cuantas() const { return filas_.size(); }
    // The benchmark moves the cursor by assigning this directly.
    size_t actual = 0;

private:
    std::vector<core::campo> campos_;
    std::vector<std::vector<core::valor>> filas_;
};

void condicion_sobre_un_millon_de_filas(benchmark::State& state) {
    // A small set of rows is walked again and again, so row 4096 of the million is row 0 once more
    // and memory stays low.
    filas_generadas ori(4096);
    core::expr::ambito am;
    am.modo = core::expr::modo_texto::hasta_el_menor;
    am.fuente(QStringLiteral("ori"), ori, true);
    // Compiled once, outside the timing, so the loop measures evaluation alone.
    auto x = core::expr::expresion::compilar(condicion);
    if (!x) {
        state.SkipWithError("no compila");
        return;
    }
    constexpr int filas = 1000000;
    for (auto _ : state) {
        int elegidas = 0;
        for (int i = 0; i < filas; ++i) {
            ori.actual = static_cast<size_t>(i) % ori.cuantas();
            auto r = am.evaluar(x.valor());
            // An evaluation that fails counts as a row not chosen and does not stop the run.
            elegidas += r.ok() && r.valor().logico() ? 1 : 0;
        }
        benchmark::DoNotOptimize(elegidas);
    }
    // Lets the library report rows per second as well as the time per pass.
    state.SetItemsProcessed(state.iterations() * filas);
}
BENCHMARK(condicion_sobre_un_millon_de_filas)->Unit(benchmark::kMillisecond);

void compilar_la_condicion(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::expr::expresion::compilar(condicion));
}
BENCHMARK(compilar_la_condicion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
