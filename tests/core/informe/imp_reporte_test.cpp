// The printing routine on a real installation folder, with scripted
// answers and devices that record what they were asked to do.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "core/informe/dispositivos.h"
#include "core/informe/imp_reporte.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/core/informe/apoyo_informe.h"
#include "tests/core/informe/apoyo_pdf.h"

namespace prueba {
namespace {

using core::respuesta;
using core::informe::imp_reporte;

// Stands in for the printer dialog, the preview window, the printer and the system's file opener.
// Each call leaves a record in a public field, and no window opens and nothing is printed. A test
// fills eleccion before calling imp_reporte and reads the other fields afterwards.
class dispositivos_guion : public core::informe::dispositivos {
public:
    explicit dispositivos_guion(core::globales& g) : g_(g) {}

    // Answers come out in the order they were queued. Once the queue is empty the result is
    // nullopt, the same as a scripted cancel, so a call too many shows up in elecciones.
    std::optional<QString> elegir_impresora() override {
        ++elecciones;
        if (eleccion.empty()) return std::nullopt;
        auto r = eleccion.front();
        eleccion.pop_front();
        return r;
    }
    void vista_previa(core::informe::composicion& c, const QString& impresora,
                      const core::informe::ventana_previa& v) override {
        // Page one is laid out before the window opens.
        EXPECT_GE(c.doc().paginas.size(), 1u);
        // The rest of the report is composed here, before c.doc() is stored. Stored earlier, the
        // copy could lack later pages and the final page count that the tests look for.
        EXPECT_TRUE(c.terminar().ok());
        previas.push_back({impresora, v.titulo, c.doc()});
        // The decimal sign is sampled while the report is in the device's hands. The tests expect
        // a comma here and a point again once imp_reporte has returned, so a later reading would
        // miss the change.
        decimal_durante = g_.c_elpunto;
        ventana = v;
    }
    core::hecho imprimir(const documento& d, const QString& impresora) override {
        impresas.push_back({impresora, {}, d});
        decimal_durante = g_.c_elpunto;
        return {};
    }
    void abrir_archivo(const QString& ruta) override { abiertos << ruta; }

    // What a device was given, held by value so that a test can still inspect the document after
    // imp_reporte has returned. A direct print leaves titulo empty.
    struct salida {
        QString impresora, titulo;
        documento doc;
    };
    // One entry per opening of the chooser: a name means that printer was picked, nullopt means
    // the dialog was cancelled.
    std::deque<std::optional<QString>> eleccion;
    int elecciones = 0;
    std::vector<salida> previas, impresas;
    QStringList abiertos;
    QString decimal_durante;
    core::informe::ventana_previa ventana;

private:
    // Not owned: the globals belong to the fixture's environment, which has to outlive the device.
    core::globales& g_;
};

// Gives each test its own installation, scripted services and environment, with three accounts
// loaded and the globals that steer imp_reporte set for a preview. A test then changes just the
// globals its own case is about.
class imprimir : public ::testing::Test {
protected:
    void SetUp() override {
        e = inst.arrancar(srv);
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
        auto s = e->datos.db().prepara(QStringLiteral("INSERT INTO cuenta (codigo, nombre, saldo) VALUES (?, ?, ?)"));
        ASSERT_TRUE(s.ok());
        // The first element spells out std::tuple and the braces after it take its type. ACTIVO
        // has a zero balance so that a condition on saldo can drop it; the other two add up to
        // 1234.56 - 200.50 = 1034.06.
        for (auto [c, n, v] : {std::tuple{"1.", "ACTIVO", 0.0}, {"1.1.01", "CAJA", 1234.56}, {"2.1.01", "PROVEEDORES", -200.5}}) {
            // One prepared statement serves the three rows, so it is reset before new values are
            // bound. The positions count from 1.
            s.valor().reinicia();
            s.valor().liga(1, c).liga(2, n).liga(3, v);
            ASSERT_TRUE(s.valor().ejecuta().ok());
        }
        // abrir also selects the table, so the tests start with cuenta as the current cursor,
        // opened after the rows were inserted.
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
        // Forgets whatever was recorded during set-up, because the tests compare the complete list
        // of texts shown.
        srv.limpiar();
        auto& g = e->g;
        g.xtitulo1 = QStringLiteral("Reporte de Plan de Cuentas");
        g.xformato1 = QStringLiteral("rep_muestra");
        g.xcondicion1 = QStringLiteral("verdad");
        // With swseleimpre on, the report goes to the preview, asking for a printer first if
        // c_impresora holds none. With it off, a configured printer gets the report directly after
        // a confirmation.
        g.swseleimpre = true;
        g.c_impresora.clear();
        g.swpdf = false;
    }
    // Point for decimals and comma for thousands, the reverse of what reports print. It is checked
    // after good, cancelled and failed runs, since a path that left early without restoring them
    // would spoil the screens that follow.
    void convencion_de_pantalla() {
        EXPECT_EQ(e->g.c_elpunto, QStringLiteral("."));
        EXPECT_EQ(e->g.c_lacoma, QStringLiteral(","));
    }

