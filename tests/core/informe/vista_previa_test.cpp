// The preview window: page one at once, the rest laid out while it is
// shown, paging, zoom and Print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/informe/dispositivos.h"
#include "core/informe/vista_previa.h"
#include "tests/core/informe/apoyo_informe.h"

namespace prueba {
namespace {

using core::informe::vista_previa;

// 41 rows of 6 mm to a page; the row with monto 0 fails when "falla" is on.
const char* const paginado = R"x(
  "bandas": {
    "encabezado_pagina": {"alto": 8, "elementos": [
      {"tipo": "pagina", "x": 0, "y": 0, "ancho": 30, "alto": 5, "texto": "Hoja "},
      {"tipo": "paginas", "x": 40, "y": 0, "ancho": 30, "alto": 5, "texto": "de "}]},
    "detalle": {"alto": 6, "elementos": [
      {"tipo": "campo", "x": 0, "y": 0, "ancho": 30, "alto": 5, "expresion": "IIF(xfalla, 10 / monto, monto)"}]}
  })x";

// Sets up a report with its first page laid out and the rest pending, the state in which the
// preview receives it. The failure switch is written to the globals before any row is evaluated,
// because the detail expression reads it from page one on.
struct corrida {
    explicit corrida(movimientos& m, bool falla = false) {
        m.g.escribir(QStringLiteral("xfalla"), valor(falla));
        d = core::informe::leer_diseno(json_informe(paginado)).valor();
        c = std::move(core::informe::cursor::de_sentencia(
                          m.db.prepara(QStringLiteral("SELECT * FROM mov ORDER BY recno")).valor()))
                .valor();
        ev = core::informe::evaluador_globales(m.g);
        k = std::make_unique<core::informe::composicion>(d, *c, *ev, o);
        // Fatal gtest checks cannot be used in a constructor, so a failure here is recorded and
        // the test goes on.
        EXPECT_TRUE(k->empezar().ok());
        EXPECT_TRUE(k->avanzar(1).ok());
    }
    // Members are destroyed in reverse order, so k goes before the design, cursor, evaluator and
    // options it was built from. Keep it last.
    core::informe::diseno d;
    std::unique_ptr<core::informe::cursor> c;
    std::unique_ptr<core::informe::evaluador> ev;
    core::informe::opciones_composicion o;
    std::unique_ptr<core::informe::composicion> k;
};

QString cuenta(vista_previa& v) { return v.findChild<QLabel*>(QStringLiteral("cuenta_paginas"))->text(); }
// Widgets are found by object name, and findChild gives null when none matches, so renaming one in
// the window breaks these tests.
QPushButton* boton(vista_previa& v, const char* nombre) { return v.findChild<QPushButton*>(QLatin1String(nombre)); }

TEST(vista_previa, muestra_la_primera_y_compone_el_resto_mientras_tanto) {
    movimientos m;
    // At 41 rows to a page, 2000 rows make 49 pages, so plenty is left to lay out when the window
    // opens.
    for (int i = 0; i < 2000; ++i) m.fila("A", "01", i + 1);
    corrida r(m);
    vista_previa v(*r.k);
    EXPECT_FALSE(r.k->terminada());
    EXPECT_EQ(cuenta(v), QStringLiteral("Página 1 de 1..."));
    // The test drives the layout by hand instead of waiting on the event loop; seguir() returns
    // false when there is nothing more to do.
    while (v.seguir()) {
    }
    ASSERT_TRUE(r.k->terminada());
    const int n = static_cast<int>(r.k->doc().paginas.size());
    EXPECT_EQ(cuenta(v), QStringLiteral("Página 1 de %1").arg(n));
    // Page one was laid out before the total was known, so its "de" field has to be filled in once
    // the last page exists.
    EXPECT_TRUE(busca(r.k->doc().paginas[0], QStringLiteral("de %1").arg(n)));
    QTest::mouseClick(boton(v, "siguiente"), Qt::LeftButton);
    // pagina() counts from 0 while the label counts from 1.
    EXPECT_EQ(v.pagina(), 1);
    QTest::mouseClick(boton(v, "ultima"), Qt::LeftButton);
    EXPECT_EQ(v.pagina(), n - 1);
    EXPECT_FALSE(boton(v, "siguiente")->isEnabled());
    QTest::mouseClick(boton(v, "primera"), Qt::LeftButton);
    EXPECT_EQ(v.pagina(), 0);
    EXPECT_FALSE(boton(v, "anterior")->isEnabled());

    // The 215.9 mm width at 96 dpi comes to 816 pixels, which holds while the window starts at
    // 100%.
    auto* hoja = v.findChild<QLabel*>(QStringLiteral("hoja"));
    const int ancho = hoja->pixmap().width();
    EXPECT_NEAR(ancho, 215.9 / 25.4 * 96, 2);
    // The choice is made by position, so adding or reordering zoom entries before this one changes
    // what is tested.
    v.findChild<QComboBox*>(QStringLiteral("zoom"))->setCurrentIndex(5);  // 200%
    EXPECT_DOUBLE_EQ(v.zoom(), 2.0);
    EXPECT_NEAR(hoja->pixmap().width(), 2 * ancho, 2);

    size_t impresas = 0;
    v.al_imprimir = [&](const core::informe::documento& d) { impresas = d.paginas.size(); };
    QTest::mouseClick(boton(v, "imprimir"), Qt::LeftButton);
    EXPECT_EQ(impresas, static_cast<size_t>(n));
}

TEST(vista_previa, imprimir_antes_de_acabar_compone_todo_primero) {
    movimientos m;
    // 500 rows make 13 pages, so a count above 5 cannot come from the first page laid out in the
    // fixture.
    for (int i = 0; i < 500; ++i) m.fila("A", "01", 1);
    corrida r(m);
    vista_previa v(*r.k);
    size_t impresas = 0;
    v.al_imprimir = [&](const core::informe::documento& d) { impresas = d.paginas.size(); };
    // The click is handled before mouseClick returns, so the layout must be finished and the
    // callback run by the next line.
    QTest::mouseClick(boton(v, "imprimir"), Qt::LeftButton);
    EXPECT_TRUE(r.k->terminada());
    EXPECT_EQ(impresas, r.k->doc().paginas.size());
    EXPECT_GT(impresas, 5u);
}

TEST(vista_previa, un_fallo_a_mitad_se_avisa_y_no_se_imprime) {
    movimientos m;
    // Rows 0 to 299 divide well and row 300 divides by zero. Seven full pages hold 287 rows, so
    // the failure comes on the eighth.
    for (int i = 0; i < 400; ++i) m.fila("A", "01", i == 300 ? 0 : 1);
    corrida r(m, true);
    vista_previa v(*r.k);
    QStringList fallos;
    v.al_fallar = [&](const core::fallo& f) { fallos << f.mensaje; };
    bool impreso = false;
    v.al_imprimir = [&](const core::informe::documento&) { impreso = true; };
    while (v.seguir()) {
    }
    // The loop must end on a failure too, and the failure must be reported once, not again on a
    // later step.
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos[0].contains(QStringLiteral("División por cero")));
    // What was laid out stays on view; Print does nothing more.
    EXPECT_GE(r.k->doc().paginas.size(), 7u);
    // Print would normally finish the layout first; after a failure it must neither hand over the
    // partial document nor repeat the report.
    QTest::mouseClick(boton(v, "imprimir"), Qt::LeftButton);
    EXPECT_FALSE(impreso);
    EXPECT_EQ(fallos.size(), 1);
}

TEST(vista_previa, ventana_del_sistema_maximizada_y_con_su_titulo) {
    movimientos m;
    m.fila("A", "01", 1);
    corrida r(m);
    core::informe::ventana_previa vp;
    vp.titulo = QStringLiteral(" *** Vista Previa del Reporte *** ");
    QString nombre, titulo;
    bool maximizada = false, encima = false, modal = false;
    // The preview call below blocks until its window closes, so the checks are queued beforehand
    // and run inside its event loop. The values are copied out before close(), which is what lets
    // the call return, and are compared afterwards.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        nombre = w->objectName();
        titulo = w->windowTitle();
        maximizada = w->isMaximized();
        encima = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        modal = w->isModal();
        w->close();
    });
    core::informe::dispositivos_sistema().vista_previa(*r.k, QStringLiteral("HP1"), vp);
    EXPECT_EQ(nombre, QStringLiteral("vistaprevia"));
    EXPECT_EQ(titulo, vp.titulo);
    EXPECT_TRUE(maximizada);
    EXPECT_TRUE(encima);
    EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace prueba
