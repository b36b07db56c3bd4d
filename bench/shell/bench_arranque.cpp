// From the program's start to its login window shown with the icon theme
// and the drawn pictures, beside the data store's start-up benchmark: the
// first run in the process loads the theme cold, the later ones find it
// loaded. 20 companies, company 1 of about a million lines.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/apoyo/libro_generado.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "shell/contexto.h"
#include "shell/seguridad.h"

namespace {

bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({5000, 250000, 3, 20});
    return l;
}

void primera_ventana(benchmark::State& s) {
    formkit::config().carpetas_recursos = {QStringLiteral(TARVO_DIBUJOS "/recursos")};
    libro();  // generated before the clock runs
    for (auto _ : s) {
        auto e = libro().arrancar();
        formkit::servicios_ventanas srv;
        shell::contexto ctx{*e, srv, {}, 0};
        formkit::prepara_tema();
        shell::seguridad v(ctx);
        v.show();
        // Painted once, as the screen would: every icon and picture drawn.
        benchmark::DoNotOptimize(v.grab());
    }
}
BENCHMARK(primera_ventana)->Name("arranque_con_tema/frio")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(primera_ventana)->Name("arranque_con_tema")->Unit(benchmark::kMillisecond);

}  // namespace
