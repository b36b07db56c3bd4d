// The chain from the splash through the login to the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "formkit/kit.h"
#include "shell/entra0.h"
#include "shell/entra1.h"
#include "shell/entra2.h"
#include "shell/inicio.h"
#include "shell/seguridad.h"
#include "tests/shell/apoyo_shell.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;
using prueba::con_animacion;

// Runs the start-up chain window by window and checks the stage number, la_etapa, that the windows
// share through the globals. Windows are found by object name among the visible top-level ones,
// since a closed window may still exist. A login that succeeds leaves stage 4 and the main window;
// a refused one leaves stage 5 and calls al_salir_total. What to do in the login is registered
// before arranca, because the window opens later, from inside the chain. The last three tests
// build one screen each, with its animation on.
QWidget* ventana_visible(const QString& nombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

void cierra_restos() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QApplication::processEvents();
}

TEST(etapas, del_splash_a_la_ventana_principal) {
    banco b;
    bool salio = false;
    b.e->al_salir_total = [&] { salio = true; };
    // Starts as the opposite of the expected value, so the check below also fails if the login
    // never opened.
    bool automatico_al_entrar = true;
    prueba::cuando_abra(QStringLiteral("seguridad"), [&](QWidget* w) {
        automatico_al_entrar = b.e->g.c_automatico;
        auto* s = static_cast<shell::seguridad*>(w);
        QTest::keyClicks(s->clave, b.e->inst.clave_inicial);
        QTest::mouseClick(s->confirmar, Qt::LeftButton);
    });
    shell::arranca(b.ctx);
    QTRY_VERIFY_WITH_TIMEOUT(ventana_visible(QStringLiteral("inicio")) != nullptr, 20000);
    EXPECT_FALSE(automatico_al_entrar);  // no kwauto.kwk
    EXPECT_EQ(b.e->g.la_etapa, 4);
    EXPECT_EQ(ventana_visible(QStringLiteral("entra1")), nullptr);
    auto* principal = static_cast<shell::inicio*>(ventana_visible(QStringLiteral("inicio")));
    EXPECT_EQ(principal->banner->text(), QStringLiteral("EMPRESA DE DEMOSTRACION"));
    EXPECT_TRUE(principal->estado->text().contains(QStringLiteral("USUARIO INICIAL")));
    EXPECT_FALSE(salio);
    // The explicit delete is to be what frees the window, here, while the banco it was built on
    // still exists.
    principal->setAttribute(Qt::WA_DeleteOnClose, false);
    delete principal;
    cierra_restos();
}

TEST(etapas, un_ingreso_rechazado_termina_sin_abrir_la_principal) {
    banco b;
    bool salio = false;
    b.e->al_salir_total = [&] { salio = true; };
    // With the marker file present the start-up sets c_automatico, but the login still opens and
    // can be refused.
    b.inst.escribir(QStringLiteral("kwauto.kwk"), "USUARIO INICIAL");
    bool automatico = false;
    prueba::cuando_abra(QStringLiteral("seguridad"), [&](QWidget* w) {
        automatico = b.e->g.c_automatico;
        QTest::mouseClick(static_cast<shell::seguridad*>(w)->barra()->salida, Qt::LeftButton);
    });
    shell::arranca(b.ctx);
    QTRY_VERIFY_WITH_TIMEOUT(salio, 20000);
    EXPECT_TRUE(automatico);
    EXPECT_EQ(b.e->g.la_etapa, 5);
    EXPECT_TRUE(b.e->g.swsalida);
    EXPECT_TRUE(b.srv.textos.isEmpty());  // no question on the way out
    EXPECT_EQ(ventana_visible(QStringLiteral("inicio")), nullptr);
    cierra_restos();
}

TEST(etapas, el_splash_mueve_sus_barras_y_cambia_seis_veces_la_imagen) {
    con_animacion a;
    banco b;
    shell::entra0 s(b.ctx);
    EXPECT_EQ(b.e->g.la_etapa, 1);
    s.show();
    QTRY_VERIFY_WITH_TIMEOUT(!s.isVisible(), 20000);
    EXPECT_EQ(s.loscambios, 6);
    // Bars leave to alternate sides: bar 0 ends at x = -400, bar 1 at 400, bar 2 at -400 again.
    for (size_t k = 0; k < s.barras.size(); ++k) EXPECT_EQ(s.barras[k]->x(), k % 2 == 0 ? -400 : 400);
}

TEST(etapas, la_carga_llena_su_barra_hasta_316_y_deja_la_etapa_2) {
    con_animacion a;
    banco b;
    // A value other than 0, so the next check proves that the constructor resets the stage.
    b.e->g.la_etapa = 1;
    shell::entra2 c(b.ctx);
    EXPECT_EQ(b.e->g.la_etapa, 0);
    c.show();
    QTRY_VERIFY_WITH_TIMEOUT(!c.isVisible(), 20000);
    EXPECT_EQ(c.barra->width(), shell::entra2::ancho_final);
    EXPECT_EQ(c.producto->y(), c.imagen->y() - 80);
    EXPECT_EQ(b.e->g.la_etapa, 2);
}

TEST(etapas, la_bienvenida_aclara_el_texto_y_una_etapa_4_o_mas_la_cierra) {
    con_animacion a;
    banco b;
    shell::entra1 w(b.ctx);
    w.show();
    // The stage timer starts only once the text has reached its full colour, so its being active
    // marks the end of the fade.
    QTRY_VERIFY_WITH_TIMEOUT(w.reloj_etapa->isActive(), 20000);
    EXPECT_EQ(w.elcolor, 255);
    w.reloj_etapa->stop();
    // 7 is neither of the login's own results, 4 and 5, so the check covers the whole range from 4
    // up.
    b.e->g.la_etapa = 7;
    w.reloj_etapa->start();
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 20000);
}

}  // namespace
