// The general ledger's rows, worked out by hand, and its window and
// shipped layout, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>

#include "core/base/importe.h"
#include "core/informe/pintor.h"
#include "ledger/sentencias.h"
#include "reports/rep_mayor.h"
#include "reports/rep_mayor_modelo.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Checks the general ledger report from its stored rows up to its printed pages. SetUp stores
// lines over four months, some held and one of zero, chosen so that the opening balance and the
// listed lines follow different rules. The row tests call genera_mayor, and lee_mayor reads
// rep_mayor1 back into fila_mayor values with amounts in céntimos. The window test prints through
// rep_mayor, works out a running balance from those same rows and compares it with the text that
// renglon finds on the page.
struct fila_mayor {
    QString fecha, numero, codigo, concepto, cuenta;
    std::int64_t monto, saldoant;
    QString aldia, hastadia, grupomes, elmes, presupu;
};

std::vector<fila_mayor> lee_mayor(banco& b) {
    std::vector<fila_mayor> r;
    auto st = ledger::consulta(*b.e,
                               QStringLiteral("SELECT fecha, numero, codigo, concepto, cuenta, monto, saldoant, aldia, "
                                              "hastadia, grupomes, elmes, presupu FROM main.rep_mayor1 ORDER BY recno"),
                               {});
    EXPECT_TRUE(st.ok());
    if (!st) return r;
    // A reference to the statement, not a copy of a row: each paso() below changes what s reads.
    const auto& s = st.valor();
    while (st.valor().paso())
        r.push_back({s.texto(0), s.texto(1), s.texto(2), s.texto(3), s.texto(4), core::a_centimos(s.numero(5)),
                     core::a_centimos(s.numero(6)), s.texto(7), s.texto(8), s.texto(9), s.texto(10), s.texto(11)});
    return r;
}

