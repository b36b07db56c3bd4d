// The end of the program asked without a question (swsalida): the error
// box's Cancel in the main window's own code and during the start-up,
// through the real boxes and windows; and salida_sistema's box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/inicio.h"
#include "formkit/ventana.h"
#include "shell/entra1.h"
#include "shell/inicio.h"
#include "shell/seguridad.h"
#include "tests/shell/apoyo_salida.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;
using prueba::con_ventanas;

void cierra_restos() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QApplication::processEvents();
}

TEST(salida, una_falla_de_la_ventana_principal) {
    for (const bool consiente : {true, false}) {
        SCOPED_TRACE(consiente ? "consiente" : "rehusa");
        banco b;
        con_ventanas r(b);
        prueba::vigia vigia;
        int hubs = 0;
        r.ctx.hubs.contabilidad = [&](QWidget* p) {
            ++hubs;
            formkit::ventana hub(QStringLiteral("contabilidad"), QStringLiteral("Asientos Contables"),
                                 QStringLiteral("sin-ayuda"), formkit::clase_barra::normal, p);
            hub.exec();
        };
        shell::inicio v(r.ctx);
        v.show();
        prueba::camino_salida camino;
        camino.espera(consiente);
        prueba::falla_en(&v, *b.e);
        QTRY_VERIFY(!camino.pregunta.isEmpty());
        prueba::es_la_caja_de_error(camino.caja);
        EXPECT_EQ(camino.pregunta, QStringLiteral("Debe salir del Sistema!!"));
        EXPECT_TRUE(b.e->g.swsalida);
        QTest::qWait(20);
        EXPECT_EQ(v.isVisible(), !consiente);
        EXPECT_EQ(r.salidas, consiente ? 1 : 0);
        if (consiente) continue;
        // Declined: the next window that watches swsalida closes itself at
        // once, and the main window stays.
        QTest::keyClick(&v, Qt::Key_1);
        EXPECT_EQ(hubs, 1);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(b.e->g.swsalida);
        EXPECT_EQ(r.salidas, 0);
    }
}

// The chain as the program runs it, with a fault in one of its windows.
TEST(salida, una_falla_durante_el_arranque_termina_sin_pregunta) {
    struct caso {
        const char* nombre;
        const char* ventana;  // where the fault happens
        bool consiente;
    };
    const caso casos[] = {
        {"en la carga, consiente", "entra2", true},
        {"en la carga, rehusa", "entra2", false},
        {"en el ingreso", "seguridad", false},
    };
    // The loading screen lives as long as its animation.
    prueba::con_animacion animada;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        con_ventanas r(b);
        prueba::vigia vigia;
        const bool en_ingreso = QString::fromLatin1(c.ventana) == QLatin1String("seguridad");
        prueba::camino_salida camino;
        bool ingreso = false;
        double lapso = -1;  // the login's countdown when it closed
        prueba::cuando_abra(QString::fromLatin1(c.ventana), [&](QWidget* w) {
            camino.espera(c.consiente, !en_ingreso);
            if (auto* s = qobject_cast<shell::seguridad*>(w))
                QObject::connect(s, &QDialog::finished, [&lapso, s] { lapso = s->lapso(); });
            prueba::falla_en(w, *b.e);
        });
        shell::arranca(r.ctx);
        QTRY_VERIFY_WITH_TIMEOUT(r.salidas > 0 || (!en_ingreso && prueba::vistas(QStringLiteral("seguridad")) > 0),
                                 20000);
        ingreso = !en_ingreso && prueba::vistas(QStringLiteral("seguridad")) > 0;
        prueba::es_la_caja_de_error(camino.caja);
        if (!en_ingreso) EXPECT_EQ(camino.pregunta, QStringLiteral("Debe salir del Sistema!!"));
        EXPECT_EQ(r.salidas, 1);
        EXPECT_NE(b.e->g.la_etapa, 4);
        EXPECT_FALSE(ingreso);  // the login never opens after the fault
        if (en_ingreso) EXPECT_LT(lapso, 100.0);  // closed by the fault's way out, not by its countdown
        EXPECT_EQ(prueba::vistas(QStringLiteral("inicio")), 0);
        // No question on the way out: salida_sistema asked nothing.
        EXPECT_TRUE(b.guion.vistos().empty());
        cierra_restos();
    }
}

TEST(salida, cancelado_en_el_inicio_no_abre_el_splash) {
    banco b;
    con_ventanas r(b);
    b.e->g.swsalida = true;  // Cancel in the error box while inicio ran
    shell::arranca(r.ctx);
    QTRY_COMPARE(r.salidas, 1);
    EXPECT_EQ(prueba::vistas(QStringLiteral("entra0")), 0);
}

TEST(salida, salida_sistema_muestra_su_caja) {
    banco b;
    con_ventanas r(b);
    prueba::caja_vista caja;
    prueba::cuando_abra_caja(caja, [](QMessageBox* c) {
        c->grab().save(QStringLiteral("/tmp/h17a_caja_salir.png"));
        QTest::keyClick(c, Qt::Key_Return);
    });
    EXPECT_FALSE(core::salida_sistema(*b.e));  // Enter takes the default, No
    EXPECT_EQ(caja.titulo, QStringLiteral(" ** AVISO **"));
    EXPECT_EQ(caja.texto, QStringLiteral("DESEA SALIR DEL SISTEMA?"));
    EXPECT_EQ(caja.icono, QMessageBox::Question);
    EXPECT_EQ(caja.botones, (QStringList{QStringLiteral("No"), QStringLiteral("Sí")}));
    EXPECT_EQ(caja.defecto, QStringLiteral("No"));
    EXPECT_EQ(r.salidas, 0);
    prueba::cuando_abra_caja(caja, [](QMessageBox* c) { prueba::pulsa_boton(c, QStringLiteral("Sí")); });
    EXPECT_TRUE(core::salida_sistema(*b.e));
    EXPECT_EQ(r.salidas, 1);
}

}  // namespace
