// The balance sheet's and the income statement's rows, worked out by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <map>

#include "core/base/importe.h"
#include "core/informe/pintor.h"
#include "ledger/sentencias.h"
#include "reports/rep_edo_resu.h"
#include "reports/rep_edo_si_fi.h"
#include "reports/rep_estados_modelo.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Checks the two statements in two stages: the rows that the generators leave in table p3, and the
// printed document made from them. The helpers turn p3 into rows with balances in whole cents and
// flatten them into short strings for comparison. Each generation replaces p3, so a test reads the
// rows before it runs the next one. The window tests click the generate button, take the captured
// document and hold its totals against sums computed here from p3. Credits are negative in p3, and
// the printed sheets turn the sign of some groups.
struct fila {
    QString grupos, codigo, cuenta;
    bool titulo;
    std::int64_t saldo;
    QStringList niveles, nombres;  // p3's level columns in column order
};

// p3 in its order; grupos joins the leading columns with "/".
std::vector<fila> lee_p3(banco& b, int grupos, const QStringList& niveles) {
    // The sheet has one group column and the income statement two, so grupos is also the offset of
    // the columns that follow.
    QStringList g{QStringLiteral("nivel01")};
    if (grupos == 2) g = QStringList{QStringLiteral("grupo1"), QStringLiteral("grupo2")};
    QStringList nombres;
    // All ten name columns are read for both statements, although the sheet has just nine level
    // columns.
    for (int k = 1; k <= 10; ++k) nombres << QStringLiteral("cuenta%1").arg(k, 2, 10, QLatin1Char('0'));
    const QString sql = QStringLiteral("SELECT %1, codigo, cuenta, titulo, saldo, %2, %3 FROM main.p3 ORDER BY recno")
                            .arg(g.join(QLatin1Char(',')), niveles.join(QLatin1Char(',')), nombres.join(QLatin1Char(',')));
    std::vector<fila> r;
    auto st = ledger::consulta(*b.e, sql, {});
    EXPECT_TRUE(st.ok());
    // A query that fails marks the test and gives no rows, so callers check for emptiness before
    // they index.
    if (!st) return r;
    // A reference to the statement that paso() advances, so s reads the current row.
    const auto& s = st.valor();
    while (st.valor().paso()) {
        fila f;
        QStringList gs;
        for (int i = 0; i < grupos; ++i) gs << s.texto(i);
        f.grupos = gs.join(QLatin1Char('/'));
        f.codigo = s.texto(grupos);
        f.cuenta = s.texto(grupos + 1);
        f.titulo = s.logico(grupos + 2);
        // Whole cents make the comparisons exact: 150.00 becomes 15000.
        f.saldo = core::a_centimos(s.numero(grupos + 3));
        for (int k = 0; k < niveles.size(); ++k) f.niveles << s.texto(grupos + 4 + k);
        // The names start after the level columns: at 1 + 4 + 9 = 14 for the sheet, at 2 + 4 + 10
        // = 16 for the income statement.
        for (int k = 0; k < 10; ++k) f.nombres << s.texto(grupos + 4 + static_cast<int>(niveles.size()) + k);
        r.push_back(f);
    }
    return r;
}

// Both ends are included: columnas(2, 10) gives the nine names nivel02 to nivel10.
QStringList columnas(int desde, int hasta) {
    QStringList l;
    for (int k = desde; k <= hasta; ++k) l << QStringLiteral("nivel%1").arg(k, 2, 10, QLatin1Char('0'));
    return l;
}

// In the sheet nivel01 holds the section, so its levels begin at nivel02. The income statement
// keeps its groups in columns of their own and uses all ten levels.
std::vector<fila> situacion(banco& b) { return lee_p3(b, 1, columnas(2, 10)); }
std::vector<fila> resultados(banco& b) { return lee_p3(b, 2, columnas(1, 10)); }

// (section or groups, code, balance) of every row, for a compact comparison.
QStringList vistas_de(const std::vector<fila>& filas) {
    // A title row shows its name in brackets in place of a code, as in "3 [PASIVO Y PATRIMONIO]
    // 0". The balance is in cents.
    QStringList l;
    for (const fila& f : filas)
        l << QStringLiteral("%1 %2 %3").arg(f.grupos, f.titulo ? QStringLiteral("[") + f.cuenta + QStringLiteral("]") : f.codigo).arg(f.saldo);
    return l;
}

