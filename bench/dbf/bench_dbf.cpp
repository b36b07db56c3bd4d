// Reading an outside dBase file of a million 120-byte records into a TEMP table.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/datos/sqlite.h"
#include "core/dbf/cargador.h"
#include "tests/core/dbf/fabrica_dbf.h"

namespace {

// 20 + 40 + 8 + 17 + 1 + 10 + 23 bytes of fields plus the deletion flag.
QString archivo_grande(const QTemporaryDir& dir) {
    const QString ruta = dir.filePath(QStringLiteral("grande.dbf"));
    // The file is generated once per folder. Each benchmark below has its own static folder, so
    // each writes its own copy.
    if (QFile::exists(ruta)) return ruta;
    prueba::fabrica_dbf f(0x03, 0x03,
                          {{"CODIGO", 'C', 20}, {"NOMBRE", 'C', 40}, {"FECHA", 'D', 8}, {"MONTO", 'N', 17, 2},
                           {"ACTIVO", 'L', 1}, {"CANT", 'N', 10}, {"REFER", 'C', 23}});
    for (int i = 0; i < 1000000; ++i) {
        // The amount is padded on the left to the 17 characters of MONTO: "1234" takes 10 spaces
        // and becomes 1234.25 at the end of the field. The accented name is split into two
        // literals because the "a" after \xED would otherwise be read as another hex digit of the
        // escape.
        const std::string n = std::to_string(i);
        // One name in ten carries accented letters, in code page 1252.
        f.registro({"1.01." + n, i % 10 == 0 ? "Compa\xF1\xED" "a " + n : "Cliente " + n, "20260115",
                    std::string(17 - n.size() - 3, ' ') + n + ".25", i % 2 ? "T" : "F", n, "REF" + n},
                   i % 100 == 99);
    }
    QFile q(ruta);
    q.open(QIODevice::WriteOnly);
    q.write(f.bytes());
    return ruta;
}

void cargar_un_millon(benchmark::State& s) {
    static QTemporaryDir dir;
    // Generating the file happens before the timed loop.
    const QString ruta = archivo_grande(dir);
    core::conexion db;
    if (!db.abre(dir.filePath(QStringLiteral("tablas.db")))) s.SkipWithError("sin base");
    for (auto _ : s) {
        auto h = core::cargar_dbf_en_temporal(db, ruta, QStringLiteral("grande"));
        if (!h) s.SkipWithError("carga fallida");
    }
    // A constant equal to the records written to the file, not a count taken from the load.
    s.counters["registros"] = 1000000;
}
BENCHMARK(cargar_un_millon)->Unit(benchmark::kMillisecond)->Iterations(3);

// The decoding alone, without SQLite, to tell the two costs apart.
void leer_un_millon(benchmark::State& s) {
    static QTemporaryDir dir;
    QFile f(archivo_grande(dir));
    f.open(QIODevice::ReadOnly);
    // The bytes are in memory before timing starts, so disk reads are left out. The reader gets
    // only a view of them, so b must stay alive and unchanged during the loop.
    const QByteArray b = f.readAll();
    for (auto _ : s) {
        auto l = core::lector_dbf::abrir(std::string_view(b.constData(), static_cast<size_t>(b.size())), f.fileName());
        if (!l) s.SkipWithError("lectura fallida");
        std::vector<core::dato> datos;
        // SkipWithError does not leave the loop body, so the test of l is what keeps a failed
        // opening from being used. Deleted records are passed over without decoding.
        for (std::uint32_t i = 0; l && i < l.valor().cabecera().registros; ++i)
            if (!l.valor().borrado(i)) benchmark::DoNotOptimize(l.valor().lee(i, datos).ok());
    }
}
BENCHMARK(leer_un_millon)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
