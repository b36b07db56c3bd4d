// The chart report's rows by the name's words and the stored balance, and
// its window and shipped layout driven as a user would.
#include <gtest/gtest.h>

#include <QTest>

#include "core/informe/pintor.h"
#include "ledger/sentencias.h"
#include "reports/rep_cuentas.h"
#include "reports/rep_cuentas_modelo.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Six accounts with stored balances and no journal lines, so a balance in a report row can come
// only from the account's own saldo.
class cuentas : public ::testing::Test {
protected:
    void SetUp() override {
        // code, name, stored balance
        cuenta("1.", "ACTIVO", 1500.00);
        cuenta("1.1.01.001", "CAJA PRINCIPAL", 0.00);
        cuenta("1.1.01.002", "BANCO CAJA CHICA", 250.00);
        cuenta("1.1.01.003", "CAJAS Y CAJA FUERTE", -40.00);
        cuenta("1.1.02.", "Bancos nacionales", 0.00);
        cuenta("2.1.01.001", "ANTICIPOS", 1250.00);
        ASSERT_TRUE(ledger::abre_tablas(*l.e, {"cuenta"}).ok());
    }
    // The shared helper inserts just the code and name, so the balance is set by a second
    // statement that finds the account by its code.
    void cuenta(const char* codigo, const char* nombre, double saldo) {
        l.cuenta(QString::fromLatin1(codigo), QString::fromUtf8(nombre));
        ASSERT_TRUE(ledger::ejecuta_sql(*l.e, QStringLiteral("UPDATE cuenta SET saldo = ?1 WHERE codigo = ?2"),
                                        {core::valor(saldo), core::valor(QString::fromLatin1(codigo))})
                        .ok());
    }
    // code|name|balance of every row, in order.
    QStringList filas() {
        QStringList r;
        auto st = ledger::consulta(*l.e, QStringLiteral("SELECT codigo, nombre, saldo FROM main.repcuenta1 ORDER BY recno"), {});
        EXPECT_TRUE(st.ok());
        if (!st) return r;
        while (st.valor().paso())
            r << QStringLiteral("%1|%2|%3").arg(st.valor().texto(0), st.valor().texto(1), QString::number(st.valor().numero(2), 'f', 2));
        return r;
    }
    libro_prueba l;
};

TEST_F(cuentas, palabras_orden_y_saldo) {
    // The parameters are the filter text, order by name, and only accounts with a balance. Each
    // word of the filter must be found, in whatever order or case, and a repeated word must occur
    // as often as it is typed: "caja caja" finds CAJAS Y CAJA FUERTE but not CAJA PRINCIPAL. "With
    // balance" means not zero, so -40.00 passes.
    const struct {
        const char* nombre;
        reports::parametros_cuentas p;
        QStringList filas;
    } casos[] = {
        {"todas por código",
         {{}, false, false},
         {"1.|ACTIVO|1500.00", "1.1.01.001|CAJA PRINCIPAL|0.00", "1.1.01.002|BANCO CAJA CHICA|250.00",
          "1.1.01.003|CAJAS Y CAJA FUERTE|-40.00", "1.1.02.|Bancos nacionales|0.00", "2.1.01.001|ANTICIPOS|1250.00"}},
        {"dos palabras en otro orden y en minúsculas",
         {QStringLiteral("  caja banco "), false, false},
         {"1.1.01.002|BANCO CAJA CHICA|250.00"}},
        {"una palabra dos veces", {QStringLiteral("caja caja"), false, false}, {"1.1.01.003|CAJAS Y CAJA FUERTE|-40.00"}},
        {"dentro de palabras más largas",
         {QStringLiteral("caja"), false, false},
         {"1.1.01.001|CAJA PRINCIPAL|0.00", "1.1.01.002|BANCO CAJA CHICA|250.00", "1.1.01.003|CAJAS Y CAJA FUERTE|-40.00"}},
        {"el nombre guardado en minúsculas", {QStringLiteral("BANCOS"), false, false}, {"1.1.02.|Bancos nacionales|0.00"}},
        {"con saldo, grupos incluidos",
         {{}, false, true},
         {"1.|ACTIVO|1500.00", "1.1.01.002|BANCO CAJA CHICA|250.00", "1.1.01.003|CAJAS Y CAJA FUERTE|-40.00",
          "2.1.01.001|ANTICIPOS|1250.00"}},
        {"por nombre",
         {QStringLiteral("a"), true, true},
         {"1.|ACTIVO|1500.00", "2.1.01.001|ANTICIPOS|1250.00", "1.1.01.002|BANCO CAJA CHICA|250.00",
          "1.1.01.003|CAJAS Y CAJA FUERTE|-40.00"}},
        {"comillas en el filtro no cambian la consulta", {QStringLiteral("' OR 1=1 --"), false, false}, {}},
    };
    // The cases share one company, so each must replace the rows of the one before. The last
    // expects none after a case that left four.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto n = reports::genera_repcuenta1(*l.e, c.p);
        ASSERT_TRUE(n.ok()) << n.error().mensaje.toStdString();
        EXPECT_EQ(n.valor(), c.filas.size());
        EXPECT_EQ(filas(), c.filas);
    }
}

