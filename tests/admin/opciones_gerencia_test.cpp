// "Opciones del Sistema": the profile line, rights and station rules of
// its options, the roads from the main window to the windows it opens,
// and the end of the program once the exit switch is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "admin/opciones_gerencia.h"
#include "admin/opciones_gerencia_modelo.h"
#include "admin/tabla_moneda.h"
#include "shell/inicio.h"
#include "shell/negadas.h"
#include "tests/admin/apoyo_admin.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;
using prueba::principal;

// Runs accion once the modal window named nombre is in front.
void cuando(const QString& nombre, std::function<void(QWidget*)> accion, int intentos = 500) {
    // The wait is a chain of timers because the call that opens a modal window does not return
    // until that window closes, so it has to be armed before the click or elige that opens it. At
    // 10 ms a try, the default 500 tries give up after about five seconds.
    QTimer::singleShot(10, [nombre, accion = std::move(accion), intentos] {
        QWidget* w = QApplication::activeModalWidget();
        // The window in front must carry the name, so several waits can be armed together: each
        // spends tries until its own window is up.
        if (w && w->objectName() == nombre && w->isVisible()) {
            accion(w);
            return;
        }
        if (intentos > 0) {
            // A single shot fires once, so a miss arms a new one with one try less.
            cuando(nombre, accion, intentos - 1);
            return;
        }
        // The open window is closed as well as the failure noted, since the call under test would
        // otherwise stay blocked in it and the run would never end.
        ADD_FAILURE() << "never in front: " << nombre.toStdString();
        if (w) w->close();
    });
}

// Any part of a text matches, with case respected. Texts that pass through b.srv are kept apart
// and have to be looked up there.
bool vio_guion(banco& b, const QString& parte) {
    for (const auto& m : b.guion.vistos())
        if (m.texto.contains(parte)) return true;
    return false;
}

TEST(opciones_gerencia, linea_de_perfil) {
    struct caso {
        const char* nombre;
        bool especial;
        bool multi;
        const char* linea;
    };
    // The two flags act independently: contribuye chooses the first half of the line and
    // multiempresa the second, so all four pairs are listed.
    const caso casos[] = {
        {"ordinario unica", false, false, "C. Ordinario. - Tipo: Unica"},
        {"especial unica", true, false, "C. Especial. - Tipo: Unica"},
        {"ordinario multi", false, true, "C. Ordinario. - Tipo: Multiempresa"},
        {"especial multi", true, true, "C. Especial. - Tipo: Multiempresa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new globales for each case, so that no flag carries over from the one before.
        core::globales g;
        g.c_contribuye = c.especial;
        g.c_multiempresa = c.multi;
        EXPECT_EQ(admin::linea_perfil(g), QString::fromUtf8(c.linea));
    }
}

// Built at the opening: a later change shows at the next opening only.
TEST(opciones_gerencia, perfil_al_abrir) {
    banco b;
    b.e->g.zempresa = QStringLiteral("MI EMPRESA C.A.");
    b.e->g.zrif = QStringLiteral("J-12345678-9");
    admin::opciones_gerencia v(b.ctx);
    EXPECT_EQ(v.empresa->text(), QStringLiteral("MI EMPRESA C.A."));
    EXPECT_EQ(v.rif->text(), QStringLiteral("J-12345678-9"));
    EXPECT_EQ(v.perfil->text(), QStringLiteral("C. Ordinario. - Tipo: Unica"));
    b.e->g.c_contribuye = true;
    EXPECT_EQ(v.perfil->text(), QStringLiteral("C. Ordinario. - Tipo: Unica"));
    // The window is never shown here, so isVisible() would be false for every child and prove
    // nothing; isVisibleTo tells whether the button itself is hidden.
    for (QPushButton* h : {v.apariencia, v.recalcular_saldos, v.retasas}) EXPECT_FALSE(h->isVisibleTo(&v));
}

TEST(opciones_gerencia, parametros_negados_sin_aviso) {
    banco b;
    // With para_fiscal denied, the refusal has to be the single text: the equality below also
    // fails if the parameters notice comes up first.
    b.e->g.c_negadas = shell::pieza_negada(QStringLiteral("para_fiscal"));
    admin::opciones_gerencia v(b.ctx);
    v.show();
    QTest::mouseClick(v.botones[0], Qt::LeftButton);
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("No autorizado...")});
}

// The accepted notice opens the parameters; a refused confirmation opens nothing.
TEST(opciones_gerencia, aviso_y_confirmacion) {
    banco b;
    admin::opciones_gerencia v(b.ctx);
    v.show();
    // The script accepts the notice: the parameters open after it.
    bool abiertos = false;
    // Armed before the click, which returns only once the parameters are closed; the Escape is
    // what lets it return.
    prueba::cuando_abra(QStringLiteral("para_fiscal"), [&](QWidget* w) {
        abiertos = true;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::mouseClick(v.botones[0], Qt::LeftButton);
    EXPECT_TRUE(abiertos);
    EXPECT_EQ(b.srv.textos, QStringList{admin::aviso_parametros()});
    // Emptied so that the next equality sees the texts of the second click alone.
    b.srv.textos.clear();
    // The coming confirmation is answered no. botones counts from 0, so botones[5] is option 6.
    b.srv.consentir = {false};
    QTest::mouseClick(v.botones[5], Qt::LeftButton);
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("Desea RECONSTRUIR los Archivos del Sistema?")});
}

