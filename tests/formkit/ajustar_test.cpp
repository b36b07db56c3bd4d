// Fitting a window to the main window: the limits, the scrolling, and the
// minimum size.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "formkit/ajustar_ventana.h"
#include "formkit/kit.h"
#include "tests/formkit/apoyo_kit.h"
#include "formkit/ventana.h"

namespace {

TEST(ajustar_ventana, solo_la_que_no_cabe) {
    prueba::kit_prueba kit;
    core::globales g;
    g.c_anchoventana = 800;
    g.c_altoventana = 600;
    kit->g = &g;
    struct caso {
        const char* nombre;
        QSize disenado;
        bool ajusta;
    };
    const caso casos[] = {
        {"igual a la principal", {800, 600}, false},
        {"un pixel mas ancha", {801, 600}, true},
        {"un pixel mas alta", {800, 601}, true},
        {"menor", {400, 300}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::ventana v(QStringLiteral("integracion"), QStringLiteral("Asientos de Integración"));
        v.resize(c.disenado);
        v.show();
        formkit::ajustar_ventana a(&v);
        a.pon_ajustar(true);
        EXPECT_EQ(a.ajustada(), c.ajusta);
        EXPECT_EQ(v.size(), c.ajusta ? QSize(780, 580) : c.disenado);
        EXPECT_EQ(v.desplazable()->verticalScrollBarPolicy(),
                  c.ajusta ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

TEST(ajustar_ventana, se_desplaza_y_no_encoge_mas) {
    prueba::kit_prueba kit;
    core::globales g;
    g.c_anchoventana = 500;
    g.c_altoventana = 400;
    kit->g = &g;
    formkit::ventana v(QStringLiteral("grande"), QStringLiteral("Grande"));
    auto* lejos = new QPushButton(QStringLiteral("Lejos"), v.cuerpo());
    lejos->setGeometry(850, 650, 80, 30);
    v.resize(1000, 730);
    v.show();
    formkit::ajustar_ventana a(&v);
    a.pon_ajustar(true);
    QApplication::processEvents();
    EXPECT_EQ(v.size(), QSize(480, 380));
    EXPECT_EQ(v.minimumSize(), QSize(480, 380));
    v.resize(300, 200);
    EXPECT_EQ(v.size(), QSize(480, 380));
    // The far control is reached by scrolling.
    EXPECT_GT(v.desplazable()->horizontalScrollBar()->maximum(), 0);
    v.desplazable()->ensureWidgetVisible(lejos);
    QApplication::processEvents();
    const QPoint en_vista = lejos->mapTo(v.desplazable()->viewport(), QPoint(0, 0));
    EXPECT_TRUE(v.desplazable()->viewport()->rect().contains(en_vista));
}

}  // namespace
