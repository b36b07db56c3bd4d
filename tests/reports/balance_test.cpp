// The trial balance's rows, worked out by hand, and its shipped layout.
#include <gtest/gtest.h>

#include "core/base/importe.h"
#include "core/informe/pintor.h"
#include "ledger/sentencias.h"
#include "reports/llamada.h"
#include "reports/rep_balance_modelo.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Amounts are in cents, so they compare exactly. niveles and nombres hold ten group codes and
// their names, with the same index for the same group.
struct fila_p5 {
    QString codigo, cuenta;
    std::int64_t anterior, sdebe, shaber, saldo;
    QStringList niveles, nombres;
};

std::vector<fila_p5> lee_p5(banco& b) {
    std::vector<fila_p5> r;
    QString sql = QStringLiteral("SELECT codigo, cuenta, anterior, sdebe, shaber, saldo");
    // Adds nivel01 to nivel10 and then cuenta01 to cuenta10, the number padded to two digits. This
    // order fixes the positions read below: 0 to 5 for the plain columns, 6 to 15 for the codes,
    // 16 to 25 for the names.
    for (const char* p : {"nivel", "cuenta"})
        for (int k = 1; k <= 10; ++k) sql += QStringLiteral(", %1%2").arg(QLatin1String(p)).arg(k, 2, 10, QLatin1Char('0'));
    auto st = ledger::consulta(*b.e, sql + QStringLiteral(" FROM main.p5 ORDER BY recno"), {});
    EXPECT_TRUE(st.ok());
    if (!st) return r;
    while (st.valor().paso()) {
        const auto& s = st.valor();
        fila_p5 f{s.texto(0), s.texto(1), core::a_centimos(s.numero(2)), core::a_centimos(s.numero(3)),
                  core::a_centimos(s.numero(4)), core::a_centimos(s.numero(5)), {}, {}};
        for (int k = 0; k < 10; ++k) f.niveles << s.texto(6 + k);
        for (int k = 0; k < 10; ++k) f.nombres << s.texto(16 + k);
        r.push_back(f);
    }
    return r;
}

// The test framework builds a new fixture for each test, so a line added in one test is not seen
// by the next.
class balance : public ::testing::Test {
protected:
    void SetUp() override {
        l.cuenta(QStringLiteral("1."), QStringLiteral("ACTIVO"));
        l.cuenta(QStringLiteral("1.1."), QStringLiteral("ACTIVO CIRCULANTE"));
        l.cuenta(QStringLiteral("1.1.01."), QStringLiteral("DISPONIBLE"));
        l.cuenta(QStringLiteral("1.1.01.001"), QStringLiteral("CAJA"));
        // No account is written for 2.1. or 2.1.01., which is why those two groups have empty
        // names in the rows checked below.
        l.cuenta(QStringLiteral("2."), QStringLiteral("PASIVO"));
        l.cuenta(QStringLiteral("2.1.01.001"), QStringLiteral("PROVEEDORES"));
        l.cuenta(QStringLiteral("4.1.01.001"), QStringLiteral("VENTAS"));
        // Held, not posted: counts before the month only.
        l.linea(QStringLiteral("1.1.01.001"), QDate(2028, 2, 10), 1000.00, false);
        l.linea(QStringLiteral("1.1.01.001"), QDate(2028, 3, 3), 500.00);
        l.linea(QStringLiteral("1.1.01.001"), QDate(2028, 3, 20), 100.00);  // after the date
        l.linea(QStringLiteral("2.1.01.001"), QDate(2028, 3, 3), -500.00);
        // The only line of this account is zero, and the report gives no row for it.
        l.linea(QStringLiteral("4.1.01.001"), QDate(2028, 3, 5), 0.00);
        // No row comes out for this one either, so four accounts with lines make two rows.
        l.linea(QStringLiteral("3.1.01.001"), QDate(2028, 2, 5), 75.00);  // February only
        ASSERT_TRUE(ledger::abre_tablas(*l.e, {"libror", "libro", "cuenta"}).ok());
    }
    libro_prueba l;
};

