// Template files: only their own table, its indexes and its rows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/datos/plantilla.h"
#include "core/datos/sqlite.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// One template text with the outcome expected of it. construye is looked at only when the text is
// accepted, since a refused one never reaches the build.
struct caso {
    const char* nombre;
    const char* texto;
    bool lee;
    bool construye;
    // Zero, the default, means that the case does not check the line.
    int linea = 0;  // the line a refusal names
};

constexpr caso casos[] = {
    {"buena", "-- t\nCREATE TABLE t (\n recno INTEGER PRIMARY KEY AUTOINCREMENT,\n a CHAR(3) NOT NULL DEFAULT ''\n);\n"
              "CREATE UNIQUE INDEX t_a ON t (a);\nINSERT INTO t (a) VALUES ('x;y');\n",
     true, true},
    {"sin terminar", "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3)\n", false, false},
    {"otra sentencia", "CREATE TABLE t (recno INTEGER PRIMARY KEY);\nDROP TABLE cuenta;\n", false, false},
    {"otra tabla", "CREATE TABLE cuenta (recno INTEGER PRIMARY KEY);\n", false, false},
    {"filas de otra tabla", "CREATE TABLE t (recno INTEGER PRIMARY KEY);\nINSERT INTO cuenta VALUES (1);\n", false, false},
    {"sin tabla", "-- nada\n", false, false},
    {"error de sintaxis", "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3) DEFAULT);\n", false, false, 1},
    {"fila rota", "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\nINSERT INTO t (b) VALUES (1);\n", false, false, 2},
    // A second statement after the first, on the same line.
    {"borrado tras la fila",
     "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\n\nINSERT INTO t (a) VALUES ('x'); DELETE FROM cuenta;\n",
     false, false, 3},
    {"adjunta tras la fila",
     "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\nINSERT INTO t (a) VALUES ('x'); ATTACH DATABASE 'x.db' AS y;\n",
     false, false, 2},
    {"borrado tras la tabla", "CREATE TABLE t (recno INTEGER PRIMARY KEY); DROP TABLE cuenta;\n", false, false, 1},
    {"borrado tras el indice",
     "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\nCREATE INDEX t_a ON t (a); DELETE FROM cuenta;\n", false,
     false, 2},
    {"filas leidas de otra tabla",
     "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\nINSERT INTO t (a) SELECT name FROM sqlite_master;\n", false,
     false, 2},
    {"valor leido de otra tabla",
     "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\nINSERT INTO t (a) VALUES ((SELECT 1 FROM cuenta));\n", false,
     false, 2},
    {"tabla temporal", "CREATE TEMP TABLE t (recno INTEGER PRIMARY KEY);\n", false, false, 1},
    {"disparador", "CREATE TABLE t (recno INTEGER PRIMARY KEY);\nCREATE TRIGGER x AFTER INSERT ON t BEGIN DELETE FROM t; END;\n",
     false, false, 2},
    {"punto y coma suelto", "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\n;\nINSERT INTO t (a) VALUES ('x;y');\n",
     true, true},
};

// Writes each text to a file, reads it as a template and, if it is accepted, builds the table in a
// new database. A refusal must name the file and, where the case gives one, the line.
TEST(plantilla, lee_y_construye) {
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new folder for each case, so neither t.sql nor x.db carries over from the one before.
        QTemporaryDir dir;
        const QString ruta = dir.path() + QStringLiteral("/t.sql");
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        // Closing flushes the text to disk before leer_plantilla opens the same path.
        f.close();
        auto p = core::leer_plantilla(ruta, QStringLiteral("t"));
        EXPECT_EQ(p.ok(), c.lee);
        if (!p) {
            EXPECT_TRUE(p.error().mensaje.contains(ruta)) << p.error().mensaje.toStdString();
            // A good template that is refused has already failed the check above; this adds the
            // reason to the output.
            if (c.lee) ADD_FAILURE() << p.error().detalle.toStdString();
            if (c.linea > 0) {
                EXPECT_TRUE(p.error().mensaje.endsWith(QStringLiteral(", línea %1").arg(c.linea)))
                    << p.error().mensaje.toStdString();
            }
            continue;
        }
        core::conexion db;
        ASSERT_TRUE(db.abre(dir.path() + QStringLiteral("/x.db")).ok());
        auto h = p.valor().construir(db, QStringLiteral("main"), QStringLiteral("t"));
        EXPECT_EQ(h.ok(), c.construye);
        // A template that fails leaves no table behind.
        auto n = db.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 't'"));
        EXPECT_EQ(n.valor().numero(), c.construye ? 1 : 0);
    }
}

// A missing file has a message of its own, apart from the one for a damaged template.
TEST(plantilla, falta_el_archivo) {
    auto p = core::leer_plantilla(QStringLiteral("/no/existe/t.sql"), QStringLiteral("t"));
    ASSERT_FALSE(p.ok());
    EXPECT_EQ(p.error().mensaje, QStringLiteral("No existe la plantilla de la tabla: /no/existe/t.sql"));
}

