// The layout designer: opening the largest shipped layout to its first
// paint, and one move of an element with its repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "core/base/servicios.h"
#include "core/datos/entorno.h"
#include "core/informe/dispositivos.h"
#include "reports/diseno/disenador.h"
#include "reports/diseno/lienzo.h"

namespace {

using namespace reports::diseno;

// Times the layout designer on the largest layout in the reports folder: opening it through to a
// rendered image, and moving one element with its repaint. Each benchmark builds its own programa,
// which holds the services, the environment and these devices. The devices do nothing, so a run
// prints nothing and opens no preview or file.
class sin_previa : public core::informe::dispositivos {
public:
    std::optional<QString> elegir_impresora() override { return std::nullopt; }
    void vista_previa(core::informe::composicion&, const QString&, const core::informe::ventana_previa&) override {}
    core::hecho imprimir(const core::informe::documento&, const QString&) override { return {}; }
    void abrir_archivo(const QString&) override {}
};

// The shipped layouts' folder stands for the installation's.
struct programa {
    programa() : e(srv) { e.g.c_carpeta = QStringLiteral(TARVO_FUENTE); }
    QString mayor() const {
        // QDir::Size sorts the largest first, so the front entry is the one wanted. A folder with
        // no layouts gives an empty path.
        const QFileInfoList l = QDir(e.datos.carpeta_reportes()).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Size);
        return l.isEmpty() ? QString() : l.front().absoluteFilePath();
    }
    // Must stay above e, which is constructed from it: members are built in declaration order and
    // destroyed in reverse.
    core::servicios_guion srv;
    core::entorno e;
    sin_previa disp;
};

void abrir_hasta_pintar(benchmark::State& st) {
    programa p;
    const QString ruta = p.mayor();
    for (auto _ : st) {
        disenador v(p.e, ruta, QStringLiteral("Diseño de Reporte - ( x )"), p.disp);
        v.resize(1280, 800);
        v.show();
        // grab() renders the widget at once, without waiting for a paint event.
        QImage pintada = v.grab().toImage();
        benchmark::DoNotOptimize(pintada.constBits());
        if (!v.abierto()) st.SkipWithError("no abre");
    }
    st.SetLabel(QFileInfo(ruta).fileName().toStdString());
}
BENCHMARK(abrir_hasta_pintar)->Unit(benchmark::kMillisecond);

void mover_y_repintar(benchmark::State& st) {
    programa p;
    disenador v(p.e, p.mayor(), QStringLiteral("Diseño de Reporte - ( x )"), p.disp);
    v.resize(1280, 800);
    v.show();
    const ref_banda detalle{clase_banda::detalle};
    if (v.modelo().d().detalle.elementos.empty()) {
        st.SkipWithError("sin elementos en el detalle");
        return;
    }
    v.modelo().selecciona({{detalle, 0}});
    double paso = 1;
    for (auto _ : st) {
        if (!v.modelo().mueve(paso, 0).ok()) st.SkipWithError("no se mueve");
        // The element moves by +1, then by -1, so it does not drift across the page however many
        // iterations run.
        paso = -paso;
        // repaint() paints immediately, where update() would only queue the paint.
        v.pagina->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(mover_y_repintar)->Unit(benchmark::kMillisecond);

}  // namespace
