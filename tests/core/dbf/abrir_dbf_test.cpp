// Outside dBase tables through the data store: Abrir2 by full path under
// "loscampos", the .dbf of the location rule, and the boxes of a bad file.
#include <gtest/gtest.h>

#include "core/datos/estructura.h"
#include "core/dbf/lector_dbf.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/core/dbf/fabrica_dbf.h"

namespace {

using prueba::fabrica_dbf;

// Each test starts an installation, puts dBase bytes on disk and opens them through the data
// store, by full path or by table name. A good file becomes a table in the temp schema that SQL
// can read; a cut one gives a message box and leaves neither alias nor table. SetUp demands a
// start without boxes, so a box seen later comes from the test itself.
class abrir_dbf : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(srv.vistos().empty());
        fabrica_dbf f(0x03, 0x03, {{"CODIGO", 'C', 20}, {"FECHA", 'D', 8}, {"MONTO", 'N', 17, 2}});
        // The second record is marked deleted, which is why the tests find one row.
        f.registro({"1.01.001", "20260110", "  150.25"}).registro({"1.01.002", "20260111", "-3"}, true);
        buena = f.bytes();
    }
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
    QByteArray buena;
};

TEST_F(abrir_dbf, abrir2_por_ruta_completa_lista_los_campos) {
    ins.escribir(QStringLiteral("fuera/ventas.dbf"), buena);
    const QString ruta = ins.carpeta() + QStringLiteral("fuera/ventas.dbf");
    ASSERT_TRUE(e->datos.Abrir2(ruta, QStringLiteral("<ALIAS loscampos>")));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("loscampos"));
    auto est = core::estructura(e->datos.db(), QStringLiteral("temp"), QStringLiteral("loscampos"));
    ASSERT_TRUE(est.ok());
    QStringList campos;
    for (const core::campo& c : est.valor())
        campos << QStringLiteral("%1 %2 %3").arg(c.nombre, QChar(core::letra_dbf(c.declarado))).arg(c.ancho);
    // The loader puts its own recno column ahead of the fields of the file.
    EXPECT_EQ(campos.join(QLatin1Char(',')), QStringLiteral("recno I 10,CODIGO C 20,FECHA D 8,MONTO N 17"));
    auto n = e->datos.db().escalar(QStringLiteral("SELECT count(*) FROM ") + e->datos.nombre_sql(QStringLiteral("loscampos")));
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n.valor().numero(), 1);
    // A write reaches no file, so it is refused.
    EXPECT_FALSE(e->datos.db().ejecuta(QStringLiteral("DELETE FROM temp.loscampos")).ok());
    EXPECT_TRUE(e->datos.f_cerrar(QStringLiteral("loscampos")));
    EXPECT_FALSE(e->datos.existe_tabla(QStringLiteral("temp"), QStringLiteral("loscampos")));
    EXPECT_TRUE(srv.vistos().empty());
}

TEST_F(abrir_dbf, la_regla_de_ubicacion_lee_el_dbf_de_la_carpeta) {
    ins.escribir(QStringLiteral("cuenta.dbf"), buena);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    // The quoted temp prefix shows that the .dbf was chosen over a table of the company database.
    EXPECT_EQ(e->datos.nombre_sql(QStringLiteral("cuenta")), QStringLiteral("\"temp\".\"cuenta\""));
    auto c = e->datos.db().escalar(QStringLiteral("SELECT codigo || ' ' || fecha || ' ' || monto FROM temp.cuenta"));
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.valor().texto(), QStringLiteral("1.01.001 2026-01-10 150.25"));
}

TEST_F(abrir_dbf, un_archivo_malo_avisa_con_su_ruta_y_no_abre) {
    // A record takes 46 bytes (1 + 20 + 8 + 17), so losing 10 cuts into the last one. That record
    // is deleted, yet the whole file is refused.
    ins.escribir(QStringLiteral("fuera/mala.dbf"), buena.left(buena.size() - 10));
    const QString ruta = ins.carpeta() + QStringLiteral("fuera/mala.dbf");
    EXPECT_FALSE(e->datos.Abrir2(ruta, QStringLiteral("<ALIAS loscampos>")));
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("Error abriendo el archivo: \n") + ruta);
    EXPECT_EQ(e->datos.alias(QStringLiteral("loscampos")), nullptr);
    EXPECT_FALSE(e->datos.existe_tabla(QStringLiteral("temp"), QStringLiteral("loscampos")));
}

}  // namespace
