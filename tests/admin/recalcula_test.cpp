// The price recalculation window over `almacen`: the user's formula with the
// article's variables, the count it shows, and the roads from the two rate
// windows that open it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "admin/para_fiscal_modelo.h"
#include "admin/recalcula.h"
#include "admin/tabla_iva.h"
#include "admin/tabla_moneda.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

// USD to VES at 2 and class A at 16 % since 2026; today is 1 March 2026.
void tasas(banco& b) {
    b.e->hoy_fijo = QDate(2026, 3, 1);
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("moneda")));
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("INSERT INTO moneda (fecha, moneda, cambio, factor) VALUES "
                                            "('2026-01-01', 'USD', 'VES', 2)"))
                    .ok());
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("xivas")));
    // Emptied first so that the class rates can come from nothing but the single row inserted
    // below.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM xivas")).ok());
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("INSERT INTO xivas (fecha, iva_a, iva_b, iva_c, iva_d) VALUES "
                                            "('2026-01-01', 16, 8, 0, 0)"))
                    .ok());
    // Left with no table open, because `corre` later expects an empty alias list and a leftover
    // from here would be blamed on the window.
    b.e->datos.cerrar_todo();
}

// One row for `almacen`. The cases build it by position, as in {10, "A", 30, 0, true}, so
// reordering the members silently changes what every case means.
struct articulo {
    double costo;
    const char* iva;
    double margen;
    double promocion;
    bool recalc;
};

// Each article is priced in USD for VES, the pair `tasas` gives a rate of 2, and starts with a
// price of 1.23. No formula in these tests yields 1.23, so finding it afterwards means the row was
// not touched.
void articulos(banco& b, const std::vector<articulo>& v) {
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("almacen")));
    for (const articulo& a : v) {
        auto st = b.db().prepara(QStringLiteral(
            "INSERT INTO almacen (costo_act, moneda, cambio, f_gprecio, iva, promocion, recalc, precio) "
            "VALUES (?1, 'USD', 'VES', ?2, ?3, ?4, ?5, 1.23)"));
        ASSERT_TRUE(st.ok());
        // The binding order is not the member order: the margin goes second, into f_gprecio, and
        // the tax class third.
        st.valor().liga(1, a.costo).liga(2, a.margen).liga(3, QString::fromLatin1(a.iva)).liga(4, a.promocion).liga(5, a.recalc);
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    b.e->datos.cerrar_todo();
}

// Reads the prices back by recno so that the k-th price can be compared with the k-th expected
// one. It uses EXPECT because ASSERT expands to a bare return, which does not compile in a
// function that returns a value.
std::vector<double> precios(banco& b) {
    std::vector<double> v;
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("almacen")));
    auto st = b.db().prepara(QStringLiteral("SELECT precio FROM almacen ORDER BY recno"));
    EXPECT_TRUE(st.ok());
    while (st.valor().paso()) v.push_back(st.valor().numero(0));
    b.e->datos.cerrar_todo();
    return v;
}

// The window run to its end without its pauses; the text it showed last.
QString corre(banco& b) {
    // Both pauses are set to zero before exec(), which returns only once the window has closed
    // itself; the label can still be read afterwards because the window lives on this stack frame.
    admin::recalcula v(b.ctx);
    v.espera_inicio = 0;
    v.espera_cierre = 0;
    v.exec();
    EXPECT_TRUE(b.e->datos.aliases().empty());
    return v.leyenda->text();
}