TEST_F(balance, filas_a_mano) {
    // The month runs from 1 March to the given date, the 15th. The two empty fields leave the
    // account codes unrestricted.
    auto n = reports::genera_p5(*l.e, {QDate(2028, 3, 15), {}, {}});
    ASSERT_TRUE(n.ok()) << n.error().mensaje.toStdString();
    EXPECT_EQ(n.valor(), 2);
    const auto filas = lee_p5(l);
    ASSERT_EQ(filas.size(), 2u);
    const fila_p5& caja = filas[0];
    EXPECT_EQ(caja.codigo, QStringLiteral("1.1.01.001"));
    EXPECT_EQ(caja.cuenta, QStringLiteral("CAJA"));
    // The 1000.00 of 10 February is the earlier balance and the 500.00 of 3 March the debit, which
    // makes 1500.00. The 100.00 of 20 March is past the date and is left out.
    EXPECT_EQ(caja.anterior, 100000);
    EXPECT_EQ(caja.sdebe, 50000);
    EXPECT_EQ(caja.shaber, 0);
    EXPECT_EQ(caja.saldo, 150000);
    EXPECT_EQ(caja.niveles.mid(0, 4), (QStringList{"1.", "1.1.", "1.1.01.", ""}));
    EXPECT_EQ(caja.nombres.mid(0, 4), (QStringList{"ACTIVO", "ACTIVO CIRCULANTE", "DISPONIBLE", ""}));
    for (int k = 3; k < 10; ++k) EXPECT_TRUE(caja.niveles[k].isEmpty());
    const fila_p5& prov = filas[1];
    EXPECT_EQ(prov.codigo, QStringLiteral("2.1.01.001"));
    EXPECT_EQ(prov.anterior, 0);
    EXPECT_EQ(prov.sdebe, 0);
    // Credits keep their minus sign, so the balance is a plain sum: 0 + 0 - 500.00.
    EXPECT_EQ(prov.shaber, -50000);
    EXPECT_EQ(prov.saldo, -50000);
    // A group missing from the chart has an empty name.
    EXPECT_EQ(prov.niveles.mid(0, 3), (QStringList{"2.", "2.1.", "2.1.01."}));
    EXPECT_EQ(prov.nombres.mid(0, 3), (QStringList{"PASIVO", "", ""}));
}

TEST_F(balance, sin_fecha_o_fuera_del_rango_no_hay_filas) {
    // A null date is not an error: the call succeeds with zero rows.
    auto sin_fecha = reports::genera_p5(*l.e, {QDate(), {}, {}});
    ASSERT_TRUE(sin_fecha.ok());
    EXPECT_EQ(sin_fecha.valor(), 0);
    // "2" onwards in text order: 10.1.01 sorts before it.
    l.linea(QStringLiteral("10.1.01"), QDate(2028, 3, 4), 10.00);
    auto desde2 = reports::genera_p5(*l.e, {QDate(2028, 3, 15), QStringLiteral("2"), {}});
    ASSERT_TRUE(desde2.ok());
    ASSERT_EQ(desde2.valor(), 1);
    EXPECT_EQ(lee_p5(l)[0].codigo, QStringLiteral("2.1.01.001"));
    auto ninguna = reports::genera_p5(*l.e, {QDate(2028, 3, 15), QStringLiteral("5"), {}});
    ASSERT_TRUE(ninguna.ok());
    EXPECT_EQ(ninguna.valor(), 0);
    // The call before left one row in p5, so an empty table shows that a run with no results also
    // clears the old rows.
    EXPECT_TRUE(lee_p5(l).empty());
}

TEST_F(balance, el_formato_entregado_suma_por_grupos) {
    // The rows must be in p5 before printing, because the call below names that table and passes
    // the dates as parameters.
    ASSERT_TRUE(reports::genera_p5(*l.e, {QDate(2028, 3, 15), {}, {}}).ok());
    previas_guion d;
    reports::llamada_reporte ll{QStringLiteral("Reporte Balance de Comprobación"), QStringLiteral("rep_balance"),
                                QStringLiteral("p5"),
                                {{QStringLiteral("xrango1"), core::valor(QDate(2028, 3, 1))},
                                 {QStringLiteral("xrango2"), core::valor(QDate(2028, 3, 15))}},
                                false};
    reports::imprime(*l.e, ll, &d);
    // Stops here if nothing was laid out, since docs[0] is read next. The collected messages are
    // shown to help find the cause.
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString()
                                 << l.guion.textos().join(QLatin1Char('|')).toStdString();
    // A picture for looking at by eye; the result of save is not checked, so a failed write does
    // not fail the test.
    core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/rep_balance.png"));
    const QStringList t = textos_doc(d.docs[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Desde el 01/03/2028 hasta el 15/03/2028")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total 1.1.01. DISPONIBLE")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total 1. ACTIVO")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total 2. PASIVO")));
    // Printed numbers take the decimal comma.
    EXPECT_EQ(t.count(QStringLiteral("1.500,00")), 4);  // the row and its three groups
    EXPECT_TRUE(t.contains(QStringLiteral("-500,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Totales Generales")));
    // Blank levels print nothing.
    EXPECT_FALSE(t.contains(QStringLiteral("Total  ")));
    // The parameters were the call's only.
    EXPECT_FALSE(l.e->g.existe(QStringLiteral("xrango1")));
}

}  // namespace
}  // namespace prueba
