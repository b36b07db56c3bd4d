// The VAT report windows driven as a user would: the date boxes and their
// checks, the summary switch and its layout, the voucher box with its pick
// window, the hub's entries, and each window as a user meets it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "formkit/buscar/busca.h"
#include "reports/rep_iva.h"
#include "reports/reportes.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/reports/apoyo_iva.h"

namespace prueba {
namespace {

using reports::libro_iva;

// Drives the VAT report windows through their boxes, buttons and focus, and reads the documents
// they would print. The fixture loads the shared VAT ledger and fixes today's date, so ranges such
// as last month are known beforehand. A test activates its window, sets the dates or the voucher,
// clicks generate and then checks either the captured document or the notice that took its place.
// Documents pile up in one list, so the index of a document tells which run made it. The closing
// tests open the same windows from the hub and check their controls.
class ventanas_iva : public ::testing::Test {
protected:
    void SetUp() override {
        l.carga();
        // Today falls in March 2026, which makes the previous month the February that the ledger
        // has entries for.
        l.e->hoy_fijo = QDate(2026, 3, 10);
    }
    // Sends the output to d before the window is shown, then waits until it is active, since the
    // focus checks depend on that. The check is not fatal, so a test goes on even when activation
    // fails.
    template <class V>
    void activa(V& v) {
        v.dispositivos = &d;
        v.show();
        v.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // An index past the end gives an empty list, so a check for some text fails instead of reading
    // outside docs.
    QStringList textos(size_t i) { return i < d.docs.size() ? textos_doc(d.docs[i]) : QStringList(); }

    libro_iva_prueba l;
    // The windows keep a pointer to this member. They are locals of the test body, so they are
    // gone before it is.
    previas_guion d;
};

TEST_F(ventanas_iva, libro_de_compras_fechas_cruzadas_y_resumen) {
    reports::rep_libro_iva v(l.ctx, libro_iva::compras);
    activa(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Reporte Libro de Compras"));
    EXPECT_EQ(v.rango1->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(v.rango2->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(v.rango_fechas->currentText(), QStringLiteral("Hoy"));
    // The summary switch exists in the purchase and sales books; the VAT summary window leaves
    // this pointer null.
    ASSERT_TRUE(v.check1);
    EXPECT_FALSE(v.check1->isChecked());
    v.grab().save(QStringLiteral("/tmp/rep_libro_compras_ventana.png"));
    // "Mes Anterior", then typed the other way round: the same February.
    v.elige_rango(5);
    EXPECT_EQ(v.rango1->text(), QStringLiteral("01/02/2026"));
    v.rango1->pon_fecha(QDate(2026, 2, 28));
    v.rango2->pon_fecha(QDate(2026, 2, 1));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos(0).contains(QStringLiteral("Reporte Libro de Compras")));
    // The heading shows the dates in order although the boxes hold them reversed, so the swap
    // reaches the printed text as well as the rows.
    EXPECT_TRUE(textos(0).contains(QStringLiteral("Fecha de la Factura desde el 01/02/2026 hasta el 28/02/2026")));
    EXPECT_TRUE(textos(0).contains(QStringLiteral("PROVEEDOR UNO")));
    // The switch on: the summary layout, the same rows.
    QTest::mouseClick(v.findChild<QWidget*>(QStringLiteral("si_no_check1"))->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(v.check1->isChecked());
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    EXPECT_TRUE(textos(1).contains(QStringLiteral("A  Ordinario")));
    EXPECT_TRUE(textos(1).contains(QStringLiteral("1.000,00")));
    // The summary groups the invoices, so a supplier's name shows that the detailed layout was
    // used.
    EXPECT_FALSE(textos(1).contains(QStringLiteral("PROVEEDOR UNO")));
    // The registry's layout for RLC1 wins over the default.
    ASSERT_TRUE(l.e->datos.abrir(QStringLiteral("elrepo")));
    // The switch is still on, so the supplier's name on the third document can come just from the
    // layout named in this row. It also shows that the registry is read again for a new print.
    ASSERT_TRUE(l.db().ejecuta(QStringLiteral("UPDATE elrepo SET reporte = 'rep_libro_compras' WHERE modulo = 'RLC1'")).ok());
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 3u);
    EXPECT_TRUE(textos(2).contains(QStringLiteral("PROVEEDOR UNO")));
    EXPECT_TRUE(v.isVisible());
}

// The messages with the time they stay: the box checks close by themselves.
struct con_segundos : ventanas_guion {
    // Notes the text with its seconds and passes the call on, so the base class still records it
    // for vio().
    bool mensaje(const QString& texto, double s) override {
        segundos << QStringLiteral("%1 %2").arg(texto).arg(s);
        return ventanas_guion::mensaje(texto, s);
    }
    QStringList segundos;
};

TEST_F(ventanas_iva, fechas_vacias_y_sin_informacion) {
    con_segundos srv;
    // A context of its own, because the fixture's would send the notices to l.srv and not to the
    // recorder.
    shell::contexto ctx{*l.e, srv, {}, 0};
    reports::rep_libro_iva v(ctx, libro_iva::ventas);
    activa(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Reporte Libro de Ventas"));
    // Leaving an empty box: the notice, and the focus back in the box.
    v.rango1->setFocus();
    v.rango1->clear();
    QTest::keyClick(v.rango1, Qt::Key_Tab);
    // Polls instead of checking at once, since the notice and the return of the focus may come
    // after the key event has been handled.
    QTRY_VERIFY(srv.vio(QStringLiteral("La fecha no puede estar vacia...")));
    EXPECT_EQ(srv.segundos, QStringList{QStringLiteral("La fecha no puede estar vacia... 1")});
    QTRY_VERIFY(v.rango1->hasFocus());
    // "Todo" empties both; generating then says the dates are not valid.
    v.elige_rango(6);
    EXPECT_TRUE(v.rango1->vacia() && v.rango2->vacia());
    // Cleared so that the exact comparison below sees the notice of this run alone. The list in
    // segundos is not cleared.
    srv.textos.clear();
    v.generar_boton->click();
    EXPECT_TRUE(d.docs.empty());
    EXPECT_EQ(srv.textos, QStringList{QStringLiteral("El Valor de las fechas es invalido...")});
    // A range with nothing in it.
    v.rango1->pon_fecha(QDate(2030, 1, 1));
    v.rango2->pon_fecha(QDate(2030, 1, 31));
    v.generar_boton->click();
    EXPECT_TRUE(d.docs.empty());
    EXPECT_TRUE(srv.vio(QStringLiteral("No hay información en las fechas indicadas...")));
    // The run's notices stay until closed.
    EXPECT_EQ(srv.segundos.mid(1), (QStringList{QStringLiteral("El Valor de las fechas es invalido... 0"),
                                                QStringLiteral("No hay información en las fechas indicadas... 0")}));
    // February by entry date.
    v.rango1->pon_fecha(QDate(2026, 2, 1));
    v.rango2->pon_fecha(QDate(2026, 2, 28));
    v.generar_boton->click();
    // Still the first document: the two runs before it ended in a notice and printed nothing.
    ASSERT_EQ(d.docs.size(), 1u);
    EXPECT_TRUE(textos(0).contains(QStringLiteral("Asientos desde el 01/02/2026 hasta el 28/02/2026")));
    EXPECT_TRUE(textos(0).contains(QStringLiteral("CLIENTE TRES")));
}

TEST_F(ventanas_iva, resumen_del_iva) {
    reports::rep_libro_iva v(l.ctx, libro_iva::resumen);
    activa(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Resumen del I.V.A."));
    EXPECT_EQ(v.check1, nullptr);
    v.grab().save(QStringLiteral("/tmp/rep_resu_iva_ventana.png"));
    v.rango1->pon_fecha(QDate(2026, 2, 1));
    v.rango2->pon_fecha(QDate(2026, 2, 28));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos(0).contains(QStringLiteral("Reporte Resumen I.V.A.")));
    // The tax due for February: 198,00 on sales less 160,00 on purchases.
    EXPECT_TRUE(textos(0).contains(QStringLiteral("38,00")));
}

TEST_F(ventanas_iva, comprobante_con_su_ventana_de_busqueda) {
    reports::rep_retencion v(l.ctx);
    activa(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Reporte de Retenciones"));
    EXPECT_TRUE(v.compro->text().isEmpty());
    // Ten characters, the length of a full voucher number such as 0000000012.
    EXPECT_EQ(v.compro->maxLength(), 10);
    v.grab().save(QStringLiteral("/tmp/rep_retencion_ventana.png"));
    // An empty box may be left: the notice, then the focus on the magnifier.
    v.compro->setFocus();
    QTest::keyClick(v.compro, Qt::Key_Tab);
    QTRY_VERIFY(l.srv.vio(QStringLiteral("Debe indicar el Comprobante de Retención a imprimir...")));
    // Unlike the date boxes, this one does not take the focus back, so the user can reach the
    // search button with the box empty.
    QTRY_VERIFY(v.buscar->hasFocus());
    l.srv.textos.clear();
    v.generar_boton->click();
    EXPECT_EQ(l.srv.textos, QStringList{QStringLiteral("El Valor de las fechas es invalido...")});
    // The pick fills the box and gives it the focus.
    v.elige_comprobante = [](QWidget*) { return QStringLiteral("0000000012"); };
    v.buscar->click();
    EXPECT_EQ(v.compro->text(), QStringLiteral("0000000012"));
    QTRY_VERIFY(v.compro->hasFocus());
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    // Two invoices carry this number, and both go on the same page.
    EXPECT_EQ(d.docs[0].paginas.size(), 1u);
    EXPECT_TRUE(textos(0).contains(QStringLiteral("Reporte Retención I.V.A.")));
    // A shorter number: each voucher on its own page.
    v.compro->setText(QStringLiteral("000000001"));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    // The text is matched as the beginning of a number, so it takes 0000000012 and 0000000013.
    EXPECT_EQ(d.docs[1].paginas.size(), 2u);
    // Closing the pick without a choice empties the box.
    v.elige_comprobante = [](QWidget*) { return QString(); };
    v.buscar->click();
    EXPECT_TRUE(v.compro->text().isEmpty());
}

// The pick window over the posted purchase invoice lines that carry a
// voucher, in invoice-date order; a row picked fills the box.
TEST_F(ventanas_iva, la_ventana_de_comprobantes) {
    reports::rep_retencion v(l.ctx);
    activa(v);
    QStringList filas, titulos;
    // Set up before the click below: the window opens during that click, and this handler makes
    // the choice that ends it. The lists are filled here and compared once the click has returned.
    cuando_abra(QStringLiteral("buscar3"), [&](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        auto& b = *static_cast<formkit::busca*>(w);
        EXPECT_EQ(b.barra()->Label1->text(), QStringLiteral("Comprobantes de Retención"));
        EXPECT_EQ(b.Label1->text(), QStringLiteral("Buscar Razón Social"));
        auto* m = b.lista->model();
        for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r)
            filas << QStringList{m->index(r, 0).data().toString(), m->index(r, 1).data().toString().trimmed(),
                                 m->index(r, 2).data().toString()}
                         .join(QLatin1Char(' '));
        // The second row is aimed at, so a window that just returned its first row would give
        // 0000000012 and fail.
        const QRect celda = b.lista->visualRect(m->index(1, 0));
        QTest::mouseClick(b.lista->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseClick(b.lista->viewport(), Qt::LeftButton, {}, celda.center());
    });
    v.buscar->click();
    EXPECT_EQ(titulos, (QStringList{"Fecha", "Razón Social", "Comprobante"}));
    // A voucher is listed once for each invoice that carries it, so 0000000012 appears twice,
    // apart in date order. The held voucher 0000000014 is not offered.
    EXPECT_EQ(filas, (QStringList{"10/05/2024 PROVEEDOR UNO 0000000012", "15/01/2026 PROVEEDOR TRES 0000000013",
                                  "27/02/2026 PROVEEDOR UNO 0000000012"}));
    EXPECT_EQ(v.compro->text(), QStringLiteral("0000000013"));
}

TEST(hub_iva, las_entradas_abren_los_libros) {
    banco b;
    reports::reportes v(b.ctx);
    v.show();
    v.muestramenu(QStringLiteral("admon"));
    const struct {
        const char* clave;
        const char* leyenda;
    } casos[] = {{"rep_libro_compras", "Reporte Libro de Compras"},
                 {"rep_libro_ventas", "Reporte Libro de Ventas"},
                 {"rep_retencion", "Reporte de Retenciones"},
                 {"rep_resu_iva", "Resumen del I.V.A."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        QString leyenda;
        // Starts as true, and the title as empty, so an entry that opens no window fails both
        // checks instead of passing unnoticed.
        bool pendiente = true;
        cuando_abra(QString::fromLatin1(c.clave), [&](QWidget* w) {
            leyenda = w->windowTitle();
            // A child of this name marks a window that has no content of its own yet.
            pendiente = w->findChild<QWidget*>(QStringLiteral("pendiente")) != nullptr;
            // Closes the window from inside the handler, so that the click on the entry can
            // return.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // The menu is shown again on each turn, before its entry is looked up.
        v.muestramenu(QStringLiteral("admon"));
        v.entradas[QString::fromLatin1(c.clave)]->click();
        EXPECT_EQ(leyenda, QString::fromUtf8(c.leyenda));
        EXPECT_FALSE(pendiente);
    }
}

TEST(controles, ventanas_del_iva) {
    // Each row gives the window's key, a function that builds it on the bench, and the order in
    // which its controls must come. The three date windows share one order although they differ in
    // the book they are built for.
    revisa_tabla<banco>({
        {"rep_libro_compras", [](banco& b) { return std::make_unique<reports::rep_libro_iva>(b.ctx, libro_iva::compras); },
         {.orden = {"rango1", "rango2", "rango_fechas", "generar"}}},
        {"rep_libro_ventas", [](banco& b) { return std::make_unique<reports::rep_libro_iva>(b.ctx, libro_iva::ventas); },
         {.orden = {"rango1", "rango2", "rango_fechas", "generar"}}},
        {"rep_resu_iva", [](banco& b) { return std::make_unique<reports::rep_libro_iva>(b.ctx, libro_iva::resumen); },
         {.orden = {"rango1", "rango2", "rango_fechas", "generar"}}},
        {"rep_retencion", [](banco& b) { return std::make_unique<reports::rep_retencion>(b.ctx); },
         {.orden = {"compro", "buscar", "generar"}}},
    });
}

}  // namespace
}  // namespace prueba
