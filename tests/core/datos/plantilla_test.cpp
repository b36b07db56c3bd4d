// Template files: only their own table, its indexes and its rows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/datos/plantilla.h"
#include "core/datos/sqlite.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

struct caso {
    const char* nombre;
    const char* texto;
    bool lee;
    bool construye;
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
    {"error de sintaxis", "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3) DEFAULT);\n", true, false},
    {"fila rota", "CREATE TABLE t (recno INTEGER PRIMARY KEY, a CHAR(3));\nINSERT INTO t (b) VALUES (1);\n", true, false},
};

TEST(plantilla, lee_y_construye) {
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir dir;
        const QString ruta = dir.path() + QStringLiteral("/t.sql");
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        f.close();
        auto p = core::leer_plantilla(ruta, QStringLiteral("t"));
        EXPECT_EQ(p.ok(), c.lee);
        if (!p) {
            EXPECT_TRUE(p.error().mensaje.contains(ruta));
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

TEST(plantilla, falta_el_archivo) {
    auto p = core::leer_plantilla(QStringLiteral("/no/existe/t.sql"), QStringLiteral("t"));
    ASSERT_FALSE(p.ok());
    EXPECT_EQ(p.error().mensaje, QStringLiteral("No existe la plantilla de la tabla: /no/existe/t.sql"));
}

// A broken template at start: the boxes name the table, the rest goes on.
TEST(plantilla, rota_al_arrancar) {
    prueba::instalacion_prueba ins;
    ins.escribir(QStringLiteral("origen/periodo.sql"), "CREATE TABLE periodo (recno INTEGER PRIMARY KEY,,);\n");
    core::servicios_guion srv;
    bool siguio = false;
    auto e = ins.arrancar(srv, &siguio);
    EXPECT_TRUE(siguio);
    EXPECT_TRUE(srv.vio(QStringLiteral("Error abriendo el archivo: \nperiodo")));
    EXPECT_TRUE(srv.vio(QStringLiteral("Error en la Verificación de la Información...\nArchivo: periodo")));
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    EXPECT_FALSE(e->g.c_periodo_inicio.isValid());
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
        if (!v.texto.contains(QStringLiteral("Error abriendo el archivo: \n"))) continue;
        ++cajas;
        EXPECT_TRUE(v.texto == QStringLiteral("Error abriendo el archivo: \n") + ruta ||
                    v.texto == QStringLiteral("Verifique sus Datos. Error abriendo el archivo: \n") + ruta)
            << v.texto.toStdString();
    }
    EXPECT_GT(cajas, 0);
    QFile f(ins.carpeta() + QStringLiteral("datos/emp001/tablas.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), basura);
    // The system tables still work.
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
}

}  // namespace
