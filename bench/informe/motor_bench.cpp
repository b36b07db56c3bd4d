// Laying out a long grouped report: 100,000 rows, two group levels, sums
// per group, page and report, page x of y.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <malloc.h>

#include "core/base/globales.h"
#include "core/datos/sqlite.h"
#include "core/informe/cursor.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "core/informe/pintor.h"

namespace {

// Times a grouped ledger report twice over: the whole document laid out, and page one laid out and
// drawn as an image. Both take their rows from one in-memory SQLite table that libro() fills on
// first use, and both parse this layout, whose expressions name that table's columns. Rows reach
// the engine already sorted by cta and, inside it, by mes, thanks to the insertion order and ORDER
// BY recno. main creates the Qt application object before the benchmarks run.
const char* const diseno_json = R"({"formato": "tarvo-informe", "version": 1,
  "variables": [
    {"nombre": "tot_cta", "calculo": "suma", "expresion": "monto", "reinicio": "grupo", "grupo": "cta"},
    {"nombre": "tot_mes", "calculo": "suma", "expresion": "monto", "reinicio": "grupo", "grupo": "mes"},
    {"nombre": "tot_pag", "calculo": "suma", "expresion": "monto", "reinicio": "pagina"},
    {"nombre": "tot_gen", "calculo": "suma", "expresion": "monto"},
    {"nombre": "saldo", "calculo": "valor", "expresion": "saldoant + tot_cta"}],
  "grupos": [
    {"nombre": "cta", "expresion": "codigo", "repetir_encabezado": true,
     "encabezado": {"alto": 6, "elementos": [{"tipo": "campo", "x": 0, "y": 0, "ancho": 100, "alto": 5, "expresion": "codigo + ' ' + nombre"}]},
     "pie": {"alto": 6, "elementos": [{"tipo": "campo", "x": 150, "y": 0, "ancho": 40, "alto": 5, "expresion": "tot_cta", "mascara": "999,999,999,999.99"}]}},
    {"nombre": "mes", "expresion": "grupomes",
     "encabezado": {"alto": 5, "elementos": [{"tipo": "campo", "x": 5, "y": 0, "ancho": 60, "alto": 5, "expresion": "grupomes"}]},
     "pie": {"alto": 5, "elementos": [{"tipo": "campo", "x": 150, "y": 0, "ancho": 40, "alto": 5, "expresion": "tot_mes", "mascara": "999,999,999,999.99"}]}}],
  "bandas": {
    "encabezado_pagina": {"alto": 8, "elementos": [
      {"tipo": "etiqueta", "x": 0, "y": 0, "ancho": 80, "alto": 5, "texto": "Mayor Analítico"},
      {"tipo": "pagina", "x": 140, "y": 0, "ancho": 25, "alto": 5, "texto": "Página "},
      {"tipo": "paginas", "x": 165, "y": 0, "ancho": 25, "alto": 5, "texto": "de "}]},
    "detalle": {"alto": 4.5, "elementos": [
      {"tipo": "campo", "x": 0, "y": 0, "ancho": 20, "alto": 4, "expresion": "fecha"},
      {"tipo": "campo", "x": 22, "y": 0, "ancho": 80, "alto": 4, "expresion": "concepto"},
      {"tipo": "campo", "x": 110, "y": 0, "ancho": 35, "alto": 4, "expresion": "monto", "mascara": "999,999,999,999.99", "alineacion": "derecha"},
      {"tipo": "campo", "x": 150, "y": 0, "ancho": 40, "alto": 4, "expresion": "saldo", "mascara": "999,999,999,999.99", "alineacion": "derecha"}]},
    "pie_pagina": {"alto": 6, "elementos": [
      {"tipo": "campo", "x": 150, "y": 1, "ancho": 40, "alto": 5, "expresion": "tot_pag", "mascara": "999,999,999,999.99"}]},
    "resumen": {"alto": 6, "elementos": [
      {"tipo": "campo", "x": 150, "y": 0, "ancho": 40, "alto": 5, "expresion": "tot_gen", "mascara": "999,999,999,999.99"}]}}})";

constexpr int filas = 100000;