    // Members are destroyed in reverse order, so the environment goes first, before the services
    // and the folder it was started with. Keep e last.
    instalacion_prueba inst;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
};

// Walks the choice between preview and direct printing, along with the ways to cancel. Each case
// fixes the answers in advance and then checks how often the chooser opened, which device got the
// report and the exact texts shown.
TEST_F(imprimir, caminos_de_impresora_y_vista_previa) {
    struct caso {
        const char* nombre;
        bool seleimpre;
        const char* impresora;
        std::vector<std::optional<QString>> eleccion;
        std::vector<respuesta> respuestas;
        int elecciones;
        int previas;         // -1: none; else the preview's printer is checked
        const char* en_previa;
        int impresas;
        QStringList vistos;  // texts shown, in order
    };
    const QString cancelado = QStringLiteral("Proceso cancelado por el usuario...");
    const QString cancelar = QStringLiteral("Desea Cancelar el Reporte??");
    // In the third case the chooser is cancelled, the question gets No, and the chooser opens
    // again and returns EPSON: two choices, one question. In the fourth the second question gets
    // Sí, so the cancel notice follows the two questions and no device is called.
    const caso casos[] = {
        {"impresora configurada: sin diálogo", true, "HP1", {}, {}, 0, 1, "HP1", 0, {}},
        {"sin impresora: se elige", true, "", {QStringLiteral("EPSON")}, {}, 1, 1, "EPSON", 0, {}},
        {"se cancela, No, y se elige", true, "", {std::nullopt, QStringLiteral("EPSON")}, {respuesta::no}, 2, 1, "EPSON", 0,
         {cancelar}},
        {"se cancela dos veces y Sí", true, "", {std::nullopt, std::nullopt}, {respuesta::no, respuesta::si}, 2, 0, "", 0,
         {cancelar, cancelar, cancelado}},
        {"directo, Aceptar", false, "HP1", {}, {respuesta::ok}, 0, 0, "", 1, {"SE ENVIARA LA IMPRESION A: HP1"}},
        {"directo, Cancelar", false, "HP1", {}, {respuesta::cancelar}, 0, 0, "", 0,
         {"SE ENVIARA LA IMPRESION A: HP1", cancelado}},
        {"ni impresora ni pedido: vista previa", false, "", {}, {}, 0, 1, "", 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.limpiar();
        for (respuesta r : c.respuestas) srv.responder(r);
        // A new device for each case, so the counters and records start from zero although the
        // environment is shared.
        dispositivos_guion d(e->g);
        d.eleccion.assign(c.eleccion.begin(), c.eleccion.end());
        e->g.swseleimpre = c.seleimpre;
        e->g.c_impresora = QString::fromUtf8(c.impresora);
        // Needed in each round: a run replaces this global with the full path of the layout file,
        // as the check at the end of the loop shows.
        e->g.xformato1 = QStringLiteral("rep_muestra");
        imp_reporte(*e, d);
        EXPECT_EQ(d.elecciones, c.elecciones);
        ASSERT_EQ(static_cast<int>(d.previas.size()), c.previas);
        if (c.previas) {
            EXPECT_EQ(d.previas[0].impresora, QString::fromUtf8(c.en_previa));
            EXPECT_EQ(d.ventana.titulo, QStringLiteral(" *** Vista Previa del Reporte *** "));
            EXPECT_EQ(d.ventana.ancho, 1000);
            EXPECT_EQ(d.ventana.alto, 640);
        }
        EXPECT_EQ(static_cast<int>(d.impresas.size()), c.impresas);
        if (c.impresas) {
            EXPECT_EQ(d.impresas[0].impresora, QStringLiteral("HP1"));
        }
        EXPECT_EQ(srv.textos(), c.vistos);
        // In the cancelled cases no device is called and decimal_durante stays empty, so there is
        // nothing to compare.
        if (c.previas || c.impresas) {
            EXPECT_EQ(d.decimal_durante, QStringLiteral(","));
        }
        EXPECT_EQ(e->g.xformato1, e->datos.carpeta_reportes() + QStringLiteral("rep_muestra.json"));
        convencion_de_pantalla();
    }
}

// Follows the data from the cursor to the page: the title comes from a global, the rows from
// cuenta filtered by saldo != 0, and the figures print with a decimal comma.
TEST_F(imprimir, la_vista_previa_muestra_el_cursor_y_las_variables) {
    dispositivos_guion d(e->g);
    e->g.c_impresora = QStringLiteral("HP1");
    e->g.xcondicion1 = QStringLiteral("saldo != 0");
    imp_reporte(*e, d);
    // imp_reporte reports its troubles as messages on the screen, so a missing preview prints the
    // texts shown to explain the failure.
    ASSERT_EQ(d.previas.size(), 1u) << srv.textos().join(QLatin1Char('|')).toStdString();
    const auto& paginas = d.previas[0].doc.paginas;
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList t = textos(paginas[0]);
    EXPECT_EQ(t.value(0), QStringLiteral("Reporte de Plan de Cuentas"));
    EXPECT_TRUE(t.contains(QStringLiteral("Fecha: 15/06/2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("Página 1")));
    // This text needs the total number of pages, which is known only when the whole report has
    // been composed.
    EXPECT_TRUE(t.contains(QStringLiteral(" de 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("CAJA")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(t.contains(QStringLiteral("-200,50")));
    // The condition left the group account out of the rows and the count.
    EXPECT_FALSE(t.contains(QStringLiteral("ACTIVO")));
    EXPECT_TRUE(t.contains(QStringLiteral("2")));
    // The summary's total closes the page: 1234.56 - 200.50 = 1034.06, printed with a point for
    // thousands and a comma for decimals.
    EXPECT_EQ(t.last(), QStringLiteral("1.034,06"));
}

// An expression may read a field of a cursor that is not the current one by putting the table's
// name before it, here periodo.desde.
TEST_F(imprimir, los_nombres_leen_otro_cursor_abierto) {
    // The raw string needs the x delimiter because the expression contains a parenthesis followed
    // by a quote, which would end a plain raw literal.
    inst.escribir(QStringLiteral("reportes/otro.json"), json_informe(R"x("bandas": {"titulo": {"alto": 5, "elementos": [
        {"tipo": "campo", "alto": 5, "ancho": 50, "expresion": "'Desde ' + DTOC(periodo.desde)"}]}})x"));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    // The expected date is read from the table instead of being written here, so the test does not
    // depend on the sample data. The check that it is not empty keeps the comparison meaningful.
    auto desde = e->datos.db().escalar(QStringLiteral("SELECT desde FROM periodo ORDER BY recno LIMIT 1"));
    ASSERT_TRUE(desde.ok());
    ASSERT_FALSE(desde.valor().texto().isEmpty());
    // Opening periodo had made it the current cursor. Going back to cuenta is what makes this a
    // test of reading another one.
    ASSERT_TRUE(e->datos.seleccionar(QStringLiteral("cuenta")));
    e->g.c_impresora = QStringLiteral("HP1");
    e->g.xformato1 = QStringLiteral("otro");
    dispositivos_guion d(e->g);
    imp_reporte(*e, d);
    ASSERT_EQ(d.previas.size(), 1u) << srv.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textos(d.previas[0].doc.paginas[0]),
              QStringList{QStringLiteral("Desde ") + core::fecha_dma(core::desde_iso(desde.valor().texto()))});
}

// Whatever is wrong with the layout or the condition, the user sees exactly one message, no
// preview opens and the screen's number signs come back.
TEST_F(imprimir, formato_malo_da_su_mensaje_y_la_pantalla_vuelve) {
    inst.escribir(QStringLiteral("reportes/con_clave.json"), json_informe(R"x("bandas": {}, "codigo": "borrar()")x"));
    inst.escribir(QStringLiteral("reportes/expresion.json"),
                  json_informe(R"("bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "campo", "alto": 5, "expresion": "saldo +* 2"}]}})"));
    // Written without json_informe and cut in the middle of a string, so that parsing the JSON
    // itself fails.
    inst.escribir(QStringLiteral("reportes/roto.json"), "{\"formato\": \"tarvo-");
    struct caso {
        const char* nombre;
        const char* formato;
        const char* condicion;
        const char* mensaje;
    };
    // The first name has no file and the second climbs out of the reports folder. The last case
    // pairs a good layout with a bad condition, so the message has to come from the condition.
    const caso casos[] = {
        {"no existe", "no_hay", "verdad", "No se encuentra el formato del reporte"},
        {"nombre con carpeta", "../sistema/tablas", "verdad", "Nombre de formato de reporte inválido"},
        {"clave desconocida", "con_clave", "verdad", "clave desconocida \"codigo\""},
        {"expresión mala", "expresion", "verdad", "Expresión inválida en el reporte (detalle, elemento 1): saldo +* 2"},
        {"archivo roto", "roto", "verdad", "el texto no es JSON válido"},
        {"condición mala", "rep_muestra", "saldo >", "condición de impresión"},
    };
    e->g.c_impresora = QStringLiteral("HP1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.limpiar();
        dispositivos_guion d(e->g);
        e->g.xformato1 = QString::fromUtf8(c.formato);
        e->g.xcondicion1 = QString::fromUtf8(c.condicion);
        imp_reporte(*e, d);
        EXPECT_TRUE(d.previas.empty());
        // An ASSERT, because the lines below read the first message by index.
        ASSERT_EQ(srv.vistos().size(), 1u);
        EXPECT_TRUE(srv.vistos()[0].texto.contains(QString::fromUtf8(c.mensaje))) << srv.vistos()[0].texto.toStdString();
        // The text says what is wrong without telling where the installation sits on the disk.
        EXPECT_FALSE(srv.vistos()[0].texto.contains(inst.carpeta()));
        convencion_de_pantalla();
    }
}

// A layout with its own datos section reads the table, order and condition named there, not the
// caller's current cursor. The placeholder in orden lets the same text make a good layout and one
// that sorts by a field that does not exist.
TEST_F(imprimir, un_formato_con_tabla_propia_elige_sus_filas) {
    const char* propio = R"x("datos": {"tabla": "cuenta", "orden": "%1", "condicion": "saldo != 0 AND nombre != xexcluir"},
        "bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "campo", "alto": 5, "ancho": 50, "expresion": "nombre"}]}})x";
    inst.escribir(QStringLiteral("reportes/propio.json"), json_informe(QString::fromUtf8(propio).arg("nombre").toUtf8().constData()));
    inst.escribir(QStringLiteral("reportes/orden_malo.json"), json_informe(QString::fromUtf8(propio).arg("no_hay").toUtf8().constData()));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    // No account is called NADA, so this value excludes nothing and the balance condition alone
    // decides: CAJA and PROVEEDORES remain, in name order.
    e->g.escribir(QStringLiteral("xexcluir"), valor(QStringLiteral("NADA")));
    e->g.c_impresora = QStringLiteral("HP1");
    dispositivos_guion d(e->g);
    e->g.xformato1 = QStringLiteral("propio");
    imp_reporte(*e, d);
    ASSERT_EQ(d.previas.size(), 1u) << srv.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textos(d.previas[0].doc.paginas[0]), (QStringList{"CAJA", "PROVEEDORES"}));
    // The caller's selection is left as it was.
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("periodo"));

