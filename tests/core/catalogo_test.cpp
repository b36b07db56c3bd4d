// The catalogue walks: the start-up check, the refresh of the system tables
// from their templates, and the file organisation.
#include <gtest/gtest.h>

#include <QFile>

#include "core/catalogo.h"
#include "core/inicio.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Runs a query expected to give one value and returns it in display form, so a count of one row
// reads "1.00" in the comparisons below. A failed query is recorded with its SQL and error detail
// and gives an empty string, so the test goes on to its next check.
QString una(core::entorno& e, const QString& sql) {
    auto r = e.datos.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString() << (r ? "" : r.error().detalle.toStdString());
    return r ? r.valor().mostrar() : QString();
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Two starts on the same folder: the first installs the tables and lets the test change them, the
// second meets a changed template and has to refresh. The inner scope destroys the first
// environment before the template is touched.
TEST(catalogo, refresco_conserva_filas_y_toma_campos_nuevos) {
    prueba::instalacion_prueba ins;
    {
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        e->datos.abrir(QStringLiteral("xcontrol"));
        e->datos.abrir(QStringLiteral("xsistema"));
        // The installed company holds number 1, so the two new rows get 2 and 3. Deleting number 2
        // leaves a gap, and the gap is what tells kept numbers (1, 3) from rows numbered afresh
        // (1, 2).
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral(
            "INSERT INTO xcontrol (rif, nombre) VALUES ('J-1', 'SEGUNDA');"
            "INSERT INTO xcontrol (rif, nombre) VALUES ('J-2', 'TERCERA');"
            "DELETE FROM xcontrol WHERE nombre = 'SEGUNDA';"
            "UPDATE xsistema SET monedadia = 'EUR', impresora = 'LASER'")).ok());
    }
    // A newer installation: xsistema gains a field.
    QByteArray plantilla = leer(ins.carpeta() + QStringLiteral("origen/xsistema.sql"));
    // The replacement needs the exact text of this column in the template. If that text changes,
    // nothing is replaced, and the query on nuevo further down fails for lack of the field.
    plantilla.replace("otro CHAR(100) NOT NULL DEFAULT ''", "otro CHAR(100) NOT NULL DEFAULT '',\n    nuevo CHAR(5) NOT NULL DEFAULT ''");
    ins.escribir(QStringLiteral("origen/xsistema.sql"), plantilla);

    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
    // Deleted rows are gone; the kept ones keep their numbers.
    EXPECT_EQ(una(*e, QStringLiteral("SELECT group_concat(recno || ':' || nombre) FROM xcontrol")),
              QStringLiteral("1:EMPRESA DE DEMOSTRACION,3:TERCERA"));
    // One row means the refresh kept the installation's row without adding the template's row
    // beside it.
    EXPECT_EQ(una(*e, QStringLiteral("SELECT count(*) FROM xsistema")), QStringLiteral("1.00"));
    // The slashes and the closing dot make an empty nuevo visible as "/.". A NULL there would turn
    // the whole concatenation into NULL, so this also checks that the new field took its default.
    EXPECT_EQ(una(*e, QStringLiteral("SELECT monedadia || '/' || impresora || '/' || nuevo || '.' FROM xsistema")),
              QStringLiteral("EUR/LASER/."));
    // The environment of the second start also carries the kept value, not just the table.
    EXPECT_EQ(e->g.c_impresora, QStringLiteral("LASER"));
}

