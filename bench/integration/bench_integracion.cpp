// The rule card's field pick over a source of 255 fields and a million
// records (only the header is read, so the file is sparse: its records
// take no disk), the rules list opening over 10,000 rules, and a run of
// one template of three rules over a million records on 31 days.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "bench/apoyo/libro_generado.h"
#include "bench/apoyo/memoria.h"
#include "core/datos/sqlite.h"
#include "formkit/servicios_ventanas.h"
#include "integration/campos_norma.h"
#include "integration/integra_normas.h"
#include "integration/integra_proceso.h"
#include "integration/visor_campos.h"
#include "tests/core/dbf/fabrica_dbf.h"

namespace {

// Times four jobs on generated data: collecting the field offer of a wide DBF source, showing it
// in the pick window, opening the rules list, and running a three-rule template over a month of
// sales. Sources are written once into static temporary folders and the rules go once into a small
// shared book, because a benchmark function can be entered several times. The template run instead
// builds a new book for each iteration, since it adds entries.
constexpr int campos_fuente = 255;
constexpr std::uint32_t registros_fuente = 1000000;
constexpr int normas_lista = 10000;

// The header of the source, then the file grown to the length its records
// claim.
QString fuente_ancha(const QTemporaryDir& dir) {
    const QString ruta = dir.filePath(QStringLiteral("ancha.dbf"));
    if (QFile::exists(ruta)) return ruta;
    std::vector<prueba::campo_prueba> campos;
    const prueba::campo_prueba tipos[] = {{"", 'C', 20}, {"", 'N', 12, 2}, {"", 'D', 8}, {"", 'L', 1}, {"", 'M', 10}};
    for (int i = 0; i < campos_fuente; ++i) {
        // The five templates repeat in turn, giving 51 fields of each type, named CAMPO0 to
        // CAMPO254. One round is 20 + 12 + 8 + 1 + 10 = 51 bytes, so the fields of a record take
        // 51 * 51 = 2601 bytes.
        prueba::campo_prueba c = tipos[i % 5];
        c.nombre = "CAMPO" + std::to_string(i);
        campos.push_back(c);
    }
    prueba::fabrica_dbf f(0x03, 0x03, campos);
    f.declara_registros(registros_fuente);
    QByteArray b = f.bytes();
    // The builder's last byte goes, so the final length is what stands before the records, then
    // the records, then one closing byte.
    b.chop(1);
    QFile q(ruta);
    // At over 2,600 bytes each, a million records pass what a signed 32-bit int can hold, hence
    // the 64-bit product. If opening, writing or growing the file fails, the caller gets an empty
    // path.
    if (!q.open(QIODevice::WriteOnly) || q.write(b) != b.size() ||
        !q.resize(b.size() + static_cast<qint64>(registros_fuente) * f.largo_registro() + 1))
        return {};
    return ruta;
}

void oferta_de_campos(benchmark::State& s) {
    static QTemporaryDir dir;
    const QString ruta = fuente_ancha(dir);
    qsizetype n = 0;
    for (auto _ : s) {
        const auto o = integration::campos_para(integration::destino_campos::expresion, ruta, {}, {});
        if (!o.fallas.empty()) s.SkipWithError(o.fallas.front().f.mensaje.toStdString().c_str());
        n = o.entradas.size();
    }
    s.counters["campos"] = static_cast<double>(n);
    s.counters["registros"] = registros_fuente;
}
BENCHMARK(oferta_de_campos)->Unit(benchmark::kMillisecond);

// From the click to the pick window shown with its list.
void lista_de_campos_visible(benchmark::State& s) {
    static QTemporaryDir dir;
    const QString ruta = fuente_ancha(dir);
    int filas = 0;
    for (auto _ : s) {
        const auto o = integration::campos_para(integration::destino_campos::expresion, ruta, {}, {});
        integration::visor_campos v(o.entradas);
        v.show();
        // Handles the events that show() queued, so their cost counts in the time.
        QApplication::processEvents();
        filas = v.lista->count();
    }
    s.counters["filas"] = filas;
}
BENCHMARK(lista_de_campos_visible)->Unit(benchmark::kMillisecond);

bench_apoyo::libro_generado& libro() {
    static bench_apoyo::libro_generado l({10, 1, 1, 1});
    return l;
}

// Once per process: the benchmark's function runs more than once.
bool pon_normas(benchmark::State& s, core::entorno& e) {
    static bool puestas = false;
    // The flag matches libro(), whose static book also lives for the whole process, so the rules
    // are not inserted into it twice.
    if (std::exchange(puestas, true)) return true;
    if (!e.datos.abrir(QStringLiteral("normas"))) return false;
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    // Only the number and the name vary between rules; account, source and expressions are fixed
    // texts.
    auto st = db.prepara(QStringLiteral("INSERT INTO normas (numero, nombre, codigo, origen, fecha, campo, referencia, "
                                        "condicion, concepto) VALUES (?1, ?2, '1.1.01', '/datos/ventas.dbf', "
                                        "'ORI.FECHA', 'ORI.MONTO', '\"FAC \"+ORI.NUMERO', 'ORI.TIPO = \"F\"', "
                                        "'\"Factura \"+ORI.NUMERO')"));
    if (!tx.valida() || !st) {
        s.SkipWithError("sin tabla normas");
        return false;
    }
    for (int i = 0; i < normas_lista; ++i) {
        st.valor().reinicia();
        // Zero-padded to five digits: rule 42 is 00042 and the last one is 09999.
        st.valor().liga(1, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
        st.valor().liga(2, QStringLiteral("NORMA DE VENTAS %1").arg(i));
        if (!st.valor().ejecuta()) return false;
    }
    return tx.confirma().ok();
}

// From the window's creation to its list loaded and shown.
void lista_de_normas(benchmark::State& s) {
    auto e = libro().arrancar();
    if (!pon_normas(s, *e)) return;
    formkit::servicios_ventanas srv;
    shell::contexto ctx{*e, srv, {}, 0};
    // Comes after the rules are in, so that inserting them does not count in the peak.
    bench_apoyo::reinicia_pico();
    std::size_t filas = 0;
    for (auto _ : s) {
        integration::integra_normas v(ctx);
        v.show();
        // Stops the delayed reload and asks for one with no delay, so the figure holds the load
        // and not the wait. The loop then pumps events until nothing is pending.
        v.recarga().reloj().stop();
        v.recarga().pide(0);
        while (v.recarga().pendiente()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        filas = v.filas().size();
    }
    s.counters["normas"] = static_cast<double>(filas);
    s.counters["pico_MB"] = bench_apoyo::pico_mb();
}
BENCHMARK(lista_de_normas)->Unit(benchmark::kMillisecond);

// A million sales over the 31 days of January, one type in three "FA".
QString fuente_de_ventas(const QTemporaryDir& dir) {
    const QString ruta = dir.filePath(QStringLiteral("ventas.dbf"));
    if (QFile::exists(ruta)) return ruta;
    prueba::fabrica_dbf f(0x03, 0x03, {{"FECHA", 'D', 8}, {"TIPO", 'C', 2}, {"MONTO", 'N', 12, 2}, {"NUMERO", 'C', 10}});
    const char* tipos[] = {"FA", "NC", "ND"};
    for (int i = 0; i < 1000000; ++i) {
        // The day changes with each record and the type with each block of 31, so every type
        // covers all 31 days. Record 100 is day 8, type tipos[3 % 3] = FA, amount 101.25 and
        // number F-100. The million holds 333,343 FA records: 31 in each of 10,752 full rounds of
        // 93, and one block more.
        const int dia = i % 31 + 1;
        const std::string n = std::to_string(i);
        f.registro({"202601" + std::string(dia < 10 ? "0" : "") + std::to_string(dia), tipos[i / 31 % 3],
                    std::to_string(i % 5000 + 1) + ".25", "F-" + n});
    }
    QFile q(ruta);
    if (!q.open(QIODevice::WriteOnly)) return {};
    q.write(f.bytes());
    return ruta;
}

// The template's three rules all select the "FA" third, with their own
// concept and reference texts.
bool pon_plantilla(benchmark::State& s, core::entorno& e, const QString& ruta) {
    // The inserts below name these tables, so one that does not open ends the setup before they
    // are prepared.
    for (const char* t : {"normas", "integra", "integrar"})
        if (!e.datos.abrir(QString::fromLatin1(t))) return false;
    core::conexion& db = e.datos.db();
    auto regla = db.prepara(QStringLiteral(
        "INSERT INTO normas (numero, nombre, codigo, origen, fecha, campo, referencia, condicion, concepto) "
        "VALUES (?1, 'VENTAS', ?2, ?3, 'ORI.FECHA', 'ORI.MONTO', '\"FAC \"+ORI.NUMERO', 'ORI.TIPO = \"FA\"', "
        "'\"Factura \"+ORI.NUMERO')"));
    auto linea = db.prepara(QStringLiteral(
        "INSERT INTO integrar (numero, nnorma, signo) VALUES ('0000000001', ?1, ?2)"));
    if (!regla || !linea) {
        s.SkipWithError("sin tablas de integración");
        return false;
    }
    const char* cuentas[] = {"1.1.01", "2.1.01", "4.1.01"};
    const char* signos[] = {"+", "-", "-"};
    for (int i = 0; i < 3; ++i) {
        // The four fixed zeros give five digits only while i + 1 is below 10. The same number goes
        // to normas.numero and integrar.nnorma, which ties each template line to its rule: 00001
        // has account 1.1.01 and sign +.
        const QString numero = QStringLiteral("0000%1").arg(i + 1);
        regla.valor().reinicia();
        regla.valor().liga(1, numero).liga(2, QString::fromLatin1(cuentas[i])).liga(3, ruta);
        linea.valor().reinicia();
        linea.valor().liga(1, numero).liga(2, QString::fromLatin1(signos[i]));
        if (!regla.valor().ejecuta() || !linea.valor().ejecuta()) return false;
    }
    return db.ejecuta(QStringLiteral("INSERT INTO integra (numero, nombre, referencia) VALUES ('0000000001', 'VENTAS', 'INT')"))
        .ok();
}

void corrida_de_un_mes(benchmark::State& s) {
    static QTemporaryDir dir;
    const QString ruta = fuente_de_ventas(dir);
    // Repeats the number, name and reference that pon_plantilla() stores in integra; the
    // template's lines in integrar carry the same number.
    const std::vector<integration::plantilla_integra> plantillas = {
        {0, QStringLiteral("0000000001"), QStringLiteral("VENTAS"), QStringLiteral("INT")}};
    int lineas = 0;
    double pico = 0;
    for (auto _ : s) {
        s.PauseTiming();
        // A fresh company each time: a second run would double the entries.
        bench_apoyo::libro_generado libro({10, 1, 1, 1});
        // Declared after the book it is started from, so it is destroyed before it.
        auto e = libro.arrancar();
        if (!pon_plantilla(s, *e, ruta)) break;
        // Leaves the source's generation and the company's setup out of the peak.
        bench_apoyo::reinicia_pico();
        s.ResumeTiming();
        auto r = integration::procesa_integracion(*e, libro.srv(), plantillas, QDate(2026, 1, 1), QDate(2026, 1, 31));
        if (!r) {
            s.SkipWithError(r.error().mensaje.toStdString().c_str());
            break;
        }
        lineas = r.valor().lineas;
        pico = bench_apoyo::pico_mb();
    }
    s.counters["lineas"] = lineas;
    s.counters["pico_MB"] = pico;
}
BENCHMARK(corrida_de_un_mes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