TEST_F(cuentas, la_ventana_imprime_los_saldos_guardados) {
    // Declared before the window, so it is destroyed after it and the window's pointer stays valid
    // throughout.
    previas_guion d;
    reports::rep_cuentas v(l.ctx);
    v.dispositivos = &d;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Plan de Cuentas"));
    EXPECT_TRUE(v.filtro->text().isEmpty());
    // Id 1 is the starting choice in the three groups: order by code, all accounts, balance column
    // shown.
    EXPECT_EQ(v.ordenado->checkedId(), 1);
    EXPECT_EQ(v.seleccion->checkedId(), 1);
    EXPECT_EQ(v.muestra->checkedId(), 1);
    QTest::keyClicks(v.filtro, QStringLiteral("caja"));
    v.grab().save(QStringLiteral("/tmp/rep_cuentas_ventana.png"));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString()
                                 << l.guion.textos().join(QLatin1Char('|')).toStdString();
    core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/rep_cuentas.png"));
    QStringList t = textos_doc(d.docs[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Reporte de Plan de Cuentas")));
    EXPECT_TRUE(t.contains(QStringLiteral("BANCO CAJA CHICA")));
    // contains compares whole texts, so this looks for a printed text equal to ACTIVO, the group
    // that the filter "caja" leaves out.
    EXPECT_FALSE(t.contains(QStringLiteral("ACTIVO")));
    EXPECT_TRUE(t.contains(QStringLiteral("250,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("-40,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Saldo")));

    // "Con Saldo" and no balance column.
    v.filtro->clear();
    // With the filter cleared, this choice alone decides the rows: ACTIVO returns with its 1500.00
    // and CAJA PRINCIPAL, at 0.00, drops out.
    v.seleccion->button(2)->click();
    v.muestra->button(2)->click();
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    // Each print adds a document, so the second one is at index 1.
    t = textos_doc(d.docs[1]);
    EXPECT_TRUE(t.contains(QStringLiteral("ACTIVO")));
    EXPECT_FALSE(t.contains(QStringLiteral("CAJA PRINCIPAL")));
    // The ACTIVO row is there, so its missing amount shows that the column was hidden, not that
    // the row was filtered out.
    EXPECT_FALSE(t.contains(QStringLiteral("1.500,00")));
    EXPECT_FALSE(t.contains(QStringLiteral("Saldo")));
    // The parameters were the call's only.
    EXPECT_FALSE(l.e->g.existe(QStringLiteral("xmuestra")));

    // Nothing passes: the message, no print.
    QTest::keyClicks(v.filtro, QStringLiteral("inexistente"));
    v.generar_boton->click();
    // Still two documents, so the third click laid out no page. The choices from the second print
    // remain set, but no account name contains the typed word, so they do not matter.
    EXPECT_EQ(d.docs.size(), 2u);
    EXPECT_TRUE(l.srv.vio(QStringLiteral("No existe información...")));
}

}  // namespace
}  // namespace prueba