TEST(recalcula, formula_por_articulo) {
    // `cuenta` is the number expected on the last line of the final text; `esperados` holds one
    // price per entry, whether it changes or not.
    struct caso {
        const char* nombre;
        QString formula;
        std::vector<articulo> entrada;
        std::vector<double> esperados;
        int cuenta;
    };
    // With the standard formula a cost of 10 at rate 2 becomes 20, a margin of 30 makes it 26, and
    // 16 % tax gives 30.16. Class b, in lower case, takes 8 %, so 20 becomes 21.6; class E adds
    // nothing and stays at 20.
    const QString estandar = admin::formula_precio_estandar();
    // An unknown variable or a text result leaves the price at 1.23 and counts nothing. The 2.5
    // fits a cost of 10 before conversion and a promotion of 25 taken as a factor of 0.75: 10 *
    // 0.75 / 3. The 3.33 is 10 / 3 kept to two decimals, the two tax variables cancelling out.
    const std::vector<caso> casos = {
        {"sugerida", estandar, {{10, "A", 30, 0, true}}, {30.16}, 1},
        {"clase B y exenta", estandar, {{10, "b", 0, 0, true}, {10, "E", 0, 0, true}}, {21.6, 20}, 2},
        {"sin recalc", estandar, {{10, "A", 30, 0, false}}, {1.23}, 0},
        {"solo los marcados", estandar, {{10, "A", 30, 0, false}, {10, "A", 30, 0, true}}, {1.23, 30.16}, 1},
        {"variable desconocida", QStringLiteral("xcosto*xnoexiste"), {{10, "A", 30, 0, true}}, {1.23}, 0},
        {"resultado de texto", QStringLiteral("'diez'"), {{10, "A", 30, 0, true}}, {1.23}, 0},
        {"promocion y redondeo", QStringLiteral("xcosto*xpromo/3"), {{10, "A", 0, 25, true}}, {2.5}, 1},
        {"decimales de la columna", QStringLiteral("xcosto/3+xfiva-xiva"), {{10, "A", 0, 0, true}}, {3.33}, 1},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new bank for each case, so that neither rows nor recorded messages carry over from the
        // one before.
        banco b;
        tasas(b);
        articulos(b, c.entrada);
        b.e->g.c_formulaprecio = c.formula;
        const QString texto = corre(b);
        // The closing text is the same when the formula fails; only the count tells, by showing 0.
        EXPECT_EQ(texto, QStringLiteral("Proceso Finalizado\nRegistros Actualizados\n%1").arg(c.cuenta));
        const std::vector<double> p = precios(b);
        ASSERT_EQ(p.size(), c.esperados.size());
        for (size_t k = 0; k < p.size(); ++k) EXPECT_NEAR(p[k], c.esperados[k], 1e-9) << k;
        // A formula that cannot be used must not raise a message either: the window runs through
        // unattended in every case.
        EXPECT_TRUE(b.srv.textos.isEmpty());
        EXPECT_TRUE(b.guion.textos().isEmpty()) << b.guion.textos().join(QLatin1Char('|')).toStdString();
    }
}

// Neither rates nor articles are loaded here; the run must still reach its end and show a count of
// zero.
TEST(recalcula, almacen_vacio_cuenta_cero) {
    banco b;
    b.e->g.c_formulaprecio = admin::formula_precio_estandar();
    EXPECT_TRUE(corre(b).endsWith(QStringLiteral("\n0")));
}

// Accepting the notice of either rate window, then the window's own pauses:
// the prices are written and the window has closed itself.
TEST(recalcula, desde_las_ventanas_de_tasas) {
    for (bool de_iva : {false, true}) {
        SCOPED_TRACE(de_iva ? "tabla_iva" : "tabla_moneda");
        banco b;
        tasas(b);
        articulos(b, {{10, "A", 30, 0, true}});
        b.e->g.c_formulaprecio = admin::formula_precio_estandar();
        QString visto;
        // Scheduled before the rate window opens, because that call blocks; the timer fires inside
        // the window's own modal loop.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("recalcula")), Qt::LeftButton);
            // Armed once the click has returned, since the price window comes up after that. The
            // 100 ms must fall inside its opening pause, while the label still shows its first
            // text.
            QTimer::singleShot(100, [&] {
                if (auto* r = qobject_cast<admin::recalcula*>(QApplication::activeModalWidget()))
                    visto = r->leyenda->text();
            });
        });
        if (de_iva)
            admin::abre_tabla_iva(b.ctx, nullptr);
        else
            admin::abre_tabla_moneda(b.ctx, nullptr);
        EXPECT_EQ(visto, QStringLiteral("Recalculando precios de artículos en Almacen, con selección en Automático"));
        // Compared exactly, without a tolerance: the stored price must be the very double that
        // 30.16 reads as.
        EXPECT_EQ(precios(b), std::vector<double>{30.16});
        EXPECT_EQ(prueba::vistas(QStringLiteral("recalcula")), 0);
    }
}

TEST(recalcula, ventana) {
    banco b;
    admin::recalcula v(b.ctx);
    // A minute's wait keeps the recalculation from starting while the window itself is being
    // examined.
    v.espera_inicio = 60000;
    v.show();
    EXPECT_TRUE(v.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(v.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // show() does not make a dialog modal as exec() does, so the modality has to come from the
    // window.
    EXPECT_TRUE(v.isModal());
    // Esc normally rejects a dialog; here it must leave the window up, so that a run cannot be cut
    // short from the keyboard.
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_TRUE(v.isVisible());
    prueba::revisa(v);
}

}  // namespace
