// The slide-down menu driven as a user drives it: the toggle unrolls the box
// to its designed height and hands it the focus, a second click or a focus
// lost elsewhere rolls it up, a focus lost to the toggle does not, and its
// commands take no focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "formkit/boton_cmd_img.h"
#include "formkit/menu_desplegable.h"
#include "formkit/ventana.h"
#include "tests/apoyo/revisa_ventana.h"

namespace {

// Builds a small window with a slide-down menu, one loose command, one grouped command and a line
// edit that can take the focus away, then drives it with clicks and focus changes. Unrolling and
// rolling up take time, so the checks on them poll with the QTRY macros. The height tells the
// state: 0 when rolled up, alto_completo() when open. Focus needs an active window, so each test
// waits for activation before it opens the menu.
class hub_prueba : public formkit::ventana {
public:
    hub_prueba() : ventana(QStringLiteral("hub_prueba"), QStringLiteral("Hub")) {
        menu = new formkit::menu_desplegable(QStringLiteral("comandos"), cuerpo());
        auto* capa = new QVBoxLayout(cuerpo());
        // Only the toggle goes into the layout; the menu itself stays out of it and sits right
        // under the toggle when open.
        capa->addWidget(menu->boton(), 0, Qt::AlignLeft);
        caja = new QLineEdit;
        caja->setObjectName(QStringLiteral("caja"));
        caja->setAccessibleName(QStringLiteral("caja"));
        capa->addWidget(caja);
        capa->addStretch(1);
        uno = menu->agrega(QStringLiteral("b_uno"), QStringLiteral("Uno"), QStringLiteral("Primera orden"));
        QHBoxLayout* g = menu->grupo(QStringLiteral("Grupo"));
        dos = menu->agrega(QStringLiteral("b_dos"), QStringLiteral("Dos"), QStringLiteral("Segunda orden"), g);
        connect(uno->Command1, &QPushButton::clicked, this, [this] { ++unos; });
        // Comes after the last agrega(), once all the commands are in.
        menu->termina();
        resize(500, 320);
    }
    formkit::menu_desplegable* menu;
    QLineEdit* caja;
    formkit::boton_cmd_img* uno;
    formkit::boton_cmd_img* dos;
    int unos = 0;
};

void abre(hub_prueba& h) {
    QTest::mouseClick(h.menu->boton()->Command1, Qt::LeftButton);
    // Waits for the full height and then for the focus, so callers act on a finished unrolling.
    QTRY_COMPARE(h.menu->height(), h.menu->alto_completo());
    QTRY_VERIFY(h.menu->hasFocus());
}

TEST(menu_desplegable, se_despliega_bajo_su_boton_y_toma_el_foco) {
    hub_prueba h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    EXPECT_FALSE(h.menu->isVisible());
    EXPECT_EQ(h.menu->height(), 0);
    EXPECT_GT(h.menu->alto_completo(), 0);
    EXPECT_EQ(h.menu->boton()->Command1->text(), QStringLiteral("Mostrar Menú"));
    abre(h);
    EXPECT_TRUE(h.menu->mostrando());
    EXPECT_EQ(h.menu->boton()->Command1->text(), QStringLiteral("Ocultar Menú"));
    const QWidget* b = h.menu->boton();
    // The box's top left meets the toggle's bottom left, both in the coordinates of the menu's
    // parent: a toggle 30 high at (10, 20) puts it at (10, 50).
    EXPECT_EQ(h.menu->pos(), b->mapTo(h.menu->parentWidget(), QPoint(0, b->height())));
    // A command that took the focus on a click would take it from the box, and a focus lost
    // elsewhere rolls the box up.
    for (auto* c : {h.uno, h.dos}) EXPECT_EQ(c->Command1->focusPolicy(), Qt::NoFocus);
    h.grab().save(QStringLiteral("/tmp/revision-menu_desplegable.png"));
    for (const QString& f : prueba::faltas(h, {.dentro = h.menu->objectName()})) ADD_FAILURE() << f.toStdString();
    // A command runs without rolling the box up.
    QTest::mouseClick(h.uno->Command1, Qt::LeftButton);
    EXPECT_EQ(h.unos, 1);
    EXPECT_TRUE(h.menu->mostrando());
}

TEST(menu_desplegable, formas_de_plegarlo) {
    struct caso {
        const char* nombre;
        std::function<void(hub_prueba&)> accion;
        bool sigue;
    };
    const caso casos[] = {
        {"segundo clic", [](hub_prueba& h) { QTest::mouseClick(h.menu->boton()->Command1, Qt::LeftButton); }, false},
        {"foco a otra caja", [](hub_prueba& h) { h.caja->setFocus(Qt::MouseFocusReason); }, false},
        {"la ventana lo pliega", [](hub_prueba& h) { h.menu->oculta(); }, false},
        {"foco al boton con el puntero encima",
         [](hub_prueba& h) {
             // Enter comes before the focus moves: the same move without it, in the second row,
             // rolls the box up.
             QEvent entra(QEvent::Enter);
             QApplication::sendEvent(h.menu->boton()->Command1, &entra);
             h.caja->setFocus(Qt::MouseFocusReason);
         },
         true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        hub_prueba h;
        h.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
        abre(h);
        c.accion(h);
        if (c.sigue) {
            // Staying open cannot be polled, as the condition already holds at the start; a fixed
            // wait gives an unwanted roll-up time to begin.
            QTest::qWait(100);
            EXPECT_TRUE(h.menu->mostrando());
            EXPECT_EQ(h.menu->height(), h.menu->alto_completo());
            continue;
        }
        QTRY_VERIFY(!h.menu->isVisible());
        EXPECT_FALSE(h.menu->mostrando());
        EXPECT_EQ(h.menu->height(), 0);
        EXPECT_EQ(h.menu->boton()->Command1->text(), QStringLiteral("Mostrar Menú"));
    }
}

}  // namespace