    // A parameter the layout reads by name.
    e->g.escribir(QStringLiteral("xexcluir"), valor(QStringLiteral("CAJA")));
    e->g.xformato1 = QStringLiteral("propio");
    imp_reporte(*e, d);
    // The device is the same as in the first run, so its records add up and this run's document is
    // at index 1.
    ASSERT_EQ(d.previas.size(), 2u);
    EXPECT_EQ(textos(d.previas[1].doc.paginas[0]), QStringList{"PROVEEDORES"});

    e->g.xformato1 = QStringLiteral("orden_malo");
    imp_reporte(*e, d);
    EXPECT_EQ(d.previas.size(), 2u);
    // Nothing has been cleared since set-up, so a single text also shows that the two good runs
    // were silent.
    EXPECT_EQ(srv.textos(), QStringList{QStringLiteral("El campo de orden no_hay no existe en la tabla cuenta")});
    convencion_de_pantalla();
}

// A layout over usuario never prints a password column.
TEST_F(imprimir, un_formato_no_lee_las_claves) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("usuario")));
    ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral(
        "INSERT INTO usuario (nombre, clave_sal, clave_hash) VALUES ('ANA', 'aa11', 'bb22')")).ok());
    // The first field may be read; the second joins the two password columns, so printing either
    // value would show in the page's text.
    inst.escribir(QStringLiteral("reportes/claves.json"), json_informe(R"x("datos": {"tabla": "usuario"},
        "bandas": {"detalle": {"alto": 5, "elementos": [
            {"tipo": "campo", "alto": 5, "ancho": 40, "expresion": "nombre"},
            {"tipo": "campo", "x": 50, "alto": 5, "ancho": 80, "expresion": "clave_sal + clave_hash"}]}})x"));
    e->g.c_impresora = QStringLiteral("HP1");
    dispositivos_guion d(e->g);
    e->g.xformato1 = QStringLiteral("claves");
    imp_reporte(*e, d);
    // With no preview this loop has nothing to check. The message expected below is what shows
    // that the read was refused.
    for (const auto& p : d.previas)
        for (const auto& pagina : p.doc.paginas)
            for (const QString& t : textos(pagina)) EXPECT_FALSE(t.contains(QStringLiteral("bb22")) || t.contains(QStringLiteral("aa11")));
    EXPECT_TRUE(srv.vio(QStringLiteral("no se puede leer"))) << srv.textos().join(QLatin1Char('|')).toStdString();
}