// A small ledger with figures that can be added by hand. Up to 31/03/2028 the assets come to 150 +
// 200 + 300 = 650.00, against 400.00 of liabilities and 250.00 of equity. Income of 1000.00 less
// expenses of 600.00 leaves a profit of 400.00. Code 1.1.1 is a text prefix of 1.1.10 on purpose
// of the test data: a match by bare prefix would add the bank's lines to the cash account.
class estados : public ::testing::Test {
protected:
    void SetUp() override {
        // Written without a stored level, as an import leaves them.
        for (const auto& [codigo, nombre] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"1.", "ACTIVO"}, {"1.1.", "ACTIVO CIRCULANTE"}, {"1.1.1", "CAJA"}, {"1.1.10", "BANCO"},
                 {"1.1.2.", "INVENTARIOS"}, {"1.1.2.01", "MERCANCIA"}, {"2.", "PASIVO"}, {"2.1.", "PASIVO CIRCULANTE"},
                 {"2.1.01", "PROVEEDORES"}, {"3.", "PATRIMONIO"}, {"3.1.", "CAPITAL"}, {"3.1.01", "CAPITAL SOCIAL"},
                 {"4.", "INGRESOS"}, {"4.1.", "INGRESOS OPERACIONALES"}, {"4.1.01", "VENTAS"}, {"5.", "GASTOS"},
                 {"5.1.", "GASTOS OPERACIONALES"}, {"5.1.01", "SUELDOS"}, {"6.", "CUENTAS DE ORDEN DEUDORAS"},
                 {"6.1.01", "GARANTIAS RECIBIDAS"}, {"7.", "CUENTAS DE ORDEN ACREEDORAS"}, {"7.1.01", "GARANTIAS OTORGADAS"}})
            l.cuenta(QString::fromLatin1(codigo), QString::fromLatin1(nombre));
        l.linea(QStringLiteral("1.1.1"), QDate(2028, 3, 1), 100.00);
        l.linea(QStringLiteral("1.1.1"), QDate(2028, 3, 31), 50.00, false);  // held, on the date
        l.linea(QStringLiteral("1.1.10"), QDate(2028, 3, 10), 200.00);
        l.linea(QStringLiteral("1.1.10"), QDate(2028, 4, 1), 999.00);  // the next day
        // A line of the year before: the sheet has no starting date, so this amount counts in
        // full.
        l.linea(QStringLiteral("1.1.2.01"), QDate(2027, 12, 31), 300.00);
        l.linea(QStringLiteral("2.1.01"), QDate(2028, 3, 5), -400.00);
        l.linea(QStringLiteral("3.1.01"), QDate(2028, 1, 5), -250.00);
        l.linea(QStringLiteral("4.1.01"), QDate(2028, 3, 5), -1000.00);
        l.linea(QStringLiteral("5.1.01"), QDate(2028, 3, 6), 600.00);
        l.linea(QStringLiteral("6.1.01"), QDate(2028, 3, 7), 10.00);
        l.linea(QStringLiteral("7.1.01"), QDate(2028, 3, 7), -10.00);
        // The tables must be open before a generator runs. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(ledger::abre_tablas(*l.e, {"libror", "libro", "cuenta"}).ok());
    }
    // The prefixes go in the order of the window's account boxes; the tests vary the level. With
    // this plan the prefixes 4. and 5. bring no row to the sheet.
    reports::parametros_situacion sf(int nivel) {
        return {QDate(2028, 3, 31), {"1.", "2.", "3.", "4.", "5.", "6.", "7."}, nivel};
    }
    libro_prueba l;
};

