// Loading an XLSX sheet of 100,000 rows by 10 columns as a work table.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/datos/sqlite.h"
#include "core/hoja/carga_hoja.h"
#include "core/hoja/hoja.h"
#include "tests/core/hoja/fabrica_hoja.h"

namespace {

// Gives one letter only, so c must be 0 to 25; the ten columns here run from A to J.
std::string letra(int c) { return std::string(1, static_cast<char>('A' + c)); }

QString libro_grande(const QTemporaryDir& dir) {
    const QString ruta = dir.filePath(QStringLiteral("grande.xlsx"));
    std::string filas = "<row r=\"1\">";
    std::vector<std::string> textos;
    for (int c = 0; c < 10; ++c) {
        // A cell of type "s" holds the position of its text in the shared list, so the size has to
        // be read before the text is added. The headings take 0 to 9 and the first text of row 2
        // takes 10.
        filas += "<c r=\"" + letra(c) + "1\" t=\"s\"><v>" + std::to_string(textos.size()) + "</v></c>";
        textos.push_back("Columna" + std::to_string(c));
    }
    filas += "</row>";
    // Row 1 holds the headings, so the 100,000 data rows end at 100001.
    for (int r = 2; r <= 100001; ++r) {
        const std::string n = std::to_string(r);
        filas += "<row r=\"" + n + "\">";
        // Five texts (shared), four numbers and a date.
        for (int c = 0; c < 5; ++c) {
            filas += "<c r=\"" + letra(c) + n + "\" t=\"s\"><v>" + std::to_string(textos.size()) + "</v></c>";
            textos.push_back("Cuenta " + n + "-" + std::to_string(c));
        }
        // Row 2 has 2.55 in column F and 2.85 in column I.
        for (int c = 5; c < 9; ++c) filas += "<c r=\"" + letra(c) + n + "\"><v>" + n + "." + std::to_string(c) + "5</v></c>";
        // Dates are stored as day serials. Style 1 picks the second format passed below, numFmtId
        // 14, which is a built-in date format and marks the number as a date. Row 2 holds 45002,
        // or 2023-03-17.
        filas += "<c r=\"J" + n + "\" s=\"1\"><v>" + std::to_string(45000 + r % 1000) + "</v></c></row>";
    }
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(prueba::xlsx_de({{"Datos", "worksheets/sheet1.xml", filas}}, textos, {}, "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"));
    return ruta;
}

const QString& ruta_grande() {
    // The folder is initialised before the path that needs it, and both benchmarks read the same
    // file.
    static QTemporaryDir dir;
    static const QString ruta = libro_grande(dir);
    return ruta;
}

void cargar_cien_mil_filas(benchmark::State& s) {
    QTemporaryDir dir;
    const QString ruta = ruta_grande();
    core::conexion db;
    if (!db.abre(dir.filePath(QStringLiteral("tablas.db")))) s.SkipWithError("sin base");
    int segundo = 0;
    for (auto _ : s) {
        // Each pass hands over a different time: 00:00:01, then 00:00:02, and so on.
        auto r = core::cargar_hoja(db, ruta, QTime(0, 0).addSecs(++segundo));
        // An empty result counts as a failure too.
        if (!r || r.valor().isEmpty()) s.SkipWithError("carga fallida");
    }
    // 100,000 rows by 10 columns; the heading cells are not counted.
    s.counters["celdas"] = 1000000;
}
BENCHMARK(cargar_cien_mil_filas)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reading alone, without SQLite, to tell the two costs apart.
void leer_cien_mil_filas(benchmark::State& s) {
    QFile f(ruta_grande());
    f.open(QIODevice::ReadOnly);
    // Read before the loop, so only parsing the workbook is timed.
    const QByteArray b = f.readAll();
    for (auto _ : s) {
        auto h = core::leer_libro(b, f.fileName());
        if (!h) s.SkipWithError("lectura fallida");
    }
}
BENCHMARK(leer_cien_mil_filas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