// Runs the PDF path four times with a given file name: a new file, an existing one kept, an
// existing one written again, and a folder that does not exist. Each run has its answers queued in
// the order the questions come.
TEST_F(imprimir, camino_pdf_con_sus_preguntas) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("cuentas.pdf"));
    e->g.swpdf = true;
    dispositivos_guion d(e->g);

    srv.responder(respuesta::si);
    imp_reporte(*e, d, {ruta});
    EXPECT_EQ(srv.textos(), QStringList{QStringLiteral("CREADO ARCHIVO PDF ") + ruta + QStringLiteral("\nDesea abrirlo?")});
    EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("CREACION EXITOSA!"));
    EXPECT_EQ(d.abiertos, QStringList{ruta});
    // Read back from the file itself, which shows that the title and a formatted amount really
    // reached the PDF.
    const QString t = texto_pdf(ruta);
    EXPECT_TRUE(t.contains(QStringLiteral("Reporte de Plan de Cuentas")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(d.previas.empty());
    convencion_de_pantalla();

    // The file is there: No keeps it and cancels.
    srv.limpiar();
    srv.responder(respuesta::no);
    e->g.xformato1 = QStringLiteral("rep_muestra");
    imp_reporte(*e, d, {ruta});
    EXPECT_EQ(srv.textos(), (QStringList{QStringLiteral("El archivo ya existe, desea sobreescribirlo?"),
                                         QStringLiteral("Proceso cancelado por el usuario...")}));
    EXPECT_TRUE(QFile::exists(ruta));

    // Yes writes it again; No to opening it tells where it is.
    srv.limpiar();
    // The first answer accepts overwriting and the second declines to open the file. The texts are
    // then the two questions at 0 and 1, and the location notice at 2.
    srv.responder(respuesta::si);
    srv.responder(respuesta::no);
    e->g.xformato1 = QStringLiteral("rep_muestra");
    imp_reporte(*e, d, {ruta});
    EXPECT_EQ(srv.textos().value(2),
              QStringLiteral("Archivo creado en la Carpeta del Sistema\ncon el nombre de : ") + ruta);
    // Still the one opening from the first run.
    EXPECT_EQ(d.abiertos.size(), 1);

    srv.limpiar();
    e->g.xformato1 = QStringLiteral("rep_muestra");
    // The folder is missing, so the file cannot be created. There is no question about overwriting
    // either, and the error is the only text.
    imp_reporte(*e, d, {dir.filePath(QStringLiteral("no_hay/x.pdf"))});
    EXPECT_EQ(srv.textos(), QStringList{QStringLiteral("ERROR AL CREAR AL ARCHIVO PDF!")});
    EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("Aviso del Sistema Existe un problema"));
    convencion_de_pantalla();
}

}  // namespace
}  // namespace prueba
