// Layout files: read strictly, refused with a message that names the fault,
// written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "core/informe/diseno.h"
#include "core/informe/rutas.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/core/informe/apoyo_informe.h"

namespace prueba {
namespace {

using core::informe::leer_diseno;

TEST(diseno, rechaza_lo_que_no_es_suyo_y_dice_donde) {
    struct caso {
        const char* nombre;
        QByteArray json;
        const char* mensaje;
    };
    // Pads before each closing brace, and there are two, so the text passes 6 MiB. Spaces keep the
    // JSON valid, which leaves the size as the only reason to refuse it.
    const QByteArray grande = json_informe(R"("bandas": {})").replace("}", QByteArray(3 * 1024 * 1024, ' ') + "}");
    // The fragments include the place in parentheses where one is expected, so a message with the
    // right fault at the wrong path fails too. In the element case, y 3 plus height 4 gives 7 in a
    // band of 5. The eleven groups share one name, yet the message has to be about their number.
    const caso casos[] = {
        {"no es JSON", "{\"formato\": ", "el texto no es JSON válido"},
        {"lista en la raíz", "[1, 2]", "se esperaba un objeto"},
        {"sin formato", R"({"version": 1})", "no es un formato de reporte"},
        {"versión futura", R"({"formato": "tarvo-informe", "version": 2})", "versión 2 no soportada"},
        {"clave desconocida arriba", json_informe(R"("bandas": {}, "guion": "x")"), "clave desconocida \"guion\" (raíz)"},
        {"clave desconocida en elemento",
         json_informe(R"("bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "etiqueta", "color": 1}]}})"),
         "clave desconocida \"color\" (bandas.detalle.elementos[0])"},
        {"tipo de elemento", json_informe(R"("bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "video"}]}})"),
         "se esperaba uno de: etiqueta, campo"},
        {"número como texto", json_informe(R"("bandas": {"detalle": {"alto": "5"}})"),
         "se esperaba un número entre 0 y 1500 (bandas.detalle.alto)"},
        {"oculta fuera del detalle", json_informe(R"("bandas": {"titulo": {"alto": 5, "oculta": true}})"),
         "clave desconocida \"oculta\" (bandas.titulo)"},
        {"campo sin expresión", json_informe(R"("bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "campo"}]}})"),
         "un campo necesita \"expresion\""},
        {"elemento fuera de su banda",
         json_informe(R"("bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "etiqueta", "y": 3, "alto": 4}]}})"),
         "el elemento sale de su banda"},
        {"banda más alta que la página", json_informe(R"("bandas": {"detalle": {"alto": 300}})"),
         "la banda no cabe en la página"},
        {"once grupos",
         json_informe(R"("grupos": [{"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},
            {"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},
            {"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"},{"nombre":"a","expresion":"a"}])"),
         "más de 10 elementos (grupos)"},
        {"variable de un grupo que no existe",
         json_informe(R"("variables": [{"nombre": "t", "expresion": "monto", "reinicio": "grupo", "grupo": "cta"}])"),
         "no existe el grupo \"cta\""},
        {"margenes sin espacio", json_informe(R"("pagina": {"margenes": {"izquierdo": 100, "derecho": 100}})"),
         "no deja espacio"},
        {"demasiado grande", grande, "demasiado grande"},
        {"tabla con ruta", json_informe(R"("datos": {"tabla": "../sistema/tablas"})"),
         "se esperaba el nombre de una tabla (datos.tabla)"},
        {"orden con SQL", json_informe(R"("datos": {"tabla": "cuenta", "orden": "codigo; DROP TABLE cuenta"})"),
         "se esperaban nombres de campos (datos.orden)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto d = leer_diseno(c.json);
        ASSERT_FALSE(d.ok());
        EXPECT_EQ(d.error().clase, core::clase_fallo::formato);
        // The fixed opening and the particular fault are checked apart, so a case needs to list
        // only the second.
        EXPECT_TRUE(d.error().mensaje.startsWith(QStringLiteral("Formato de reporte inválido: ")));
        EXPECT_TRUE(d.error().mensaje.contains(QString::fromUtf8(c.mensaje))) << d.error().mensaje.toStdString();
    }
}