class mayor : public ::testing::Test {
protected:
    void SetUp() override {
        l.cuenta(QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
        l.cuenta(QStringLiteral("2.1.01"), QStringLiteral("PROVEEDORES"));
        linea("1.1.01", QDate(2028, 1, 10), "1", 100.00, true, "ENE1");
        linea("1.1.01", QDate(2028, 1, 20), "1", 50.00, false, "ENE2");  // held
        linea("1.1.01", QDate(2028, 3, 5), "2", 200.00, true, "MAR2");
        // Stored after MAR2 with the same date and a lower entry number, so the number has to
        // decide their order.
        linea("1.1.01", QDate(2028, 3, 5), "1", -30.00, true, "MAR1");
        // A zero amount is left out of the listing and changes no balance.
        linea("1.1.01", QDate(2028, 3, 15), "3", 0.00, true, "CERO");
        linea("1.1.01", QDate(2028, 3, 20), "4", 75.00, false, "RETENIDA");
        linea("1.1.01", QDate(2028, 3, 25), "5", 10.00, true, "MAR3");
        linea("1.1.01", QDate(2028, 4, 5), "1", -20.00, true, "ABR1");
        linea("2.1.01", QDate(2028, 2, 1), "1", -100.00, true, "FEB1");
        linea("2.1.01", QDate(2028, 3, 10), "1", -170.00, true, "MAR4");
        ASSERT_TRUE(ledger::abre_tablas(*l.e, {"libror", "libro", "cuenta"}).ok());
    }
    // Binds by parameter number, whose order (numero, fecha, codigo) differs from that of the
    // arguments, where the account comes first. presupu is built from the concept: 'P-MAR1' for
    // MAR1.
    void linea(const char* codigo, QDate fecha, const char* numero, double monto, bool actual, const char* concepto) {
        auto s = l.db().prepara(QStringLiteral("INSERT INTO libror (numero, fecha, codigo, monto, actual, concepto, presupu) "
                                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'P-' || ?6)"));
        ASSERT_TRUE(s.ok());
        s.valor().liga(1, QString::fromLatin1(numero)).liga_valor(2, core::valor(fecha)).liga(3, QString::fromLatin1(codigo));
        s.valor().liga(4, monto).liga(5, actual).liga(6, QString::fromLatin1(concepto));
        ASSERT_TRUE(s.valor().ejecuta().ok());
    }
    QStringList conceptos() {
        QStringList c;
        for (const auto& f : lee_mayor(l)) c << f.concepto;
        return c;
    }
    libro_prueba l;
};

TEST_F(mayor, marzo_con_el_saldo_de_enero) {
    // CERO and the held RETENIDA fall within March and are dropped, which leaves four of the six
    // lines.
    auto n = reports::genera_mayor(*l.e, {QDate(2028, 3, 1), QDate(2028, 3, 31), {}, {}});
    ASSERT_TRUE(n.ok()) << n.error().mensaje.toStdString();
    const auto f = lee_mayor(l);
    ASSERT_EQ(n.valor(), 4);
    ASSERT_EQ(f.size(), 4u);
    // The posted, non-zero March lines by account, date, entry number.
    EXPECT_EQ(conceptos(), (QStringList{"MAR1", "MAR2", "MAR3", "MAR4"}));
    // saldoant is the balance before the period, repeated on the account's rows rather than
    // carried forward: 100 + 50 = 150, or 15000 céntimos.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f[i].saldoant, 15000);  // January, the held line included
        EXPECT_EQ(f[i].cuenta, QStringLiteral("CAJA"));
    }
    EXPECT_EQ(f[3].saldoant, -10000);
    EXPECT_EQ(f[0].monto, -3000);
    // aldia is the day before the start; 2028 is a leap year, so 1 March gives 29 February.
    EXPECT_EQ(f[0].aldia, QStringLiteral("2028-02-29"));
    EXPECT_EQ(f[0].hastadia, QStringLiteral("2028-03-31"));
    EXPECT_EQ(f[0].grupomes, QStringLiteral("202803"));
    EXPECT_EQ(f[0].elmes, QStringLiteral("MARZO"));
    EXPECT_EQ(f[0].presupu, QStringLiteral("P-MAR1"));
}

TEST_F(mayor, casos_de_fechas_y_cuentas) {
    struct caso {
        const char* nombre;
        reports::parametros_mayor p;
        QStringList conceptos;
        QStringList meses;
        // Compared on rows of 1.1.01 and ignored where the case lists none; an empty meses is
        // likewise not checked.
        std::int64_t saldo_caja;
    };
    // In "dos meses" the opening for CAJA takes in what came before 20 March: 100 + 50 + 200 - 30
    // = 320. With no start date there is no earlier balance, so it is 0. An empty end date gives
    // no rows, unlike an empty start. The account bounds behave as text: "1.1.01" sorts after
    // "1.1." padded with spaces, so CAJA falls outside that upper bound.
    const caso casos[] = {
        {"dos meses", {QDate(2028, 3, 20), QDate(2028, 4, 10), {}, {}}, {"MAR3", "ABR1"}, {"MARZO", "ABRIL"}, 32000},
        {"sin desde", {QDate(), QDate(2028, 3, 10), {}, {}}, {"ENE1", "MAR1", "MAR2", "FEB1", "MAR4"}, {}, 0},
        {"sin hasta", {QDate(2028, 3, 1), QDate(), {}, {}}, {}, {}, 0},
        {"fechas cruzadas", {QDate(2028, 3, 31), QDate(2028, 3, 1), {}, {}}, {}, {}, 0},
        {"desde la cuenta 2", {QDate(2028, 3, 1), QDate(2028, 3, 31), QStringLiteral("2"), {}}, {"MAR4"}, {}, 0},
        {"hasta la cuenta 1.1. elegida", {QDate(2028, 3, 1), QDate(2028, 3, 31), {}, QStringLiteral("1.1.                ")},
         {}, {}, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto n = reports::genera_mayor(*l.e, c.p);
        ASSERT_TRUE(n.ok()) << n.error().mensaje.toStdString();
        EXPECT_EQ(n.valor(), c.conceptos.size());
        EXPECT_EQ(conceptos(), c.conceptos);
        const auto f = lee_mayor(l);
        QStringList meses;
        for (const auto& x : f) {
            // Keeps distinct months in the order they first appear.
            if (!meses.contains(x.elmes)) meses << x.elmes;
            if (x.codigo == QLatin1String("1.1.01")) {
                EXPECT_EQ(x.saldoant, c.saldo_caja);
            }
            // An open start has no day before it, so aldia stays empty.
            if (!c.p.desde.isValid()) {
                EXPECT_TRUE(x.aldia.isEmpty());
            }
        }
        if (!c.meses.isEmpty()) {
            EXPECT_EQ(meses, c.meses);
        }
    }
}

// The texts on one printed line of a page, left to right, found by one of them.
QStringList renglon(const core::informe::documento& d, const QString& texto) {
    // Searches the pages in order and stops at the first exact match; with no match the list is
    // empty.
    for (const auto& p : d.paginas)
        for (const auto& t : p.trazos)
            if (t.tipo == core::informe::tipo_trazo::texto && t.texto == texto) {
                // Keyed by left edge, so the texts come out in column order and last() is the
                // rightmost one.
                std::map<double, QString> por_x;
                for (const auto& u : p.trazos)
                    if (u.tipo == core::informe::tipo_trazo::texto && qAbs(u.caja.top() - t.caja.top()) < 0.01 && !u.texto.isEmpty())
                        por_x[u.caja.left()] = u.texto;
                QStringList l;
                for (const auto& [x, s] : por_x) l << s;
                return l;
            }
    return {};
}

QString impreso(std::int64_t c) {
    // Works on céntimos: -27000 gives 270 and 00, printed as -270,00, and 123456 gives 1.234,56.
    QString n = QString::number(std::llabs(c) / 100);
    for (int i = static_cast<int>(n.size()) - 3; i > 0; i -= 3) n.insert(i, QLatin1Char('.'));
    // The remainder is padded to two digits, so 5 céntimos read 0,05.
    return (c < 0 ? QStringLiteral("-") : QString()) + n + QStringLiteral(",%1").arg(std::llabs(c) % 100, 2, 10, QLatin1Char('0'));
}

TEST_F(mayor, la_ventana_imprime_el_saldo_corrido) {
    l.e->hoy_fijo = QDate(2028, 4, 15);
    previas_guion d;
    reports::rep_mayor v(l.ctx);
    v.dispositivos = &d;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Mayor Analítico"));
    EXPECT_EQ(v.rango_fechas->count(), 6);  // no "Todo"
    EXPECT_FALSE(v.mostrar->isChecked());
    // "Mes Anterior" on 15 April: the whole of March.
    v.rango_fechas->setCurrentIndex(5);
    v.elige_rango(5);
    EXPECT_EQ(v.rango1->text(), QStringLiteral("01/03/2028"));
    EXPECT_EQ(v.rango2->text(), QStringLiteral("31/03/2028"));
    v.grab().save(QStringLiteral("/tmp/rep_mayor_ventana.png"));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/rep_mayor.png"));
    const QStringList t = textos_doc(d.docs[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Desde el 01/03/2028 hasta el 31/03/2028")));
    EXPECT_TRUE(t.contains(QStringLiteral("Saldo al 29/02/2028")));
    EXPECT_TRUE(t.contains(QStringLiteral("MARZO 2028")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total Cuenta 1.1.01")));
    EXPECT_FALSE(t.contains(QStringLiteral("CERO")));
    EXPECT_FALSE(t.contains(QStringLiteral("P-MAR1")));  // no budget codes without the switch
    // The running balance of each printed row: saldoant plus the account's sums so far.
    std::map<QString, std::int64_t> corrido;
    for (const auto& f : lee_mayor(l)) {
        SCOPED_TRACE(f.concepto.toStdString());
        // try_emplace writes the opening balance at the account's first row and leaves the running
        // value alone afterwards. CAJA goes 15000, 12000, 32000, 33000; 2.1.01 goes from -10000 to
        // -27000. This relies on lee_mayor returning an account's rows in printing order.
        auto [it, nueva] = corrido.try_emplace(f.codigo, f.saldoant);
        it->second += f.monto;
        const QStringList r = renglon(d.docs[0], f.concepto);
        ASSERT_FALSE(r.isEmpty());
        // The balance has to be the rightmost text, while the amount below may stand in any column
        // of the line.
        EXPECT_EQ(r.last(), impreso(it->second));
        EXPECT_TRUE(r.contains(impreso(f.monto))) << r.join(QLatin1Char('|')).toStdString();
    }
    // Each account's last line of the month and its footer stand at the same balance.
    EXPECT_EQ(renglon(d.docs[0], QStringLiteral("Total Cuenta 1.1.01")).last(), impreso(corrido["1.1.01"]));
    EXPECT_EQ(renglon(d.docs[0], QStringLiteral("Total Cuenta 2.1.01")).last(), impreso(corrido["2.1.01"]));

    // With the switch the budget codes print.
    v.findChild<formkit::boton_si_no*>(QStringLiteral("si_no_mostrar"))->Command1->click();
    // The click went to Command1, not to mostrar, so this shows that the two are linked.
    EXPECT_TRUE(v.mostrar->isChecked());
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    EXPECT_TRUE(textos_doc(d.docs[1]).contains(QStringLiteral("P-MAR1")));
    EXPECT_TRUE(textos_doc(d.docs[1]).contains(QStringLiteral("Presupuesto")));
    v.grab().save(QStringLiteral("/tmp/rep_mayor_ventana_si.png"));

    // Dates crossed: nothing to print, and the dates stay as typed.
    v.rango1->pon_fecha(QDate(2028, 3, 31));
    v.rango2->pon_fecha(QDate(2028, 3, 1));
    v.generar_boton->click();
    // The count stays at two: an empty result shows the notice and prints no document.
    EXPECT_EQ(d.docs.size(), 2u);
    EXPECT_TRUE(l.srv.vio(QStringLiteral("No existen Movimientos...")));
    EXPECT_EQ(v.rango1->text(), QStringLiteral("31/03/2028"));
}

}  // namespace
}  // namespace prueba
