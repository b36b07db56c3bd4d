// The way out from a card over the journal hub, through the real windows:
// a fault in the card, Cancel in the error box, then the exit confirmation.
#include <gtest/gtest.h>

#include <QTest>

#include "ledger/diario/contabilidad.h"
#include "shell/inicio.h"
#include "tests/apoyo/espera.h"
#include "tests/shell/apoyo_salida.h"
#include "tests/shell/apoyo_shell.h"

namespace {

TEST(salida_diario, una_falla_en_una_ficha_sobre_el_hub) {
    for (const bool consiente : {true, false}) {
        SCOPED_TRACE(consiente ? "consiente" : "rehusa");
        prueba::banco b;
        prueba::con_ventanas r(b);
        prueba::vigia vigia;
        r.ctx.hubs.contabilidad = [&r](QWidget* p) { ledger::abre_contabilidad(r.ctx, p); };
        shell::inicio principal(r.ctx);
        principal.show();
        prueba::camino_salida camino;
        bool ficha = false;
        prueba::cuando_abra(QStringLiteral("contabilidad"), [&](QWidget* w) {
            auto* hub = static_cast<ledger::contabilidad*>(w);
            QTRY_VERIFY(!hub->ocupada());
            prueba::cuando_abra(QStringLiteral("contab_compro"), [&](QWidget* f) {
                ficha = true;
                camino.espera(consiente);
                prueba::falla_en(f, *b.e);
            });
            QTest::mouseClick(hub->b_agregar->Command1, Qt::LeftButton);
        });
        // "1. Contabilidad": returns once the hub has closed.
        QTest::keyClick(&principal, Qt::Key_1);
        EXPECT_TRUE(ficha);
        prueba::es_la_caja_de_error(camino.caja);
        EXPECT_EQ(camino.pregunta, QStringLiteral("Debe salir del Sistema!!"));
        EXPECT_EQ(prueba::vistas(QStringLiteral("contab_compro")), 0);
        EXPECT_EQ(prueba::vistas(QStringLiteral("contabilidad")), 0);
        // Consent ends the program; a refusal leaves swsalida set and the
        // main window at home.
        EXPECT_EQ(principal.isVisible(), !consiente);
        EXPECT_EQ(r.salidas, consiente ? 1 : 0);
        EXPECT_TRUE(b.e->g.swsalida);
        // Nothing was saved by the card that failed.
        auto n = b.db().escalar(QStringLiteral("SELECT count(*) FROM libro"));
        EXPECT_TRUE(!n.ok() || n.valor().numero() == 0);
    }
}

}  // namespace
