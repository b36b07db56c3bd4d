// Data-store routines that take expression texts.
#include <gtest/gtest.h>

#include "core/datos_expresiones.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Starts an installation for each test with libror open and still without rows. The routines
// tested find the table through its alias, so it has to be open before they are called.
class con_lineas : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("libror")));
    }
    // Takes one or several statements in a text. It returns nothing, as ASSERT_TRUE requires.
    void lineas(const char* sql) { ASSERT_TRUE(e->datos.db().ejecuta(QString::fromUtf8(sql)).ok()); }
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
};

// Adds lines step by step and asks for the largest com_fis after each. The default is returned
// when no line meets the condition, and also when the largest value found is empty.
TEST_F(con_lineas, f_mayor) {
    const core::valor defecto(QStringLiteral("0000000001"));
    auto mayor = [&] { return core::f_mayor(*e, QStringLiteral("libror"), QStringLiteral("com_fis"), QStringLiteral("compra"), defecto).texto(); };
    EXPECT_EQ(mayor(), QStringLiteral("0000000001"));  // no rows
    lineas("INSERT INTO libror (com_fis, compra) VALUES ('0000000009', 0)");
    EXPECT_EQ(mayor(), QStringLiteral("0000000001"));  // no purchase line
    lineas("INSERT INTO libror (com_fis, compra) VALUES ('', 1)");
    EXPECT_EQ(mayor(), QStringLiteral("0000000001"));  // the largest is empty
    lineas("INSERT INTO libror (com_fis, compra) VALUES ('0000000004', 1); INSERT INTO libror (com_fis, compra) VALUES ('0000000007', 1)");
    EXPECT_EQ(mayor(), QStringLiteral("0000000007"));
    // Without a condition the line that is not a purchase counts too, so the answer rises from 7
    // to 9. The numbers have ten digits each, so they order the same as text and as numbers.
    EXPECT_EQ(core::f_mayor(*e, QStringLiteral("libror"), QStringLiteral("com_fis"), {}, defecto).texto(), QStringLiteral("0000000009"));
    EXPECT_TRUE(srv.vistos().empty());
    // A field the table lacks is said, and gives the default.
    EXPECT_EQ(core::f_mayor(*e, QStringLiteral("libror"), QStringLiteral("no_hay"), {}, defecto).texto(), QStringLiteral("0000000001"));
    EXPECT_EQ(srv.vistos().size(), 1u);
}

// Fields and expressions are paired by their place in the two lists. An empty result means
// success, and only the row at the alias's current recno changes.
TEST_F(con_lineas, f_remplaza) {
    lineas("INSERT INTO libror (codigo, monto) VALUES ('1.1.01', 10); INSERT INTO libror (codigo, monto) VALUES ('1.1.02', 20)");
    // Puts the alias on the second row. Its monto goes from 20 to 40 and its concepto to DOBLE,
    // while the first row stays "10:".
    e->datos.alias(QStringLiteral("libror"))->recno = 2;
    EXPECT_TRUE(core::f_remplaza(*e, QStringLiteral("libror"), QStringLiteral("monto,concepto"), QStringLiteral("monto * 2,\"DOBLE\"")).isEmpty());
    auto r = e->datos.db().escalar(QStringLiteral("SELECT group_concat(monto || ':' || concepto) FROM libror"));
    EXPECT_EQ(r.valor().texto(), QStringLiteral("10:,40:DOBLE"));
    EXPECT_TRUE(srv.vistos().empty());

    struct caso {
        const char* nombre;
        const char* campos;
        const char* valores;
        // Null where the test asks for a box but does not fix its words.
        const char* aviso;
    };
    const caso malos[] = {
        {"cuentas distintas", "monto,concepto", "1", "La cantidad de campos es  2\nLos valores son  1"},
        {"campo inexistente", "monto,nada", "1,2", "El campo nada no existe en la tabla libror"},
        {"el numero de registro no se toca", "recno", "7", "El campo recno no existe en la tabla libror"},
        {"expresion mala", "monto", "monto +", nullptr},
    };
    for (const caso& c : malos) {
        SCOPED_TRACE(c.nombre);
        srv.limpiar();
        core::f_remplaza(*e, QStringLiteral("libror"), QString::fromUtf8(c.campos), QString::fromUtf8(c.valores));
        ASSERT_EQ(srv.vistos().size(), 1u);
        if (c.aviso) {
            EXPECT_EQ(srv.vistos()[0].texto.toStdString(), c.aviso);
        }
        auto sin_cambio = e->datos.db().escalar(QStringLiteral("SELECT group_concat(recno || ':' || monto) FROM libror"));
        // Nothing is written unless the whole call is good. In "monto,nada" the first field is
        // valid and would have received 1, yet monto still reads 40.
        EXPECT_EQ(sin_cambio.valor().texto(), QStringLiteral("1:10,2:40"));
    }
}

}  // namespace