TEST_F(estados, situacion_en_el_orden_de_sus_secciones) {
    auto r = reports::genera_situacion(*l.e, sf(3));
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    // True says that there are rows to print; an empty plan gives a success that holds false.
    ASSERT_TRUE(r.valor());
    const auto filas = situacion(l);
    // Detail 1.1.1 and 1.1.10 each take only their own lines; a held line on
    // the date counts, one of the next day does not.
    EXPECT_EQ(vistas_de(filas), (QStringList{"1 1.1.1 15000", "1 1.1.10 20000", "1 1.1.2. 30000", "2 6. 1000",
                                             "3 [PASIVO Y PATRIMONIO] 0", "3 2.1.01 -40000", "3 3.1.01 -25000",
                                             "4 7. -1000"}));
    // The level columns shifted by one: nivel02 holds the level-1 group.
    const fila& caja = filas[0];
    EXPECT_EQ(caja.cuenta, QStringLiteral("CAJA"));
    // An account fills the levels above its own: CAJA, at level 3, has two groups and then blanks.
    EXPECT_EQ(caja.niveles.mid(0, 3), (QStringList{"1.", "1.1.", ""}));
    // The names are not shifted along with the codes: cuenta01 is empty and cuenta02 names the
    // code in nivel02.
    EXPECT_EQ(caja.nombres.mid(0, 4), (QStringList{"", "ACTIVO", "ACTIVO CIRCULANTE", ""}));
    // The title row belongs to no group, so it enters no group total.
    EXPECT_TRUE(filas[4].niveles.join(QString()).isEmpty());

    // At level 2 the group 1.1. collects both detail accounts and the group below it.
    ASSERT_TRUE(reports::genera_situacion(*l.e, sf(2)).ok());
    const auto dos = situacion(l);
    ASSERT_FALSE(dos.empty());
    EXPECT_EQ(dos[0].codigo, QStringLiteral("1.1."));
    // 15000 + 20000 + 30000, the three balances that level 3 showed apart.
    EXPECT_EQ(dos[0].saldo, 65000);

    // The table c01 holds the same rows without the level columns.
    auto c01 = l.db().escalar(QStringLiteral("SELECT count(*) FROM main.c01"));
    ASSERT_TRUE(c01.ok());
    EXPECT_EQ(static_cast<size_t>(c01.valor().numero()), dos.size());
}

TEST_F(estados, un_nivel_mas_hondo_que_el_plan_deja_el_titulo_y_las_de_orden) {
    // No account of this plan is nine levels deep, so the assets, liabilities and equity give no
    // rows. The order accounts do not follow the level and remain.
    ASSERT_TRUE(reports::genera_situacion(*l.e, sf(9)).ok());
    EXPECT_EQ(vistas_de(situacion(l)), (QStringList{"2 6. 1000", "3 [PASIVO Y PATRIMONIO] 0", "4 7. -1000"}));
    // An empty date finds no line; the accounts stay with 0.00.
    auto p = sf(3);
    p.fecha = QDate();
    ASSERT_TRUE(reports::genera_situacion(*l.e, p).ok());
    for (const fila& f : situacion(l)) EXPECT_EQ(f.saldo, 0) << f.codigo.toStdString();
}

TEST_F(estados, resultados_con_segundo_grupo_de_ingresos) {
    // The first two boxes are income and the last two expenses.
    auto r = reports::genera_resultados(*l.e, {QDate(2028, 3, 31), {"4.", "6.", "5.", ""}, 3});
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    const auto filas = resultados(l);
    // Income credits negative, expenses positive; 4. then 6. as income.
    EXPECT_EQ(vistas_de(filas), (QStringList{"1/ [RESULTADO DEL EJERCICIO] 0", "1/1 4.1.01 -100000", "1/1 6.1.01 1000",
                                             "1/2 5.1.01 60000"}));
    // Unshifted: nivel01 is the level-1 group.
    EXPECT_EQ(filas[1].niveles.mid(0, 3), (QStringList{"4.", "4.1.", ""}));
    // Here codes and names line up, nivel01 with cuenta01, unlike in the sheet.
    EXPECT_EQ(filas[1].nombres.mid(0, 3), (QStringList{"INGRESOS", "INGRESOS OPERACIONALES", ""}));
    // Prefixes are text, not patterns: "_" takes nothing.
    ASSERT_TRUE(reports::genera_resultados(*l.e, {QDate(2028, 3, 31), {"_.", "", "%", ""}, 3}).ok());
    // Read as a pattern, "%" would bring in the whole plan. The empty boxes add no account either,
    // so the title is left alone.
    EXPECT_EQ(vistas_de(resultados(l)), QStringList{"1/ [RESULTADO DEL EJERCICIO] 0"});
}

// An amount as the sheet prints it: thousands point, decimal comma.
QString impreso(std::int64_t c) {
    // The sign is put on apart, because whole units lose it for small amounts: -50 cents has 0
    // units and must still give "-0,50".
    QString n = QString::number(std::llabs(c) / 100);
    // Works from the right and stops before the first digit: 1234567 gets points at 4 and then at
    // 1, giving 1.234.567, while 650 gets none.
    for (int i = static_cast<int>(n.size()) - 3; i > 0; i -= 3) n.insert(i, QLatin1Char('.'));
    return (c < 0 ? QStringLiteral("-") : QString()) + n + QStringLiteral(",%1").arg(std::llabs(c) % 100, 2, 10, QLatin1Char('0'));
}

