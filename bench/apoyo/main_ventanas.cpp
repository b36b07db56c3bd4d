// The main of benchmarks that open windows: one offscreen QApplication, the
// kit without pictures or animations.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "formkit/kit.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    formkit::config().carpetas_recursos = {QStringLiteral("/nonexistent")};
    formkit::config().animar = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