TEST(diseno, lo_escrito_se_lee_igual) {
    QFile f(fuente() + QStringLiteral("/reportes/rep_muestra.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto d = leer_diseno(f.readAll());
    ASSERT_TRUE(d.ok()) << d.error().mensaje.toStdString();
    // These figures belong to the shipped sample layout; a change to its variables or detail band
    // has to be repeated here.
    EXPECT_EQ(d.valor().variables.size(), 2u);
    EXPECT_EQ(d.valor().detalle.elementos.size(), 3u);
    EXPECT_EQ(d.valor().detalle.elementos[2].mascara, QStringLiteral("999,999,999,999.99"));
    EXPECT_TRUE(d.valor().detalle.elementos[2].blanco_si_cero);
    // The comparison is between two writings, not with the file. A value lost on the first writing
    // would go unnoticed by it, which is why some fields are checked above.
    const QByteArray escrito = core::informe::escribir_diseno(d.valor());
    auto otra = leer_diseno(escrito);
    ASSERT_TRUE(otra.ok()) << otra.error().mensaje.toStdString();
    EXPECT_EQ(core::informe::escribir_diseno(otra.valor()), escrito);
}

TEST(diseno, archivos_dañados_nunca_rompen_nada) {
    QFile f(fuente() + QStringLiteral("/reportes/rep_muestra.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compact, so that changed bytes fall mostly on the layout's contents
    // rather than on its indentation.
    const QByteArray bueno = QJsonDocument::fromJson(f.readAll()).toJson(QJsonDocument::Compact);
    ASSERT_FALSE(bueno.isEmpty());
    // One table serves all the rounds below; a single row is enough for the detail band to be laid
    // out.
    movimientos m;
    m.fila("A", "01", 1, "uno");
    // Counts the damaged layouts that are still accepted, so that the end can tell whether any
    // reached the layout step.
    int leidos = 0;
    // Cut short anywhere: always refused.
    for (qsizetype n = 0; n < bueno.size() - 2; n += 7) EXPECT_FALSE(leer_diseno(bueno.left(n)).ok()) << n;
    // Bytes changed: refused with a message, or read and laid out.
    std::uint32_t azar = 12345;
    // Mostly characters with a meaning in JSON, so a change tends to hit the structure. As a list
    // of characters the array has no terminator, and sizeof is exactly its 13 entries.
    const char cambios[] = {'"', '{', '}', '[', ']', ':', ',', '9', '-', 'e', '\\', '\0', 'x'};
    for (int i = 0; i < 600; ++i) {
        QByteArray malo = bueno;
        for (int k = 0; k < 3; ++k) {
            // A generator with a fixed seed that wraps at 32 bits, so each run damages the same
            // bytes and a failure can be repeated. One draw gives both the position and the new
            // byte, from different shifts.
            azar = azar * 1103515245u + 12345u;
            malo[static_cast<qsizetype>((azar >> 8) % static_cast<std::uint32_t>(malo.size()))] =
                cambios[(azar >> 4) % sizeof(cambios)];
        }
        auto d = leer_diseno(malo);
        if (!d) {
            EXPECT_FALSE(d.error().mensaje.isEmpty());
            continue;
        }
        ++leidos;
        // Takes the damaged bytes and reads them again itself, then lays them out over the table.
        // Either result is fine; a crash or an empty message is not.
        auto doc = m.componer(malo);
        if (!doc.ok()) {
            EXPECT_FALSE(doc.error().mensaje.isEmpty());
        }
    }
    // Without this, a reader that refused everything would pass and the layout step would never
    // run.
    EXPECT_GT(leidos, 0);
}

TEST(diseno, guardar_reemplaza_entero_o_nada) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("rep.json"));
    auto d = leer_diseno(json_informe(R"("bandas": {"detalle": {"alto": 5}})"));
    ASSERT_TRUE(d.ok());
    ASSERT_TRUE(core::informe::guardar_diseno(d.valor(), ruta).ok());
    auto leido = core::informe::leer_diseno_archivo(ruta);
    ASSERT_TRUE(leido.ok());
    // Reading the file back shows that it was really written, beyond the ok of the save.
    EXPECT_DOUBLE_EQ(leido.valor().detalle.alto, 5);
    // A folder that cannot be written keeps the old file and says so.
    auto f = core::informe::guardar_diseno(d.valor(), dir.filePath(QStringLiteral("no_hay/rep.json")));
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(f.error().mensaje, QStringLiteral("No se puede grabar el formato del reporte"));
    // A missing file has its own class, apart from the format class of a file that is there but
    // invalid.
    EXPECT_EQ(core::informe::leer_diseno_archivo(dir.filePath(QStringLiteral("falta.json"))).error().clase,
              core::clase_fallo::no_encontrado);
}

// One canonical writer: every shipped layout is its own written text, so a
// layout opened and saved unchanged is byte-identical. A layout written by
// hand fails here; the canonical text is left beside the message.
TEST(diseno, los_formatos_entregados_son_su_texto_canonico) {
    const QDir carpeta(fuente() + QStringLiteral("/reportes"));
    const QStringList nombres = carpeta.entryList({QStringLiteral("*.json")}, QDir::Files);
    // An empty listing, as from a wrong path, would otherwise pass without checking anything.
    ASSERT_FALSE(nombres.isEmpty());
    for (const QString& n : nombres) {
        SCOPED_TRACE(n.toStdString());
        QFile f(carpeta.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        auto d = leer_diseno(texto);
        ASSERT_TRUE(d.ok()) << d.error().mensaje.toStdString();
        // The writer always puts out the data environment, so a layout without one could not match
        // its canonical text.
        EXPECT_TRUE(d.valor().entorno.hay);
        const QByteArray canonico = core::informe::escribir_diseno(d.valor());
        if (canonico != texto) {
            // Named after the layout in the system's temporary folder, so a later run overwrites
            // the earlier copy.
            const QString aparte = QDir::temp().filePath(n + QStringLiteral(".canonico"));
            QFile c(aparte);
            if (c.open(QIODevice::WriteOnly)) c.write(canonico);
            // Does not stop the loop, so one run reports each layout that differs.
            ADD_FAILURE() << "not the canonical text; it is in " << aparte.toStdString();
        }
    }
}

TEST(diseno, columnas_declaradas_y_entorno_de_datos) {
    // The j delimiter is needed because CHAR(20)" contains the )" that would close a plain raw
    // string. In raw text \n stays as two characters, and the JSON reader turns it into the line
    // break expected below.
    auto d = leer_diseno(json_informe(R"j("columnas": [{"nombre": "codigo", "tipo": "CHAR(20)"},
        {"nombre": "saldo", "tipo": "NUMERIC(17,2)"}, {"nombre": "dia", "tipo": "DATE"}],
        "entorno": {"codigo": "PROCEDURE Init\nENDPROC"})j"));
    ASSERT_TRUE(d.ok()) << d.error().mensaje.toStdString();
    ASSERT_EQ(d.valor().columnas.size(), 3u);
    EXPECT_EQ(d.valor().columnas[1].tipo, core::tipo_campo::numerico);
    // The scale is the second figure of NUMERIC(17,2).
    EXPECT_EQ(d.valor().columnas[1].decimales, 2);
    EXPECT_EQ(d.valor().columnas[2].tipo, core::tipo_campo::fecha);
    EXPECT_TRUE(d.valor().entorno.hay);
    EXPECT_EQ(d.valor().entorno.codigo, QStringLiteral("PROCEDURE Init\nENDPROC"));
    // Written even when the layout had none, so every saved layout has one.
    auto sin = leer_diseno(json_informe(R"("grupos": [])"));
    // Reading keeps the difference between an absent environment and an empty one; writing removes
    // it, as the next reading shows.
    ASSERT_TRUE(sin.ok());
    EXPECT_FALSE(sin.valor().entorno.hay);
    auto otra = leer_diseno(core::informe::escribir_diseno(sin.valor()));
    ASSERT_TRUE(otra.ok());
    EXPECT_TRUE(otra.valor().entorno.hay);
    EXPECT_TRUE(otra.valor().entorno.codigo.isEmpty());

    struct caso {
        const char* nombre;
        const char* columnas;
    };
    // The type has to match as a whole, so text after CHAR(2) is refused. Names are compared
    // without regard to case, which makes "a" and "A" a repetition.
    const caso malos[] = {
        {"nombre con espacio", R"j([{"nombre": "a b", "tipo": "CHAR(2)"}])j"},
        {"tipo desconocido", R"j([{"nombre": "a", "tipo": "BLOB"}])j"},
        {"tipo con texto de más", R"j([{"nombre": "a", "tipo": "CHAR(2); DROP"}])j"},
        {"repetida", R"j([{"nombre": "a", "tipo": "DATE"}, {"nombre": "A", "tipo": "DATE"}])j"},
        {"clave ajena", R"j([{"nombre": "a", "tipo": "DATE", "largo": 3}])j"},
    };
    for (const auto& c : malos) {
        SCOPED_TRACE(c.nombre);
        // The joined QByteArray is a temporary that lives until the end of this statement, long
        // enough for json_informe to copy its text.
        auto m = leer_diseno(json_informe((QByteArray(R"("columnas": )") + c.columnas).constData()));
        ASSERT_FALSE(m.ok());
        // The message has to point into the list, not just at the layout as a whole.
        EXPECT_TRUE(m.error().mensaje.contains(QStringLiteral("columnas[")));
    }
}

TEST(diseno, guardar_en_carpeta_de_solo_lectura_deja_el_archivo_intacto) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("rep.json"));
    auto d = leer_diseno(json_informe(R"("bandas": {"detalle": {"alto": 5}})"));
    ASSERT_TRUE(d.ok());
    ASSERT_TRUE(core::informe::guardar_diseno(d.valor(), ruta).ok());
    QFile antes(ruta);
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    // Kept in memory to compare with the file after the failed save.
    const QByteArray viejo = antes.readAll();
    antes.close();
    // A layout the strict reader would refuse is never written.
    auto roto = d.valor();
    roto.detalle.elementos.push_back({});
    // An element 50 high in a band of 5, which the reader refuses as leaving its band.
    roto.detalle.elementos.back().alto = 50;
    EXPECT_FALSE(core::informe::guardar_diseno(roto, ruta).ok());
    // The folder can be listed and its files read, but no entry can be created, renamed or removed
    // in it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    auto otro = d.valor();
    // A height other than the saved 5 makes the new text differ from the old; with equal texts the
    // comparison below would prove nothing.
    otro.detalle.alto = 9;
    auto f = core::informe::guardar_diseno(otro, ruta);
    // Restored before any check can leave the test, since the temporary folder could not be
    // deleted otherwise.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile despues(ruta);
    ASSERT_TRUE(despues.open(QIODevice::ReadOnly));
    // A user who writes anywhere (root) saves; anyone else is refused.
    if (!f.ok()) {
        EXPECT_EQ(f.error().mensaje, QStringLiteral("No se puede grabar el formato del reporte"));
        EXPECT_EQ(despues.readAll(), viejo);
    }
    // Holds whether the save succeeded or not: no half-written or temporary file may stay beside
    // the layout.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rep.json")});
}

TEST(rutas, nombres_de_formato_y_archivos_no_salen_de_su_carpeta) {
    struct caso {
        const char* nombre;
        bool vale;
    };
    // The name is accepted with or without its extension and leads to the same file. Both kinds of
    // slash, a drive prefix, ".." and the empty name are refused.
    const caso nombres[] = {{"rep_mayor", true},  {"rep_mayor.json", true}, {"../sistema/x", false},
                            {"..", false},        {"a/b", false},           {"a\\b", false},
                            {"/etc/passwd", false}, {"c:rep", false},       {"", false}};
    for (const auto& c : nombres) {
        SCOPED_TRACE(c.nombre);
        // The folder ends in a slash, and the expected path has no doubled one.
        auto r = core::informe::ruta_diseno(QStringLiteral("/inst/reportes/"), QString::fromUtf8(c.nombre));
        EXPECT_EQ(r.ok(), c.vale);
        if (r.ok()) {
            EXPECT_EQ(r.valor(), QStringLiteral("/inst/reportes/rep_mayor.json"));
        }
    }

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("inst/img"));
    // The unnamed QFile creates an empty file and closes it at the end of the statement; the
    // content does not matter here.
    QFile(dir.filePath(QStringLiteral("inst/img/logo.png"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("secreto.png"))).open(QIODevice::WriteOnly);
    // The link's own path lies inside the installation while its target lies outside, so comparing
    // path text alone would accept it.
    QFile::link(dir.filePath(QStringLiteral("secreto.png")), dir.filePath(QStringLiteral("inst/img/enlace.png")));
    const QString inst = dir.filePath(QStringLiteral("inst"));
    // A backslash counts as a separator, so img\logo.png is found. In img/../../secreto.png the
    // first ".." returns to inst and the second leaves it.
    const caso archivos[] = {{"img/logo.png", true},        {"img\\logo.png", true},  {"../secreto.png", false},
                             {"img/../../secreto.png", false}, {"img/enlace.png", false}, {"/etc/hostname", false}};
    for (const auto& c : archivos) {
        SCOPED_TRACE(c.nombre);
        auto r = core::informe::ruta_confinada(inst, QString::fromUtf8(c.nombre));
        EXPECT_EQ(r.ok(), c.vale);
        if (!r.ok()) {
            EXPECT_TRUE(r.error().mensaje.contains(QStringLiteral("fuera de la carpeta de instalación")));
        }
    }
}

}  // namespace
}  // namespace prueba