// A broken template at start: the boxes name the table, the rest goes on.
TEST(plantilla, rota_al_arrancar) {
    prueba::instalacion_prueba ins;
    // Replaces the template before the first start, when periodo has not yet been installed, so
    // the start must use this text.
    ins.escribir(QStringLiteral("origen/periodo.sql"), "CREATE TABLE periodo (recno INTEGER PRIMARY KEY,,);\n");
    core::servicios_guion srv;
    // Begins false, so a true afterwards can only have been set by the start.
    bool siguio = false;
    auto e = ins.arrancar(srv, &siguio);
    EXPECT_TRUE(siguio);
    EXPECT_TRUE(srv.vio(QStringLiteral("Error abriendo el archivo: \nperiodo")));
    EXPECT_TRUE(srv.vio(QStringLiteral("Error en la Verificación de la Información...\nArchivo: periodo")));
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    // With no periodo table there is nothing to take the date from, and it stays invalid instead
    // of getting some default.
    EXPECT_FALSE(e->g.c_periodo_inicio.isValid());
}

// A template that carries another statement is refused whole at start:
// nothing of it runs, the other tables keep their rows.
TEST(plantilla, sentencia_colada_no_se_ejecuta) {
    prueba::instalacion_prueba ins;
    ins.escribir(QStringLiteral("origen/periodo.sql"),
                 "CREATE TABLE periodo (recno INTEGER PRIMARY KEY AUTOINCREMENT, desde DATE NOT NULL DEFAULT '',\n"
                 "  hasta DATE NOT NULL DEFAULT '', cerrado LOGICAL NOT NULL DEFAULT 0);\n"
                 "INSERT INTO periodo (desde, hasta) VALUES ('2024-01-01', '2024-12-31'); DELETE FROM xcontrol;\n");
    core::servicios_guion srv;
    bool siguio = false;
    auto e = ins.arrancar(srv, &siguio);
    EXPECT_TRUE(siguio);
    EXPECT_TRUE(srv.vio(QStringLiteral("Error abriendo el archivo: \nperiodo")));
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xcontrol")));
    EXPECT_EQ(e->datos.db().escalar(QStringLiteral("SELECT count(*) FROM xcontrol")).valor().numero(), 1);
    // The box at the start names just the table, so the template is read again directly to check
    // the message with its path and line.
    auto r = core::leer_plantilla(ins.carpeta() + QStringLiteral("origen/periodo.sql"), QStringLiteral("periodo"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("La plantilla de la tabla está dañada: %1origen/periodo.sql, línea 3")
                                     .arg(ins.carpeta()));
}

// ejecuta_una accepts a comment after the statement but refuses a second statement, and then does
// not run the first either. The count of 0 shows both: the row was not inserted and t was not
// dropped.
TEST(plantilla, una_sola_sentencia) {
    core::conexion db;
    ASSERT_TRUE(db.abre(QStringLiteral(":memory:")).ok());
    ASSERT_TRUE(db.ejecuta_una(QStringLiteral("CREATE TABLE t (a); -- fin")).ok());
    EXPECT_FALSE(db.ejecuta_una(QStringLiteral("INSERT INTO t VALUES (1); DROP TABLE t")).ok());
    EXPECT_EQ(db.escalar(QStringLiteral("SELECT count(*) FROM t")).valor().numero(), 0);
}

// A company database that is not a database is reported and never rewritten.
TEST(plantilla, base_de_datos_danada) {
    prueba::instalacion_prueba ins;
    const QByteArray basura(4096, 'Z');
    ins.escribir(QStringLiteral("datos/emp001/tablas.db"), basura);
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // Every box names the damaged file, never a table inside it.
    const QString ruta = ins.carpeta() + QStringLiteral("datos/emp001/tablas.db");
    ASSERT_FALSE(srv.vistos().empty());
    int cajas = 0;
    for (const auto& v : srv.vistos()) {
        // Boxes with other texts are passed over; those about opening a file must carry the path
        // of the damaged one.
        if (!v.texto.contains(QStringLiteral("Error abriendo el archivo: \n"))) continue;
        ++cajas;
        EXPECT_TRUE(v.texto == QStringLiteral("Error abriendo el archivo: \n") + ruta ||
                    v.texto == QStringLiteral("Verifique sus Datos. Error abriendo el archivo: \n") + ruta)
            << v.texto.toStdString();
    }
    // Without this the loop could find no such box and the test would pass having checked nothing.
    EXPECT_GT(cajas, 0);
    QFile f(ins.carpeta() + QStringLiteral("datos/emp001/tablas.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a file recreated or even partly written by the start would show.
    EXPECT_EQ(f.readAll(), basura);
    // The system tables still work.
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
}

}  // namespace