TEST(opciones_gerencia, en_una_estacion) {
    banco b;
    b.e->g.c_estacion = true;
    b.e->g.c_negadas = shell::pieza_negada(QStringLiteral("usuario"));
    admin::opciones_gerencia v(b.ctx);
    v.show();
    // On a station options 1, 3 and 4 stay enabled, while 2, 5, 6 and 7 are off.
    const bool activas[] = {true, false, true, true, false, false, false};
    for (size_t i = 0; i < 7; ++i) {
        // Traced from 1, as elige numbers the options.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(v.botones[i]->isEnabled(), activas[i]);
    }
    QStringList vistas;
    // Both waits start now, yet vistas fills in the order of the clicks, since each one answers to
    // its own window name.
    for (const char* nombre : {"para_fiscal", "tabla_moneda"})
        cuando(QString::fromLatin1(nombre), [&vistas](QWidget* w) {
            vistas << w->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
        });
    QTest::mouseClick(v.botones[0], Qt::LeftButton);
    QTest::mouseClick(v.botones[3], Qt::LeftButton);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("para_fiscal"), QStringLiteral("tabla_moneda")}));
    // Called directly, elige goes past the disabled button, so this shows that option 5 is also
    // held back on a station inside elige and asks no question.
    v.elige(5);
    EXPECT_FALSE(vio_guion(b, QStringLiteral("Desea organizar")));
    EXPECT_EQ(b.srv.textos, QStringList{admin::aviso_parametros()});
}

// The roads from the main window's "4. Opciones".

TEST(opciones_gerencia, caminos_desde_el_menu) {
    banco b;
    principal p(b);
    QStringList vistas;
    // Each call makes one full trip: the hub's wait arms the child's, elige returns when the child
    // is closed, and the Escape on the hub lets the main window's elige return. One trip is
    // therefore over before the next begins.
    auto entra = [&](int opcion, const QString& hija) {
        cuando(QStringLiteral("opciones_gerencia"), [&, opcion, hija](QWidget* w) {
            auto* hub = static_cast<admin::opciones_gerencia*>(w);
            // Option 5 opens no window of its own, so it passes an empty name; a wait for it would
            // use up its tries and fail the test.
            if (!hija.isEmpty())
                cuando(hija, [&, hija](QWidget* h) {
                    vistas << hija;
                    QTest::keyClick(h, Qt::Key_Escape);
                });
            hub->elige(opcion);
            // Back from the child, every table closed again.
            EXPECT_TRUE(b.e->datos.aliases().empty());
            QTest::keyClick(hub, Qt::Key_Escape);
        });
        p.v.elige(shell::inicio::opciones);
    };
    entra(2, QStringLiteral("usuario"));
    entra(3, QStringLiteral("tabla_iva"));
    entra(4, QStringLiteral("tabla_moneda"));
    entra(5, {});
    entra(7, QStringLiteral("importar_datos"));
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("usuario"), QStringLiteral("tabla_iva"), QStringLiteral("tabla_moneda"),
                                   QStringLiteral("importar_datos")}));
    // "Ordenar Archivos" asks its own question, with no rights test.
    EXPECT_TRUE(vio_guion(b, QStringLiteral("Desea organizar los Archivos del Sistema")));
    // None of the five trips raises the exit switch, so the main window stays open and no restart
    // is announced.
    EXPECT_FALSE(p.salio);
    EXPECT_FALSE(b.srv.vio(admin::aviso_reinicio()));
}

// The exit switch raised while a child is open (the error box's way out):
// the hub closes by itself, shows the restart notice and the program ends
// without the exit confirmation.
TEST(opciones_gerencia, interruptor_de_salida) {
    banco b;
    principal p(b);
    cuando(QStringLiteral("opciones_gerencia"), [&](QWidget* w) {
        cuando(QStringLiteral("tabla_moneda"), [&](QWidget* h) {
            // Raised before the Escape, so that the hub finds it up as soon as the child returns.
            b.e->g.swsalida = true;
            QTest::keyClick(h, Qt::Key_Escape);
        });
        // No Escape is sent to the hub here: if it did not close by itself, the main window's
        // elige would not return.
        static_cast<admin::opciones_gerencia*>(w)->elige(4);
    });
    p.v.elige(shell::inicio::opciones);
    EXPECT_TRUE(b.srv.vio(admin::aviso_reinicio()));
    EXPECT_TRUE(p.salio);
    // The exit question is looked for among the script's texts and in b.srv, so it cannot slip by
    // on either road.
    EXPECT_FALSE(vio_guion(b, QStringLiteral("DESEA SALIR DEL SISTEMA?")));
    EXPECT_FALSE(b.srv.vio(QStringLiteral("DESEA SALIR DEL SISTEMA?")));
}

TEST(opciones_gerencia, controles) {
    // The company name and RIF are set before the window is built, because its labels are filled
    // at the opening. orden names the options in the order Tab should visit them.
    prueba::revisa_tabla<banco>({
        {"opciones_gerencia",
         [](banco& b) {
             b.e->g.zempresa = QStringLiteral("COMERCIALIZADORA DEL CENTRO C.A.");
             b.e->g.zrif = QStringLiteral("J-12345678-9");
             return std::make_unique<admin::opciones_gerencia>(b.ctx);
         },
         {.orden = {"opcion1", "opcion2", "opcion3", "opcion4", "opcion5", "opcion6", "opcion7"}}},
    });
}

}  // namespace
