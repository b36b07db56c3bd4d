// The integration templates and their lines on a real installation: the
// number proposal with carry, the checks, the number change that carries the
// lines in one transaction, and the line's rule check.
#include <gtest/gtest.h>

#include "integration/integra_modelo.h"
#include "tests/integration/apoyo_integration.h"

namespace {

using prueba::banco;

// The proposal is the highest stored number plus one, padded with zeros to ten digits. With
// 0000000003 and 0000000009 stored it must carry into the next digit and give 0000000010. An empty
// table and a blank highest number both count as zero and give 0000000001.
TEST(integra_modelo, numeracion) {
    struct caso {
        const char* nombre;
        QStringList numeros;
        const char* propuesto;
    };
    const caso casos[] = {
        {"sin plantillas", {}, "0000000001"},
        {"con acarreo", {"0000000003", "0000000009"}, "0000000010"},
        {"la mayor en blanco", {""}, "0000000001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh installation per case, since rows left by an earlier case would raise the
        // highest number.
        banco b;
        for (const QString& n : c.numeros) prueba::pon_plantilla(b, n);
        auto p = integration::proximo_numero_integra(*b.e);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p.valor(), QString::fromLatin1(c.propuesto));
    }
}

// The check answers on two levels: ok() says it could run, and the optional text inside is the
// rejection, absent when the number may be used. The third argument is the record being edited, or
// 0 for a new template.
TEST(integra_modelo, revisa_el_numero) {
    banco b;
    const auto uno = prueba::pon_plantilla(b, QStringLiteral("0000000001"));
    prueba::pon_plantilla(b, QStringLiteral("0000000002"));
    struct caso {
        const char* nombre;
        const char* numero;
        std::int64_t registro;
        const char* rechazo;
    };
    // Surrounding blanks are dropped before comparing, so "  0000000002 " meets the stored
    // 0000000002 and "  " counts as blank. A number already in use passes only when the row
    // holding it is the record being edited.
    const caso casos[] = {
        {"en blanco", "  ", 0, "el número del Asiento no puede estar en blanco..."},
        {"usado", "0000000002", 0, "Asiento Definido ya existe..."},
        {"usado con blancos", "  0000000002 ", 0, "Asiento Definido ya existe..."},
        {"el suyo al editar", "0000000001", uno, ""},
        {"el de otra al editar", "0000000002", uno, "Asiento Definido ya existe..."},
        {"libre", "0000000003", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto r = integration::revisa_numero_integra(*b.e, QString::fromLatin1(c.numero), c.registro);
        ASSERT_TRUE(r.ok());
        // An accepted number has no text, which value_or turns into the empty string used in the
        // table.
        EXPECT_EQ(r.valor().value_or(QString()), QString::fromUtf8(c.rechazo));
    }
}

// Three lines hang from the first template and one from the second. The fourth is there to show
// that a number change moves only the lines of its own template.
struct con_lineas : ::testing::Test {
    void SetUp() override {
        uno = prueba::pon_plantilla(b, QStringLiteral("0000000001"));
        prueba::pon_plantilla(b, QStringLiteral("0000000002"));
        for (const char* n : {"00001", "00002", "00003"}) prueba::pon_linea(b, QStringLiteral("0000000001"), QString::fromLatin1(n));
        prueba::pon_linea(b, QStringLiteral("0000000002"), QStringLiteral("00009"));
    }
    banco b;
    std::int64_t uno = 0;
};

TEST_F(con_lineas, un_numero_libre_lleva_sus_lineas) {
    // The number has blanks around it and the texts are in small letters; the save must trim the
    // one and put the others in capitals.
    integration::plantilla_integra p{uno, QStringLiteral(" 0000000005 "), QStringLiteral("ventas"), QStringLiteral("ref")};
    // The last argument is the number stored until now, which the template's lines still carry.
    auto r = integration::graba_integra(*b.e, p, QStringLiteral("0000000001"));
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    // The row is updated in place: it keeps its first position in record order although its number
    // is now the larger.
    EXPECT_EQ(prueba::filas_integra(b), (QStringList{"0000000005|VENTAS|REF", "0000000002|DIARIO|REF"}));
    EXPECT_EQ(prueba::lineas_integrar(b), (QStringList{"0000000005|00001", "0000000005|00002", "0000000005|00003",
                                                       "0000000002|00009"}));
}

TEST_F(con_lineas, un_numero_usado_se_rechaza) {
    integration::plantilla_integra p{uno, QStringLiteral("0000000002"), QStringLiteral("X"), QString()};
    auto r = integration::graba_integra(*b.e, p, QStringLiteral("0000000001"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("Asiento Definido ya existe..."));
    // The rejection must come before the lines are touched, or they would end up under the other
    // template.
    EXPECT_EQ(prueba::lineas_integrar(b).first(), QStringLiteral("0000000001|00001"));
}

TEST_F(con_lineas, una_falla_tras_mover_las_lineas_deja_todo_como_estaba) {
    // The row's write fails after the lines took the new number.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE UPDATE ON integra "
                                              "BEGIN SELECT RAISE(ABORT, 'falla'); END"))
                    .ok());
    // ABORT undoes only the statement that failed, not the transaction around it. The lines go
    // back to this state only if graba_integra rolls back the whole transaction.
    const QStringList antes = prueba::lineas_integrar(b);
    integration::plantilla_integra p{uno, QStringLiteral("0000000005"), QStringLiteral("X"), QString()};
    EXPECT_FALSE(integration::graba_integra(*b.e, p, QStringLiteral("0000000001")).ok());
    EXPECT_EQ(prueba::lineas_integrar(b), antes);
    EXPECT_EQ(prueba::filas_integra(b).first(), QStringLiteral("0000000001|DIARIO|REF"));
}

TEST(integra_modelo, el_renglon_nombra_una_norma) {
    banco b;
    prueba::pon_norma(b, QStringLiteral("00001"), QStringLiteral("VENTAS"));
    prueba::pon_plantilla(b, QStringLiteral("0000000001"));
    struct caso {
        const char* nombre;
        const char* nnorma;
        const char* visto;  // empty: no rule
    };
    // Blanks around the number are ignored. A blank number, one ending in a point and one that is
    // not stored all give no rule.
    const caso casos[] = {
        {"existe", "00001", "VENTAS"}, {"con blancos", " 00001 ", "VENTAS"}, {"en blanco", "", ""},
        {"termina en punto", "0001.", ""}, {"ausente", "00002", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(integration::nombre_norma(*b.e, QString::fromLatin1(c.nnorma)).value_or(QString()),
                  QString::fromLatin1(c.visto));
    }
    // Record 0 makes this a new line. It names a rule that does not exist, so it is refused.
    integration::renglon_integra r{0, QStringLiteral("0000000001"), QStringLiteral("00002"), {}, {}, {}};
    auto g = integration::graba_renglon(*b.e, r);
    ASSERT_FALSE(g.ok());
    EXPECT_EQ(g.error().mensaje, QStringLiteral("Código de Norma No válido..."));
    r.nnorma = QStringLiteral("00001");
    r.signo = QStringLiteral("-");
    g = integration::graba_renglon(*b.e, r);
    ASSERT_TRUE(g.ok());
    // A single line in the table also shows that the refused attempt wrote nothing.
    EXPECT_EQ(prueba::lineas_integrar(b), QStringList{QStringLiteral("0000000001|00001")});
}

}  // namespace
