// The integration rules on a real installation: the number proposal and
// checks, the save with its second check, the duplicate and the deletion.
#include <gtest/gtest.h>

#include "integration/normas_modelo.h"
#include "tests/integration/apoyo_integration.h"

namespace {

using prueba::banco;

// Each case stores its rules, deletes one if asked, takes the proposal and then passes it through
// the card's check as a new rule. The proposal itself does not promise a free number; that is for
// the check to tell.
TEST(normas_modelo, numeracion) {
    struct caso {
        const char* nombre;
        QStringList numeros;  // rows present, in record order
        const char* borrado;  // deleted afterwards, or empty
        const char* propuesto;
        const char* rechazo;  // of the card's check on the proposal
    };
    // The first rule is 00000, and after that the highest number plus one is proposed. Gaps are
    // not filled: with 00007, 00009 and 00010 the answer is 00011, not 00008. Deleting the highest
    // frees its number again. After 99999 the sum no longer fits in five digits and the proposal
    // goes round to 00000, which the check rejects if it is taken.
    const caso casos[] = {
        {"sin normas", {}, "", "00000", ""},
        {"tras la primera", {"00000"}, "", "00001", ""},
        {"la mayor en orden de texto", {"00010", "00007", "00009"}, "", "00011", ""},
        {"la mayor borrada se ofrece de nuevo", {"00001", "00002"}, "00002", "00002", ""},
        {"tras 99999 con 00000 ocupado", {"00000", "99999"}, "", "00000", "Número de Norma ya registrado..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // Zero stands for nothing to delete. An empty borrado matches none of the numbers, so it
        // stays zero in those cases.
        std::int64_t borrar = 0;
        for (const QString& n : c.numeros) {
            const auto r = prueba::pon_norma(b, n);
            // Deletion goes by record number, so the one returned on insertion is kept.
            if (n == QLatin1String(c.borrado)) borrar = r;
        }
        if (borrar) {
            ASSERT_TRUE(integration::borra_norma(*b.e, borrar).ok());
        }
        auto p = integration::proximo_numero_norma(*b.e);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p.valor(), QString::fromLatin1(c.propuesto));
        auto r = integration::revisa_numero_norma(*b.e, p.valor(), 0);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor().value_or(QString()), QString::fromUtf8(c.rechazo));
    }
}

TEST(normas_modelo, revisa_el_numero) {
    banco b;
    const auto siete = prueba::pon_norma(b, QStringLiteral("00007"));
    prueba::pon_norma(b, QStringLiteral("00008"));
    struct caso {
        const char* nombre;
        const char* numero;
        bool editando_siete;
        const char* rechazo;
    };
    // Number 00008 is refused both for a new rule and while editing 00007. Number 00007 is
    // accepted because the record passed is the one that holds it.
    const caso casos[] = {
        {"en blanco", "   ", false, "el Número de la Norma no puede estar en blanco..."},
        {"usado por otra", "00008", false, "Número de Norma ya registrado..."},
        {"usado con blancos", " 00008 ", false, "Número de Norma ya registrado..."},
        {"su propio numero al editar", "00007", true, ""},
        {"el de otra al editar", "00008", true, "Número de Norma ya registrado..."},
        {"libre", "00009", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Zero tells the check that there is no row of its own to leave out.
        auto r = integration::revisa_numero_norma(*b.e, QString::fromLatin1(c.numero), c.editando_siete ? siete : 0);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor().value_or(QString()), QString::fromUtf8(c.rechazo));
    }
}