// The text printed right after a caption; empty when the caption is not there.
QString tras(const QStringList& t, const QString& rotulo) {
    // Takes the first match and relies on the amount being the next text drawn after its caption.
    // The empty result equals no printed amount, so a missing caption fails the comparison.
    const auto i = t.indexOf(rotulo);
    return i >= 0 && i + 1 < t.size() ? t[i + 1] : QString();
}

// Every group total of the sheet against the sum of its rows, computed here
// from p3: the group code of each level column, and the total's caption.
void revisa_totales(const std::vector<fila>& filas, const QStringList& t, int primer_nivel,
                    const std::function<std::int64_t(const fila&)>& firmado) {
    std::map<QString, std::pair<QString, std::int64_t>> grupos;  // code -> (name, sum)
    for (const fila& f : filas)
        for (int k = 0; k < f.niveles.size(); ++k)
            if (!f.niveles[k].isEmpty()) {
                // A row adds to each group it names: CAJA counts in both 1. and 1.1.
                auto& g = grupos[f.niveles[k]];
                // Pairs a level column with its name. For the sheet primer_nivel is 2, so k = 0
                // (nivel02) takes nombres[1], which is cuenta02; for the income statement it is 1
                // and the indexes agree.
                g.first = f.nombres[k + primer_nivel - 1];
                g.second += firmado(f);
            }
    // With no groups the loop below would check nothing and the test would pass.
    ASSERT_FALSE(grupos.empty());
    for (const auto& [codigo, g] : grupos) {
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_EQ(tras(t, QStringLiteral("Total %1 %2").arg(codigo, g.first)), impreso(g.second));
    }
}

// Whether a text is printed bold somewhere in the document.
bool en_negrita(const core::informe::documento& d, const QString& texto) {
    // One bold occurrence on any page is enough, so a false result means that the text is bold
    // nowhere.
    for (const auto& p : d.paginas)
        for (const auto& tr : p.trazos)
            if (tr.tipo == core::informe::tipo_trazo::texto && tr.texto == texto && d.estilos[tr.estilo].negrita) return true;
    return false;
}

