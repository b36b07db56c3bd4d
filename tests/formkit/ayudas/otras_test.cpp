// The window-switch menu, the carried-over text prompts and the local
// manual, which nothing in the program opens, driven as a user would.
#include <gtest/gtest.h>

#include <QTest>

#include "core/base/texto.h"
#include "formkit/ayudas/forma_eldetalle.h"
#include "formkit/ayudas/manual.h"
#include "formkit/ayudas/menu_cambio.h"
#include "tests/formkit/ayudas/apoyo_ayudas.h"

namespace {

using prueba::muestra;
using prueba::programa;

// A window is activated only if its name is in the list and it still exists. A chosen name that
// misses either condition is opened, and no choice leads back to the origin.
TEST(menu_cambio, destino_al_cerrar) {
    struct caso {
        const char* nombre;
        const char* elegido;
        const char* c_ventanas;
        bool existe;
        formkit::destino_cambio destino;
    };
    using d = formkit::destino_cambio;
    // Names are compared whole and without the blanks around the commas: ALMACEN is found in
    // "PDV1, ALMACEN", while COMPRA is not found in "ALMACEN,COMPRAS".
    const caso casos[] = {
        {"sin elección: vuelve al origen", "", "ALMACEN", true, d::origen},
        {"abierta y existe: se activa", "ALMACEN", "PDV1, ALMACEN", true, d::activar},
        {"en la lista pero ya no existe: se abre", "ALMACEN", "ALMACEN", false, d::abrir},
        {"fuera de la lista: se abre", "COMPRA", "ALMACEN,COMPRAS", true, d::abrir},
        {"nombre completo, no una parte", "PDV", "PDV1", true, d::abrir},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(formkit::destino_de(QString::fromLatin1(c.elegido), QString::fromLatin1(c.c_ventanas), c.existe),
                  c.destino);
    }
}

TEST(menu_cambio, elige_respeta_derechos_y_cierra_todo) {
    programa p;
    // A denied right is written as the name fitted to 20 characters plus an underscore. It is in
    // lower case here while the button is COMPRA, and the click is still refused.
    p.e->g.c_negadas = core::ajusta(QStringLiteral("compra"), 20) + QLatin1Char('_');
    // This global is the list of open windows the menu reads: it fills the abiertas label and
    // marks the ALMACEN button with the property "abierta".
    p.e->g.escribir(QStringLiteral("c_ventanas"), core::valor(QStringLiteral("ALMACEN")));
    formkit::ventana origen(QStringLiteral("origen_prueba"), QStringLiteral("Origen"));
    QStringList activadas, abiertas;
    // The first link says that every window exists, so ALMACEN, being in the list, must be
    // activated and not opened. The other two only record names in the lists above, which they
    // hold by reference and which therefore have to outlive the menu.
    formkit::enlaces_cambio enlaces{[](const QString&) { return true; },
                                    [&](const QString& n) { activadas << n; }, [&](const QString& n) { abiertas << n; }};
    {
        // The origin is disabled while the menu is up. The checks after this block run once the
        // menu has closed and been destroyed.
        formkit::menu_cambio m(*p.e, p.srv, &origen, enlaces);
        muestra(m);
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Cambiar a:"));
        EXPECT_EQ(m.abiertas->text(), QStringLiteral("ALMACEN"));
        EXPECT_TRUE(m.boton(QStringLiteral("ALMACEN"))->property("abierta").toBool());
        EXPECT_FALSE(origen.isEnabled());
        // A refused choice shows the message and leaves the menu open, so the user can pick
        // something else.
        QTest::mouseClick(m.boton(QStringLiteral("COMPRA")), Qt::LeftButton);
        EXPECT_EQ(p.srv.textos, QStringList{QStringLiteral("No autorizado...")});
        EXPECT_TRUE(m.isVisible());
        QTest::mouseClick(m.boton(QStringLiteral("ALMACEN")), Qt::LeftButton);
        EXPECT_FALSE(m.isVisible());
        EXPECT_EQ(m.elegido(), QStringLiteral("ALMACEN"));
    }
    EXPECT_TRUE(origen.isEnabled());
    EXPECT_EQ(activadas, QStringList{QStringLiteral("ALMACEN")});
    {
        formkit::menu_cambio m(*p.e, p.srv, &origen, enlaces);
        muestra(m);
        EXPECT_FALSE(m.sw_cerrar_todo());
        // Closing everything names no window: elegido() stays empty and the switch carries the
        // decision. It is also written to the global sw_cerrar_todo, where it can be read after
        // the menu is gone.
        QTest::mouseClick(m.boton(QString()), Qt::LeftButton);
        EXPECT_TRUE(m.sw_cerrar_todo());
        EXPECT_TRUE(m.elegido().isEmpty());
    }
    EXPECT_TRUE(p.e->g.leer(QStringLiteral("sw_cerrar_todo"))->logico());
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_TRUE(origen.isVisible());  // no choice: back to the origin
}

// The prompt takes its text at two moments, when the box loses the focus and when aceptar is
// clicked, and trims it both times.
TEST(forma_eldetalle, el_texto_se_toma_al_aceptar_y_al_salir_del_cuadro) {
    formkit::forma_eldetalle v(QStringLiteral("Nombre del reporte"), QStringLiteral("  uno "));
    muestra(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Mis Reportes"));
    EXPECT_EQ(v.Label1->text(), QStringLiteral("Nombre del reporte"));
    EXPECT_FALSE(v.barra()->isVisible());
    // The starting text is on screen but does not count as a result until one of those moments
    // comes.
    EXPECT_TRUE(v.retorno().isEmpty());
    // Qt delivers focus changes only within the active window, so the focus-out below depends on
    // this.
    v.activateWindow();
    v.Text1->setFocus();
    // The cursor goes to the end with nothing selected, so the keys add to the text: "  uno dos  "
    // is trimmed to "uno dos", inner blank kept.
    v.Text1->end(false);
    QTest::keyClicks(v.Text1, QStringLiteral("dos  "));
    v.aceptar->setFocus();  // the focus leaves the box
    EXPECT_EQ(v.retorno(), QStringLiteral("uno dos"));
    // The focus is already on the button, so this text can reach the result only through the
    // click.
    v.Text1->setText(QStringLiteral(" tres "));
    QTest::mouseClick(v.aceptar, Qt::LeftButton);
    EXPECT_EQ(v.retorno(), QStringLiteral("tres"));
    EXPECT_FALSE(v.isVisible());
}

TEST(forma_campomemo, el_texto_se_toma_solo_al_aceptar) {
    formkit::forma_campomemo v(QStringLiteral("Nota"), QStringLiteral("línea 1"));
    muestra(v);
    v.Edit1->moveCursor(QTextCursor::End);
    // Return starts a new line in the memo and does not accept the prompt.
    QTest::keyClick(v.Edit1, Qt::Key_Return);
    QTest::keyClicks(v.Edit1, QStringLiteral("linea 2  "));
    // Text has been typed but not accepted, so the result is still empty; accepting trims the
    // trailing blanks and keeps the line break.
    EXPECT_TRUE(v.retorno().isEmpty());
    QTest::mouseClick(v.aceptar, Qt::LeftButton);
    EXPECT_EQ(v.retorno(), QStringLiteral("línea 1\nlinea 2"));
}

TEST(manual, muestra_el_archivo_local_y_el_menu_se_pliega) {
    programa p;
    // The page is written before the window is built, since the window shows it as soon as it
    // opens. Its anchor "bancos" shares its name with the section button clicked below.
    p.ins.escribir(QStringLiteral("manual/ayuda.html"),
                   "<html><body><a name=\"inicio\"></a><p>Bienvenido</p><a name=\"bancos\"></a><p>Bancos</p></body></html>");
    formkit::manual v(*p.e);
    muestra(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Manual del Usuario"));
    EXPECT_TRUE(v.web->toPlainText().contains(QStringLiteral("Bienvenido")));
    EXPECT_FALSE(v.menu->isVisible());
    QTest::mouseClick(v.boton_menu, Qt::LeftButton);
    // The menu is visible before it has finished unfolding, so the size is compared only once the
    // animation has stopped too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.menu->isVisible() && !v.pliegue->isActive(); }));
    EXPECT_EQ(v.menu->size(), v.menu->sizeHint());
    // Choosing a section folds the menu away, so it has to be unfolded again before salir can be
    // clicked.
    QTest::mouseClick(v.menu->findChild<QPushButton*>(QStringLiteral("seccion_bancos")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.menu->isVisible(); }));
    QTest::mouseClick(v.boton_menu, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.menu->isVisible() && !v.pliegue->isActive(); }));
    QTest::mouseClick(v.menu->findChild<QPushButton*>(QStringLiteral("salir")), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
}

}  // namespace