core::conexion& libro() {
    static core::conexion db;
    // The connection is static, so the memory database lives until the process ends. Once it is
    // open, later calls return here and the table is not filled twice.
    if (db.abierta()) return db;
    (void)db.abre(QStringLiteral(":memory:"));
    (void)db.ejecuta(QStringLiteral(
        "CREATE TABLE mayor (recno INTEGER PRIMARY KEY AUTOINCREMENT, codigo CHAR(20), nombre CHAR(60), "
        "grupomes CHAR(6), fecha DATE, concepto CHAR(60), monto NUMERIC(17,2), saldoant NUMERIC(17,2))"));
    core::transaccion t(db);
    auto s = db.prepara(QStringLiteral("INSERT INTO mayor (codigo, nombre, grupomes, fecha, concepto, monto, saldoant) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < filas; ++i) {
        // Each account gets 1,000 consecutive rows, 100 for each of ten months, so the full table
        // makes 100 cta groups and 1,000 mes groups. Row 12345 falls in account 12 and month 123 %
        // 10 + 1 = 4.
        const int cta = i / 1000, mes = i / 100 % 10 + 1;
        // One prepared statement serves all the rows, and SQLite takes new bindings only after a
        // reset.
        s.valor().reinicia();
        // Positions follow the INSERT's column list. Row 12345 gets code 1.1.012, group 202604 and
        // day 25 + 1 = 26; the modulo 28 keeps the day valid in every month. Its amount is (159567
        // - 100000) / 100 = 595.67, and amounts stay between -1000.00 and 1000.00. The int product
        // reaches 99999 * 7919 = 791892081; it would overflow past about 271,000 rows.
        s.valor()
            .liga(1, QStringLiteral("1.1.%1").arg(cta, 3, 10, QLatin1Char('0')))
            .liga(2, QStringLiteral("CUENTA NUMERO %1").arg(cta))
            .liga(3, QStringLiteral("2026%1").arg(mes, 2, 10, QLatin1Char('0')))
            .liga(4, QStringLiteral("2026-%1-%2").arg(mes, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0')))
            .liga(5, QStringLiteral("MOVIMIENTO %1 DEL MES").arg(i))
            .liga(6, ((i * 7919) % 200001 - 100000) / 100.0)
            .liga(7, 1000.0);
        (void)s.valor().ejecuta();
    }
    (void)t.confirma();
    return db;
}

// Heap in use now, so what the pages hold can be told from what was freed.
double heap_kb() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

// Parses the layout, queries the first n rows and builds a new cursor and evaluator on each call,
// so BM_componer times all of that. A failed layout ends the process, so no figure comes from it.
core::informe::documento componer(int n = filas) {
    static core::globales g;
    auto d = core::informe::leer_diseno(QByteArray(diseno_json));
    auto s = libro().prepara(QStringLiteral("SELECT * FROM mayor ORDER BY recno LIMIT ?"));
    s.valor().liga(1, n);
    auto c = core::informe::cursor::de_sentencia(std::move(s).valor());
    auto ev = core::informe::evaluador_globales(g);
    auto doc = core::informe::componer(d.valor(), *c.valor(), *ev);
    if (!doc) std::abort();
    return std::move(doc).valor();
}

// Rows given by the argument; the heap the finished pages hold is reported,
// and it should follow the page count.
void BM_componer(benchmark::State& st) {
    libro();
    size_t paginas = 0, trazos = 0;
    double retenido = 0;
    for (auto _ : st) {
        const double antes = heap_kb();
        auto doc = componer(static_cast<int>(st.range(0)));
        // Read while doc is alive and the locals of componer() are gone, so the difference is
        // close to what the document itself keeps.
        retenido = heap_kb() - antes;
        paginas = doc.paginas.size();
        // Starts again in each iteration; otherwise three iterations would report three times the
        // count.
        trazos = 0;
        for (const auto& p : doc.paginas) trazos += p.trazos.size();
        benchmark::DoNotOptimize(doc);
    }
    st.counters["paginas"] = static_cast<double>(paginas);
    st.counters["trazos"] = static_cast<double>(trazos);
    st.counters["heap_kb"] = retenido;
    st.counters["kb_por_pagina"] = retenido / static_cast<double>(paginas);
}
BENCHMARK(BM_componer)->Arg(25000)->Arg(filas)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the preview does before it shows: lay out page one, then draw it.
void BM_primera_pagina_en_vista(benchmark::State& st) {
    libro();
    core::globales g;
    // Parsed once outside the loop, unlike in componer(), so the parse is not part of this time.
    auto d = core::informe::leer_diseno(QByteArray(diseno_json));
    for (auto _ : st) {
        auto s = libro().prepara(QStringLiteral("SELECT * FROM mayor ORDER BY recno"));
        auto c = core::informe::cursor::de_sentencia(std::move(s).valor());
        auto ev = core::informe::evaluador_globales(g);
        core::informe::opciones_composicion o;
        core::informe::composicion k(d.valor(), *c.valor(), *ev, o);
        // empezar() has to succeed before avanzar(1) is tried. The query has no LIMIT, but the
        // layout is asked for page one alone.
        if (!k.empezar().ok() || !k.avanzar(1).ok()) std::abort();
        QImage img = core::informe::pagina_a_imagen(k.doc(), 0, 96);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_primera_pagina_en_vista)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so the default is set
    // first. It lets the run work without a display, and a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
