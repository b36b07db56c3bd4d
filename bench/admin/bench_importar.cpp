// The chart of accounts imported from an XLSX of 100,000 rows by 10
// columns in mode 3 into a 5,000-account chart matched on codigo: the load,
// the selection of the source rows, the run; and the viewer over the
// loaded sheet.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "admin/importar_actualiza_modelo.h"
#include "admin/importar_datos_modelo.h"
#include "admin/mostrar_tabla.h"
#include "bench/apoyo/libro_generado.h"
#include "core/hoja/carga_hoja.h"
#include "tests/core/hoja/fabrica_hoja.h"

namespace {

// Data rows only; the title row comes on top, so the sheet ends at row 100,001.
constexpr int filas_hoja = 100000;
constexpr int cuentas_plan = 5000;

std::string letra(int c) { return std::string(1, static_cast<char>('A' + c)); }

// Every other row names an account of the chart; the others new codes.
QString libro(const QTemporaryDir& dir, const QStringList& codigos) {
    const QString ruta = dir.filePath(QStringLiteral("plan.xlsx"));
    // The sheet's shared strings: a text cell holds just an index into this list. Repeated texts
    // are not merged, so 10 titles and 5 texts in each row make 500,010 entries.
    std::vector<std::string> textos;
    auto texto = [&](const std::string& ref, const std::string& t) {
        textos.push_back(t);
        return "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(textos.size() - 1) + "</v></c>";
    };
    const char* titulos[] = {"CODIGO", "NOMBRE", "DEBE", "HABER", "SALDO", "OTRO", "FECHA", "NOTA1", "NOTA2", "NOTA3"};
    std::string filas = "<row r=\"1\">";
    for (int c = 0; c < 10; ++c) filas += texto(letra(c) + "1", titulos[c]);
    filas += "</row>";
    for (int r = 2; r <= filas_hoja + 1; ++r) {
        const std::string n = std::to_string(r);
        // Odd rows take codigos[r % 5000], which for an odd r is an odd index: 2,500 accounts,
        // each named 20 times. Even rows get codes such as "9.2".
        const std::string codigo =
            r % 2 ? codigos[r % cuentas_plan].toStdString() : "9." + std::to_string(r);
        filas += "<row r=\"" + n + "\">" + texto("A" + n, codigo) + texto("B" + n, "Cuenta " + n);
        // Row 7 gets 7.25, 7.35, 7.45 and 7.55 in columns C to F.
        for (int c = 2; c < 6; ++c) filas += "<c r=\"" + letra(c) + n + "\"><v>" + n + "." + std::to_string(c) + "5</v></c>";
        // s="1" picks the second of the two formats passed below, number format 14, which marks
        // the serial number as a date.
        filas += "<c r=\"G" + n + "\" s=\"1\"><v>" + std::to_string(45000 + r % 1000) + "</v></c>";
        for (int c = 7; c < 10; ++c) filas += texto(letra(c) + n, "Nota " + std::to_string(c));
        filas += "</row>";
    }
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(prueba::xlsx_de({{"Plan", "worksheets/sheet1.xml", filas}}, textos, {}, "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"));
    return ruta;
}

struct escenario {
    // Keeps a copy of the generated chart in a temporary table, from which restaura refills
    // cuenta.
    escenario() : book(bench_apoyo::tamano_libro{cuentas_plan, 0, 1, 1}), e(book.arrancar()), ruta(libro(dir, bench_apoyo::codigos_detalle(cuentas_plan))) {
        (void)e->datos.abrir(QStringLiteral("cuenta"));
        (void)e->datos.db().ejecuta(QStringLiteral("CREATE TEMP TABLE plan_original AS SELECT * FROM cuenta"));
    }
    // The chart as generated, before each run.
    void restaura() {
        (void)e->datos.db().ejecuta(QStringLiteral("DELETE FROM cuenta; INSERT INTO cuenta SELECT * FROM plan_original"));
    }
    // Members are built in this order and depend on it: e comes from book, and ruta is a file
    // inside dir.
    bench_apoyo::libro_generado book;
    std::unique_ptr<core::entorno> e;
    QTemporaryDir dir;
    QString ruta;
};

// Built on first use and shared by the benchmarks. They call it before their timed loops, so
// generating the book and the sheet is not measured.
escenario& datos() {
    static escenario s;
    return s;
}

void cargar_hoja(benchmark::State& s) {
    escenario& x = datos();
    int segundo = 0;
    for (auto _ : s) {
        auto r = core::cargar_hoja(x.e->datos.db(), x.ruta, QTime(1, 0).addSecs(++segundo));
        if (!r || r.valor().isEmpty()) s.SkipWithError("carga fallida");
        // Dropping the loaded table is kept out of the measured time, and the tables do not pile
        // up between passes.
        s.PauseTiming();
        if (r) (void)x.e->datos.db().ejecuta(QStringLiteral("DROP TABLE temp.") + core::ident(r.valor()));
        s.ResumeTiming();
    }
}
BENCHMARK(cargar_hoja)->Unit(benchmark::kMillisecond)->Iterations(2);

// Loads the sheet once per benchmark, outside the timed loop. A failed load is not reported here;
// it shows up in the row checks of the benchmarks.
struct origen_cargado {
    explicit origen_cargado(escenario& x) : o(x.e->datos.db()) {
        auto r = core::cargar_hoja(x.e->datos.db(), x.ruta, QTime(2, 0));
        if (r) (void)o.toma_tabla(r.valor());
    }
    admin::origen_importacion o;
};

void seleccionar_origen2(benchmark::State& s) {
    escenario& x = datos();
    origen_cargado c(x);
    for (auto _ : s) {
        auto n = c.o.selecciona(*x.e, {});
        if (!n || n.valor() != filas_hoja) s.SkipWithError("selección fallida");
    }
}
BENCHMARK(seleccionar_origen2)->Unit(benchmark::kMillisecond)->Iterations(3);

void importar_modo_3(benchmark::State& s) {
    escenario& x = datos();
    origen_cargado c(x);
    // Selected once and untimed, because the request below carries the selection.
    auto n = c.o.selecciona(*x.e, {});
    // Each pair is a target field and the source expression that fills it. SALDO adds two columns:
    // row 7 gives 7.25 + 7.35 = 14.60.
    const admin::pedido_importacion p{
        admin::modo_importacion::ambos, QStringLiteral("cuenta"), QStringLiteral("cuenta.CODIGO = origen1.CODIGO"),
        {{QStringLiteral("cuenta.CODIGO"), QStringLiteral("origen1.CODIGO")},
         {QStringLiteral("cuenta.NOMBRE"), QStringLiteral("origen1.NOMBRE")},
         {QStringLiteral("cuenta.SALDO"), QStringLiteral("origen1.DEBE+origen1.HABER")}},
        c.o.seleccion()};
    for (auto _ : s) {
        s.PauseTiming();
        // A run adds the new codes to the chart. Without the restore, the next pass would find
        // them there and update where it should insert.
        x.restaura();
        s.ResumeTiming();
        auto r = admin::corre_importacion(*x.e, p);
        // Every source row must end as an update or an insertion, with none left out.
        if (!r || r.valor().actualizados + r.valor().importados != filas_hoja || r.valor().omitidos)
            s.SkipWithError("corrida fallida");
    }
}
BENCHMARK(importar_modo_3)->Unit(benchmark::kMillisecond)->Iterations(3);

void abrir_visor(benchmark::State& s) {
    escenario& x = datos();
    origen_cargado c(x);
    const admin::tabla_vista t{QStringLiteral("origen1"), QStringLiteral("temp.") + core::ident(c.o.tabla()), c.o.campos()};
    for (auto _ : s) {
        // The viewer is built and destroyed in each pass, so the time covers opening, first paint
        // and closing.
        admin::mostrar_tabla v(x.e->datos.db(), t);
        v.show();
        v.al_ganar_foco();
        QApplication::processEvents();
        // The model must report the whole sheet, not just the rows on screen.
        if (v.modelo.rowCount() != filas_hoja) s.SkipWithError("visor incompleto");
    }
}
BENCHMARK(abrir_visor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