// The template holds a row for 2000, the installation only one for 2013. After the second start
// both are there and the template's has the lower recno, although it had been deleted from the
// table.
TEST(catalogo, sin_zapi_las_filas_de_la_plantilla_van_primero) {
    prueba::instalacion_prueba ins;
    // Written before the first start, so that the table is installed from this template and not
    // from the one the installation came with.
    ins.escribir(QStringLiteral("origen/xivas.sql"),
                 "CREATE TABLE xivas (recno INTEGER PRIMARY KEY AUTOINCREMENT, fecha DATE NOT NULL DEFAULT '',"
                 " iva_a NUMERIC(6,2) NOT NULL DEFAULT 0, iva_b NUMERIC(6,2) NOT NULL DEFAULT 0,"
                 " iva_c NUMERIC(6,2) NOT NULL DEFAULT 0, iva_d NUMERIC(6,2) NOT NULL DEFAULT 0);\n"
                 "INSERT INTO xivas (fecha, iva_a) VALUES ('2000-01-01', 14.5);\n");
    {
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        e->datos.abrir(QStringLiteral("xivas"));
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("DELETE FROM xivas; INSERT INTO xivas (fecha, iva_a) VALUES ('2013-01-01', 16)")).ok());
    }
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // The inner SELECT puts the rows in recno order before they are joined; group_concat without
    // it promises no order.
    EXPECT_EQ(una(*e, QStringLiteral("SELECT group_concat(fecha) FROM (SELECT fecha FROM xivas ORDER BY recno)")),
              QStringLiteral("2000-01-01,2013-01-01"));
}

TEST(catalogo, tabla_de_empresa_ausente_se_instala_en_silencio) {
    prueba::instalacion_prueba ins;
    {
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        // Opening the table first makes sure it exists to be dropped. Closing it removes its
        // alias, so the store keeps none for a table that is gone.
        e->datos.abrir(QStringLiteral("cuenta"));
        e->datos.f_cerrar(QStringLiteral("cuenta"));
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("DROP TABLE emp.cuenta")).ok());
    }
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    EXPECT_TRUE(srv.vistos().empty());
    EXPECT_EQ(una(*e, QStringLiteral("SELECT count(*) FROM emp.sqlite_master WHERE name = 'cuenta'")), QStringLiteral("1.00"));
}

// Two installations: servidor loses a table, and local is then pointed at the folder of servidor.
// The next start of local finds the table missing there and must report it, where an installation
// working on its own data would put it back silently.
TEST(catalogo, en_una_estacion_la_tabla_ausente_se_informa) {
    prueba::instalacion_prueba servidor, local;
    {
        core::servicios_guion srv;
        auto e = servidor.arrancar(srv);
        e->datos.abrir(QStringLiteral("cuenta"));
        e->datos.f_cerrar(QStringLiteral("cuenta"));
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("DROP TABLE emp.cuenta")).ok());
    }
    {
        core::servicios_guion srv;
        auto e = local.arrancar(srv);
        e->datos.abrir(QStringLiteral("zestacion"));
        // This row makes local a station: tipo 1, with carpeta naming the other installation. It
        // takes effect at the next start, hence the scope that ends this one.
        auto st = e->datos.db().prepara(QStringLiteral("UPDATE zestacion SET tipo = 1, carpeta = ?1"));
        st.valor().liga(1, servidor.carpeta());
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    core::servicios_guion srv;
    auto e = local.arrancar(srv);
    EXPECT_TRUE(srv.vio(QStringLiteral("Error en la Verificación de la Información...\nArchivo: cuenta")));
    EXPECT_TRUE(srv.vio(QStringLiteral("Error abriendo el archivo: \n") + servidor.carpeta() + QStringLiteral("datos/emp001/cuenta")));
    // Nothing was installed on the server.
    EXPECT_EQ(una(*e, QStringLiteral("SELECT count(*) FROM emp.sqlite_master WHERE name = 'cuenta'")), QStringLiteral("0.00"));
}

// Runs the organisation twice, once refused and once accepted. Both return an empty text, so
// refusing is not an error, and the boxes shown are what tells the two runs apart.
TEST(catalogo, organizar) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    srv.responder(core::respuesta::no);
    EXPECT_TRUE(core::indices(*e).isEmpty());
    ASSERT_EQ(srv.vistos().size(), 1u);  // the question only
    EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("Desea organizar los Archivos del Sistema"));
    // Empties the record of boxes, so the count of 2 below is the question and the closing notice
    // of the second run alone.
    srv.limpiar();
    srv.responder(core::respuesta::si);
    EXPECT_TRUE(core::indices(*e).isEmpty());
    ASSERT_EQ(srv.vistos().size(), 2u);
    EXPECT_EQ(srv.vistos()[1].texto, QStringLiteral("Proceso Culminado"));
    // The organisation leaves no alias open; a caller has to open its tables again afterwards.
    EXPECT_TRUE(e->datos.aliases().empty());
}

}  // namespace