TEST_F(estados, la_situacion_impresa_suma_cada_seccion_y_grupo) {
    // The window takes its opening date from this fixed day, which makes the sheet the same on any
    // run.
    l.e->hoy_fijo = QDate(2028, 3, 31);
    previas_guion d;
    reports::rep_edo_si_fi v(l.ctx);
    // Documents go to d instead of a device, so this is set before the first generate.
    v.dispositivos = &d;
    v.show();
    EXPECT_EQ(v.rango2->text(), QStringLiteral("31/03/2028"));
    EXPECT_EQ(v.cuentas[6]->text(), QStringLiteral("7."));
    EXPECT_EQ(v.nivel->value(), 3);
    v.grab().save(QStringLiteral("/tmp/rep_edo_si_fi_ventana.png"));
    // A box emptied by the picker takes every account of the section's level.
    v.elige_cuenta = [](QWidget*) { return QString(); };
    // The button names count from 1 and the array from 0: cuenta6 belongs to cuentas[5].
    static_cast<QAbstractButton*>(v.boton_de(QStringLiteral("cuenta6")))->click();
    EXPECT_TRUE(v.cuentas[5]->text().isEmpty());
    // Put back by hand, so that the printed sheet matches the fixture's figures.
    v.cuentas[5]->setText(QStringLiteral("6."));
    v.generar_boton->click();
    // Fatal, since docs[0] is read next; the notices shown by the window are printed to tell why
    // no document came.
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/rep_edosifi.png"));
    const QStringList t = textos_doc(d.docs[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Reporte Estado de Situación Financiera")));
    EXPECT_TRUE(t.contains(QStringLiteral("Al 31/03/2028")));
    // Liabilities and equity printed with their sign turned.
    const auto filas = situacion(l);
    // Just section 3 is turned. The creditor order accounts of section 4 keep their negative sign.
    auto firmado = [](const fila& f) { return f.grupos == QLatin1String("3") ? -f.saldo : f.saldo; };
    std::map<QString, std::int64_t> seccion;
    for (const fila& f : filas) seccion[f.grupos] += firmado(f);
    EXPECT_EQ(tras(t, QStringLiteral("TOTAL ACTIVO")), impreso(seccion["1"]));
    EXPECT_EQ(tras(t, QStringLiteral("TOTAL PASIVO Y PATRIMONIO")), impreso(seccion["3"]));
    // A figure worked out by hand: the comparisons with p3 alone would still pass if p3 and the
    // print were wrong alike.
    EXPECT_EQ(seccion["1"], 65000);
    // Both order sections print the same caption and tras would find the first one twice, so the
    // captions are counted.
    EXPECT_EQ(t.count(QStringLiteral("TOTAL CUENTAS DE ORDEN")), 2);
    EXPECT_EQ(tras(t, QStringLiteral("PROVEEDORES")), QStringLiteral("400,00"));
    revisa_totales(filas, t, 2, firmado);
    EXPECT_TRUE(en_negrita(d.docs[0], QStringLiteral("PASIVO Y PATRIMONIO")));
    EXPECT_TRUE(en_negrita(d.docs[0], QStringLiteral("1.")));
    EXPECT_FALSE(en_negrita(d.docs[0], QStringLiteral("CAJA")));
    // The name xcta01 must not stay behind in g once the report is done.
    EXPECT_FALSE(l.e->g.existe(QStringLiteral("xcta01")));
}

TEST_F(estados, los_resultados_impresos_dan_la_utilidad) {
    l.e->hoy_fijo = QDate(2028, 3, 31);
    previas_guion d;
    reports::rep_edo_resu v(l.ctx);
    v.dispositivos = &d;
    v.show();
    QApplication::setActiveWindow(&v);
    // The focus checks below need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    EXPECT_EQ(v.cuentas[0]->text(), QStringLiteral("4."));
    EXPECT_TRUE(v.cuentas[1]->text().isEmpty());
    v.grab().save(QStringLiteral("/tmp/rep_edo_resu_ventana.png"));

    // An empty "Hasta:" is refused without a notice; the focus stays in it.
    v.rango2->clear();
    v.generar_boton->click();
    EXPECT_TRUE(d.docs.empty());
    EXPECT_TRUE(l.srv.textos.isEmpty());
    EXPECT_TRUE(v.rango2->hasFocus());
    QTest::keyClick(v.rango2, Qt::Key_Tab);
    // Lets queued focus changes run before the check that the box has kept the focus.
    QApplication::processEvents();
    EXPECT_TRUE(v.rango2->hasFocus());
    // Digits alone are typed; the box supplies the separators.
    QTest::keyClicks(v.rango2, QStringLiteral("31032028"));
    QTest::keyClick(v.rango2, Qt::Key_Tab);
    EXPECT_FALSE(v.rango2->hasFocus());

    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/rep_edoresu.png"));
    const QStringList t = textos_doc(d.docs[0]);
    const auto filas = resultados(l);
    auto firmado = [](const fila& f) { return f.grupos == QLatin1String("1/1") ? -f.saldo : f.saldo; };
    // The title row falls into gastos, where its zero changes nothing.
    std::int64_t ingresos = 0, gastos = 0, suma = 0;
    for (const fila& f : filas) {
        (f.grupos == QLatin1String("1/1") ? ingresos : gastos) += firmado(f);
        suma += f.saldo;
    }
    EXPECT_EQ(tras(t, QStringLiteral("TOTAL INGRESOS")), impreso(ingresos));
    EXPECT_EQ(tras(t, QStringLiteral("TOTAL GASTOS")), impreso(gastos));
    // Income is a credit in p3: -100000 + 60000 = -40000, so the negated sum is the profit of
    // 400.00.
    EXPECT_EQ(tras(t, QStringLiteral("Utilidad")), impreso(-suma));
    EXPECT_EQ(-suma, 40000);
    EXPECT_TRUE(en_negrita(d.docs[0], QStringLiteral("RESULTADO DEL EJERCICIO")));
    revisa_totales(filas, t, 1, firmado);

    // Expenses above income: a loss.
    v.cuentas[0]->setText(QStringLiteral("9."));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    EXPECT_EQ(tras(textos_doc(d.docs[1]), QStringLiteral("Pérdida")), impreso(-60000));
}

TEST(estados_sin_plan, no_hay_informacion) {
    libro_prueba l;
    // The tables are open but hold no accounts, which must be told apart from a failure: the
    // result is ok and holds false.
    ASSERT_TRUE(ledger::abre_tablas(*l.e, {"libror", "libro", "cuenta"}).ok());
    auto r = reports::genera_resultados(*l.e, {QDate(2028, 3, 31), {"4.", "", "5.", ""}, 3});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.valor());
    previas_guion d;
    reports::rep_edo_si_fi v(l.ctx);
    v.dispositivos = &d;
    v.generar_boton->click();
    EXPECT_TRUE(d.docs.empty());
    EXPECT_TRUE(l.srv.vio(QStringLiteral("No existe información...")));
}

}  // namespace
}  // namespace prueba
