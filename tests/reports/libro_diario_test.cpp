// The journal's rows worked out by hand, and its window and shipped layout
// driven as a user would.
#include <gtest/gtest.h>

#include <map>

#include "core/base/importe.h"
#include "core/informe/pintor.h"
#include "ledger/sentencias.h"
#include "reports/llamada.h"
#include "reports/rep_libro_diario.h"
#include "reports/rep_libro_diario_modelo.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

using reports::seleccion_asientos;

// Checks the journal report from its stored rows to its printed pages. SetUp writes headers and
// lines straight into the tables, with a few odd entries among them, and then opens libror, libro
// and cuenta. The row tests call genera_libro_diario and read p1 and p2 back in recno order. The
// window test clicks through rep_libro_diario, collects the documents in a previas_guion and works
// out the expected totals from p2. The last test prints the layout directly over rows already
// generated.
class diario : public ::testing::Test {
protected:
    void SetUp() override {
        l.cuenta(QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
        l.cuenta(QStringLiteral("2.1.01"), QStringLiteral("PROVEEDORES"));
        // The stored totals carry credits under debitos; the layout must not trust them.
        asiento("10", QDate(2028, 3, 1), "COMPRA", true);
        // Account 2.1.01 goes in ahead of 1.1.01, so sorting by account code would break the
        // stored order that e10 expects.
        linea("10", QDate(2028, 3, 1), "2.1.01", -100.00, "PAGO");  // stored first
        linea("10", QDate(2028, 3, 1), "1.1.01", 60.00, "EFECTIVO");
        linea("10", QDate(2028, 3, 1), "1.1.01", 40.00, "CHEQUE");
        asiento("11", QDate(2028, 3, 1), "RETENIDO", false);
        // Code 9.9.99 has no row in cuenta: the line must still come out, with an empty account
        // name.
        linea("11", QDate(2028, 3, 1), "9.9.99", 25.50, "SIN CUENTA");
        linea("11", QDate(2028, 3, 1), "1.1.01", -25.50, "SALIDA");
        asiento("12", QDate(2028, 2, 15), "VACIO", true);
        asiento("13", QDate(2025, 12, 31), "VIEJO", true);
        linea("13", QDate(2025, 12, 31), "1.1.01", 5.00, "ANTIGUO");
        linea("13", QDate(2025, 12, 31), "2.1.01", -5.00, "ANTIGUO2");
        linea("99", QDate(2028, 3, 1), "1.1.01", 1.00, "HUERFANA");  // no header
        ASSERT_TRUE(ledger::abre_tablas(*l.e, {"libror", "libro", "cuenta"}).ok());
    }
    // Stores a header whose reference comes from its number ('REF-10' for entry 10), so that it
    // can be told from a line's reference.
    void asiento(const char* numero, QDate fecha, const char* nombre, bool actual) {
        ASSERT_TRUE(ledger::ejecuta_sql(*l.e,
                                        QStringLiteral("INSERT INTO libro (numero, fecha, nombre, referencia, actual, debitos, "
                                                       "creditos) VALUES (?1, ?2, ?3, 'REF-' || ?1, ?4, -1, 1)"),
                                        {core::valor(numero), core::valor(fecha), core::valor(nombre), core::valor(actual)})
                        .ok());
    }
    // Stores a line with reference and budget code built from the concept, such as 'L-PAGO' and
    // 'P-PAGO'. The line's own actual is fixed at 1, even under the held entry 11, so the
    // selection has to follow the header's flag.
    void linea(const char* numero, QDate fecha, const char* codigo, double monto, const char* concepto) {
        ASSERT_TRUE(ledger::ejecuta_sql(*l.e,
                                        QStringLiteral("INSERT INTO libror (numero, fecha, codigo, monto, concepto, referencia, "
                                                       "presupu, actual) VALUES (?1, ?2, ?3, ?4, ?5, 'L-' || ?5, 'P-' || ?5, 1)"),
                                        {core::valor(numero), core::valor(fecha), core::valor(codigo), core::valor(monto),
                                         core::valor(concepto)})
                        .ok());
    }
    // numero|fecha|concepto|cuenta per row of a table, in order.
    QStringList filas(const char* tabla, bool con_cuenta = true) {
        // The table name goes in through arg() because SQL parameters stand for values, not
        // identifiers. With con_cuenta false an empty literal keeps the column count at four.
        QStringList r;
        auto st = ledger::consulta(*l.e,
                                   QStringLiteral("SELECT numero, fecha, concepto, %1 FROM main.%2 ORDER BY recno")
                                       .arg(con_cuenta ? QStringLiteral("cuenta") : QStringLiteral("''"), QLatin1String(tabla)),
                                   {});
        EXPECT_TRUE(st.ok());
        if (!st) return r;
        while (st.valor().paso())
            r << QStringList{st.valor().texto(0), st.valor().texto(1), st.valor().texto(2), st.valor().texto(3)}.join(QLatin1Char('|'));
        return r;
    }
    libro_prueba l;
};

const QStringList e10 = {"10|2028-03-01|PAGO|PROVEEDORES", "10|2028-03-01|EFECTIVO|CAJA", "10|2028-03-01|CHEQUE|CAJA"};
const QStringList e11 = {"11|2028-03-01|SIN CUENTA|", "11|2028-03-01|SALIDA|CAJA"};
// Number and date come from the header; concept and account are empty because there is no line to
// supply them.
const QStringList e12 = {"12|2028-02-15||"};
const QStringList e13 = {"13|2025-12-31|ANTIGUO|CAJA", "13|2025-12-31|ANTIGUO2|PROVEEDORES"};

// An empty QDate leaves that side of the range open, and both bounds are inclusive: 15 February to
// 15 February still finds entry 12. Rows run by date and then by number, so entry 13 of 2025 leads
// although its header was stored last. Crossed dates succeed with zero rows.
TEST_F(diario, filas_por_fechas_y_estado) {
    const struct {
        const char* nombre;
        reports::parametros_diario p;
        QStringList filas;
    } casos[] = {
        {"todo, todos", {{}, {}, seleccion_asientos::todos}, e13 + e12 + e10 + e11},
        {"todo, actuales", {{}, {}, seleccion_asientos::actuales}, e13 + e12 + e10},
        {"diferidos", {QDate(2028, 1, 1), QDate(2028, 12, 31), seleccion_asientos::diferidos}, e11},
        {"sin desde", {{}, QDate(2028, 2, 28), seleccion_asientos::todos}, e13 + e12},
        {"sin hasta", {QDate(2028, 3, 1), {}, seleccion_asientos::todos}, e10 + e11},
        {"un día", {QDate(2028, 2, 15), QDate(2028, 2, 15), seleccion_asientos::actuales}, e12},
        {"fechas cruzadas", {QDate(2028, 3, 31), QDate(2028, 1, 1), seleccion_asientos::todos}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto n = reports::genera_libro_diario(*l.e, c.p);
        ASSERT_TRUE(n.ok()) << n.error().mensaje.toStdString();
        EXPECT_EQ(n.valor(), c.filas.size());
        EXPECT_EQ(filas("p2"), c.filas);
        // p1 is p2 without the names, and each run replaces it.
        EXPECT_EQ(filas("p1", false).size(), c.filas.size());
    }
}

// Where header and line share a column name, the plain name holds the header's value and the _r
// suffix the line's. The row read is the first by recno, entry 10 with its line PAGO.
TEST_F(diario, cabecera_y_linea_conservan_sus_columnas) {
    ASSERT_TRUE(reports::genera_libro_diario(*l.e, {QDate(2028, 3, 1), QDate(2028, 3, 1), seleccion_asientos::todos}).ok());
    auto st = ledger::consulta(*l.e,
                               QStringLiteral("SELECT referencia, referencia_r, actual, actual_r, numero_r, fecha_r, nombre, "
                                              "presupu, debitos FROM main.p2 ORDER BY recno LIMIT 1"),
                               {});
    ASSERT_TRUE(st.ok()) << st.error().mensaje.toStdString();
    ASSERT_TRUE(st.valor().paso());
    const auto& s = st.valor();
    EXPECT_EQ(s.texto(0), QStringLiteral("REF-10"));
    EXPECT_EQ(s.texto(1), QStringLiteral("L-PAGO"));
    EXPECT_EQ(s.numero(2), 1);
    EXPECT_EQ(s.numero(3), 1);
    EXPECT_EQ(s.texto(4), QStringLiteral("10"));
    EXPECT_EQ(s.texto(5), QStringLiteral("2028-03-01"));
    EXPECT_EQ(s.texto(6), QStringLiteral("COMPRA"));
    EXPECT_EQ(s.texto(7), QStringLiteral("P-PAGO"));
    // The header's stored -1 passes through unchanged, so an entry's total has to come from adding
    // up monto.
    EXPECT_EQ(s.numero(8), -1);
}

// The texts on the printed line that holds a text, left to right.
QStringList renglon(const core::informe::documento& d, const QString& texto) {
    // Returns from the first exact match in page order, or an empty list without one. Texts count
    // as one line when the tops of their boxes differ by less than 0.01.
    for (const auto& p : d.paginas)
        for (const auto& t : p.trazos)
            if (t.tipo == core::informe::tipo_trazo::texto && t.texto == texto) {
                // The map sorts by left edge, so the order in which the strokes were stored
                // doesn't matter.
                std::map<double, QString> por_x;
                for (const auto& u : p.trazos)
                    if (u.tipo == core::informe::tipo_trazo::texto && qAbs(u.caja.top() - t.caja.top()) < 0.01 && !u.texto.isEmpty())
                        por_x[u.caja.left()] = u.texto;
                QStringList r;
                for (const auto& [x, s] : por_x) r << s;
                return r;
            }
    return {};
}

// Writes céntimos the way the layout prints them, with a point between thousands and a decimal
// comma: 1234567 becomes 12.345,67.
QString impreso(std::int64_t c) {
    QString n = QString::number(std::llabs(c) / 100);
    // Points go in from the right, and stopping at i > 0 keeps one from leading the number: 100
    // starts at i = 0 and gets none.
    for (int i = static_cast<int>(n.size()) - 3; i > 0; i -= 3) n.insert(i, QLatin1Char('.'));
    // The sign is added apart from the digits, so -5 gives -0,05 even though its whole part is
    // zero.
    return (c < 0 ? QStringLiteral("-") : QString()) + n + QStringLiteral(",%1").arg(std::llabs(c) % 100, 2, 10, QLatin1Char('0'));
}

TEST_F(diario, la_ventana_imprime_cada_asiento_con_sus_totales) {
    // Must be set before the window is built, as its date boxes start at today.
    l.e->hoy_fijo = QDate(2028, 3, 15);
    previas_guion d;
    reports::rep_libro_diario v(l.ctx);
    v.dispositivos = &d;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Libro Diario"));
    EXPECT_EQ(v.rango1->text(), QStringLiteral("15/03/2028"));
    EXPECT_EQ(v.seleccion->checkedId(), 1);
    EXPECT_FALSE(v.mostrar->isChecked());
    // "Todo", the last quick range, empties both boxes.
    const int todo = v.rango_fechas->count() - 1;
    EXPECT_EQ(v.rango_fechas->itemText(todo), QStringLiteral("Todo"));
    v.rango_fechas->setCurrentIndex(todo);
    v.elige_rango(todo);
    EXPECT_TRUE(v.rango1->text().trimmed().remove(QLatin1Char('/')).isEmpty());
    v.seleccion->button(3)->click();
    v.grab().save(QStringLiteral("/tmp/rep_libro_diario_ventana.png"));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString()
                                 << l.guion.textos().join(QLatin1Char('|')).toStdString();
    core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/rep_libro_diario.png"));
    const QStringList t = textos_doc(d.docs[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Reporte Libro Diario")));
    EXPECT_TRUE(t.contains(QStringLiteral("Asiento 12")));  // the header alone
    EXPECT_TRUE(t.contains(QStringLiteral("Diferido")));
    EXPECT_FALSE(t.contains(QStringLiteral("HUERFANA")));
    EXPECT_FALSE(t.contains(QStringLiteral("P-PAGO")));
    EXPECT_EQ(renglon(d.docs[0], QStringLiteral("Asiento 11")).last(), QStringLiteral("Diferido"));
    EXPECT_FALSE(renglon(d.docs[0], QStringLiteral("Asiento 10")).contains(QStringLiteral("Diferido")));
    // Each entry's totals are the sums of its positive and negative lines.
    std::map<QString, std::pair<std::int64_t, std::int64_t>> sumas;
    std::int64_t debe = 0, haber = 0;
    auto st = ledger::consulta(*l.e, QStringLiteral("SELECT numero, monto FROM main.p2"), {});
    ASSERT_TRUE(st.ok());
    while (st.valor().paso()) {
        // Sums run in whole céntimos (25.50 is 2550), which allows exact comparison.
        const std::int64_t m = core::a_centimos(st.valor().numero(1));
        auto& s = sumas[st.valor().texto(0)];
        (m > 0 ? s.first : s.second) += m > 0 ? m : -m;
        (m > 0 ? debe : haber) += m > 0 ? m : -m;
    }
    // Entries 10, 11 and 13 have 10000, 2550 and 500 on either side. Entry 12 has zero on both, so
    // the amount checks are skipped and just its total line has to exist.
    for (const auto& [numero, s] : sumas) {
        SCOPED_TRACE(numero.toStdString());
        const QStringList r = renglon(d.docs[0], QStringLiteral("Total Asiento ") + numero);
        ASSERT_FALSE(r.isEmpty());
        if (s.first) EXPECT_TRUE(r.contains(impreso(s.first))) << r.join(QLatin1Char('|')).toStdString();
        if (s.second) EXPECT_EQ(r.last(), impreso(s.second)) << r.join(QLatin1Char('|')).toStdString();
    }
    const QStringList total = renglon(d.docs[0], QStringLiteral("Totales Generales"));
    ASSERT_GE(total.size(), 3);
    // Debits stand next to last and credits last; both come to 10000 + 2550 + 500 = 13050, printed
    // as 130,50.
    EXPECT_EQ(total[total.size() - 2], impreso(debe));
    EXPECT_EQ(total.last(), impreso(haber));

    // With the switch the budget codes print; "Diferidos" keeps the held entry only.
    v.findChild<formkit::boton_si_no*>(QStringLiteral("si_no_mostrar"))->Command1->click();
    v.seleccion->button(2)->click();
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    EXPECT_TRUE(textos_doc(d.docs[1]).contains(QStringLiteral("P-SALIDA")));
    EXPECT_FALSE(textos_doc(d.docs[1]).contains(QStringLiteral("PAGO")));
    v.grab().save(QStringLiteral("/tmp/rep_libro_diario_ventana_si.png"));

    // Dates crossed: nothing, and the dates stay as typed.
    v.rango1->pon_fecha(QDate(2028, 3, 31));
    v.rango2->pon_fecha(QDate(2028, 3, 1));
    v.generar_boton->click();
    EXPECT_EQ(d.docs.size(), 2u);
    EXPECT_TRUE(l.srv.vio(QStringLiteral("No existe información...")));
    EXPECT_EQ(v.rango1->text(), QStringLiteral("31/03/2028"));
}

TEST_F(diario, el_formato_imprime_sin_las_variables_de_la_ventana) {
    // The rows have to be in p2 first, because the call below prints from that table.
    ASSERT_TRUE(reports::genera_libro_diario(*l.e, {{}, {}, seleccion_asientos::todos}).ok());
    previas_guion d;
    // Built by hand with xfiltro as its sole variable, so the layout has to manage without
    // whatever else the window passes.
    reports::llamada_reporte ll{QStringLiteral("Reporte de Asientos"), QStringLiteral("rep_libro_diario"), QStringLiteral("p2"),
                                {{QStringLiteral("xfiltro"), core::valor(0)}}, false};
    reports::imprime(*l.e, ll, &d);
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString()
                                 << l.guion.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos_doc(d.docs[0]).contains(QStringLiteral("Total Asiento 10")));
}

}  // namespace
}  // namespace prueba