TEST(normas_modelo, guardar_revisa_otra_vez_y_guarda_los_once_campos) {
    banco b;
    // A group account, with its code ending in a point. It exists, yet a rule may not post to it,
    // which is a different case from the absent 9.9.99.
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1."), QStringLiteral("GRUPO"));
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_norma(b, QStringLiteral("00001"));
    struct caso {
        const char* nombre;
        const char* numero;
        const char* codigo;
        const char* rechazo;
    };
    // Each case has a single fault: the number cases use a good account and the account cases a
    // free number, so the message shows which check refused the save.
    const caso casos[] = {
        {"numero en blanco", "", "1.1.01", "el Número de la Norma no puede estar en blanco..."},
        {"numero usado", "00001", "1.1.01", "Número de Norma ya registrado..."},
        {"cuenta de grupo", "00002", "1.1.", "Código de Cuenta No válido..."},
        {"cuenta ausente", "00002", "9.9.99", "Código de Cuenta No válido..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        integration::norma n = prueba::norma_llena(QString::fromLatin1(c.numero));
        n.codigo = QString::fromLatin1(c.codigo);
        auto r = integration::graba_norma(*b.e, n);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().mensaje, QString::fromUtf8(c.rechazo));
        // Only the rule stored at the start remains; a refused save inserts nothing.
        EXPECT_EQ(prueba::numeros_normas(b).size(), 1);
    }
    // A long expression is kept whole, the name in capitals.
    integration::norma n = prueba::norma_llena(QStringLiteral("00002"));
    n.nombre = QStringLiteral("ventas al contado");
    n.concepto = QStringLiteral("\"VENTA \"+ORI.NUMERO+\" CLIENTE \"+ALLTRIM(AR1.NOMBRE)+AR2.ZONA");
    // This guards the sample and not the model: a shortened expression would no longer show that
    // long ones are kept whole.
    ASSERT_EQ(n.concepto.size(), 60);
    n.referencia = QStringLiteral("\"FAC \"+ORI.NUMERO");
    auto r = integration::graba_norma(*b.e, n);
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    // The save returns the record number of the row it wrote, and the rule is read back by it.
    auto leida = integration::lee_norma(*b.e, r.valor());
    ASSERT_TRUE(leida.ok());
    EXPECT_EQ(leida.valor().nombre, QStringLiteral("VENTAS AL CONTADO"));
    EXPECT_EQ(leida.valor().concepto, n.concepto);
    EXPECT_EQ(leida.valor().referencia, n.referencia);
    EXPECT_EQ(leida.valor().condicion, n.condicion);
    // The edit overwrites its own row.
    n = leida.valor();
    // The rule read back carries its record number, so this save is an update: 00002 becomes 00003
    // and there are still two rows.
    n.numero = QStringLiteral("00003");
    n.anexo2.clear();
    ASSERT_TRUE(integration::graba_norma(*b.e, n).ok());
    EXPECT_EQ(prueba::numeros_normas(b), (QStringList{"00001", "00003"}));
    // A field emptied in the edit must be written as empty, not left with its former text.
    EXPECT_TRUE(integration::lee_norma(*b.e, r.valor()).valor().anexo2.isEmpty());
}

TEST(normas_modelo, duplicar_copia_todo_bajo_el_siguiente_numero) {
    banco b;
    // The gap after 00003 shows that the copy takes the number after the highest, 00008, and not
    // the next free one.
    prueba::pon_norma(b, QStringLiteral("00003"));
    const auto siete = prueba::pon_norma(b, QStringLiteral("00007"));
    auto r = integration::duplica_norma(*b.e, siete);
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    auto original = integration::lee_norma(*b.e, siete).valor();
    auto copia = integration::lee_norma(*b.e, r.valor()).valor();
    EXPECT_EQ(copia.numero, QStringLiteral("00008"));
    // Number and record are the two fields that must differ, so they are levelled here and the
    // remaining ones are compared one by one.
    copia.numero = original.numero;
    copia.registro = original.registro;
    EXPECT_EQ(copia.nombre, original.nombre);
    EXPECT_EQ(copia.codigo, original.codigo);
    EXPECT_EQ(copia.origen, original.origen);
    EXPECT_EQ(copia.fecha, original.fecha);
    EXPECT_EQ(copia.campo, original.campo);
    EXPECT_EQ(copia.referencia, original.referencia);
    EXPECT_EQ(copia.condicion, original.condicion);
    // Without this, two blank conditions would also pass as a faithful copy.
    EXPECT_FALSE(copia.condicion.isEmpty());
    EXPECT_EQ(copia.concepto, original.concepto);
    EXPECT_EQ(copia.anexo1, original.anexo1);
    EXPECT_EQ(copia.anexo2, original.anexo2);
}

// The number after 99999 goes round to 00000. When that is taken the duplication stops with its
// own message, without trying other numbers, and the table stays as it was.
TEST(normas_modelo, duplicar_tras_99999_con_00000_ocupado_se_rechaza) {
    banco b;
    prueba::pon_norma(b, QStringLiteral("00000"));
    const auto ultima = prueba::pon_norma(b, QStringLiteral("99999"));
    auto r = integration::duplica_norma(*b.e, ultima);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("No se puede duplicar: el Número de Norma 00000 ya está registrado..."));
    EXPECT_EQ(prueba::numeros_normas(b), (QStringList{"00000", "99999"}));
}

}  // namespace
