// The login window: passwords typed for real, three failures, the
// countdown, the marker file, and what it leaves for the welcome window.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include <QGuiApplication>

#include "formkit/boton_duda.h"
#include "formkit/mensaje.h"
#include "shell/clave.h"
#include "shell/seguridad.h"
#include "shell/usuarios.h"
#include "tests/shell/apoyo_shell.h"
#include "tests/apoyo/espera.h"
#include "tests/formkit/apoyo_caja.h"

namespace {

using prueba::banco;

// Signs in, fails and waits in the login window, and checks what it leaves in the globals: stage 4
// and the user's name on success, stage 5 on a refusal. The first tests use this helper, which
// shows the window alone and, for each attempt, empties the box, types and clicks the confirm
// button, with messages noted by the banco. The later ones use sobre_bienvenida, which opens the
// login over a parent window with real message boxes, so that focus and closing behave as in the
// program. Users, the marker file and the globals are prepared before the window is built.
struct sesion {
    explicit sesion(banco& b) : v(b.ctx) { v.show(); }
    void teclea(const QString& t) {
        v.clave->clear();
        QTest::keyClicks(v.clave, t);
        QTest::mouseClick(v.confirmar, Qt::LeftButton);
    }
    shell::seguridad v;
};

TEST(seguridad, primera_vez_crea_el_usuario_inicial_y_entra_con_la_clave_de_la_instalacion) {
    banco b;
    sesion s(b);
    ASSERT_EQ(s.v.usuario->count(), 1);
    EXPECT_EQ(s.v.usuario->currentText(), QStringLiteral("USUARIO INICIAL"));
    EXPECT_EQ(s.v.clave->echoMode(), QLineEdit::Password);
    // Typed in lower case to show that case does not matter for the installation's password
    // either.
    s.teclea(b.e->inst.clave_inicial.toLower());
    EXPECT_FALSE(s.v.isVisible());
    EXPECT_EQ(b.e->g.la_etapa, 4);
    EXPECT_EQ(b.e->g.c_usuario, QStringLiteral("USUARIO INICIAL"));
    EXPECT_FALSE(b.e->g.swsalir);
    EXPECT_GT(b.ctx.registro_usuario, 0);
}

// What is typed is compared in upper case and only up to ten characters: "abcdefghijZ" counts as
// ABCDEFGHIJ and gets in. The password must belong to the chosen user, so PEDRO's does not open
// ANA's account.
TEST(seguridad, claves_tecleadas) {
    struct caso {
        const char* nombre;
        const char* usuario;
        const char* tecleada;
        bool entra;
    };
    const caso casos[] = {
        {"exacta", "ANA", "ABCDEFGHIJ", true},
        {"en minusculas", "ANA", "abcdefghij", true},
        {"once caracteres: cuentan diez", "ANA", "abcdefghijZ", true},
        {"de otro usuario", "ANA", "plana", false},
        {"fila antigua en claro", "PEDRO", "plana", true},
        {"errada", "PEDRO", "plano", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        ASSERT_TRUE(shell::guarda_usuario(*b.e, 0, QStringLiteral("ANA"), QStringLiteral("ABCDEFGHIJ"), {}).ok());
        const QString t = shell::tabla_usuarios(*b.e);
        // Inserted with plain SQL instead of guarda_usuario, so the password is stored exactly as
        // written, as in an old row.
        ASSERT_TRUE(b.db()
                        .ejecuta(QStringLiteral("INSERT INTO %1 (nombre, clave, negadas) VALUES ('PEDRO', 'PLANA', "
                                                "'reportes            _')")
                                     .arg(t))
                        .ok());
        sesion s(b);
        s.v.usuario->setCurrentIndex(s.v.usuario->findText(QString::fromUtf8(c.usuario)));
        s.teclea(QString::fromUtf8(c.tecleada));
        EXPECT_EQ(!s.v.isVisible(), c.entra);
        EXPECT_EQ(s.v.xcuenta(), c.entra ? 0 : 1);
        if (c.entra) {
            EXPECT_EQ(b.e->g.c_usuario, QString::fromUtf8(c.usuario));
            EXPECT_EQ(b.e->g.la_etapa, 4);
        } else {
            EXPECT_TRUE(b.srv.vio(QStringLiteral("CLAVE INVALIDA, Intento 1 de 3")));
            // After a failure the box is emptied for the next attempt, and no user name may be
            // left in the globals.
            EXPECT_TRUE(s.v.clave->text().isEmpty());
            EXPECT_TRUE(b.e->g.c_usuario.isEmpty());
        }
        if (QString::fromUtf8(c.usuario) == QLatin1String("PEDRO") && c.entra) {
            // The row's denied keys are taken over whole, padding blanks included, since the
            // rights are looked up in this text.
            EXPECT_EQ(b.e->g.c_negadas, QStringLiteral("reportes            _"));
        }
    }
}

// A password of blanks is refused with its own message and uses up no attempt, so three wrong ones
// are still needed afterwards. The third closes the window and asks for the program to end.
TEST(seguridad, en_blanco_no_cuenta_y_la_tercera_falla_termina) {
    banco b;
    sesion s(b);
    s.teclea(QStringLiteral("   "));
    EXPECT_TRUE(b.srv.vio(QStringLiteral("LA CLAVE NO PUEDE ESTAR EN BLANCO")));
    EXPECT_EQ(s.v.xcuenta(), 0);
    EXPECT_TRUE(s.v.isVisible());
    for (int i = 1; i <= 3; ++i) s.teclea(QStringLiteral("MALA"));
    EXPECT_TRUE(b.srv.vio(QStringLiteral("CLAVE INVALIDA, Intento 3 de 3")));
    EXPECT_FALSE(s.v.isVisible());
    EXPECT_EQ(b.e->g.la_etapa, 5);
    EXPECT_TRUE(b.e->g.swsalida);
    EXPECT_TRUE(b.e->g.c_usuario.isEmpty());
}

// Typing must not hold back or restart the countdown. It ends at 100 after 500 ticks, 0.2 a tick;
// such a sum is not exact in floating point, hence the tolerance.
TEST(seguridad, la_cuenta_regresiva_cierra_aun_tecleando) {
    banco b;
    sesion s(b);
    QTest::keyClicks(s.v.clave, QStringLiteral("AB"));
    // 500 ticks of 100 ms, on the tests' fast clock.
    QTRY_VERIFY_WITH_TIMEOUT(!s.v.isVisible(), 20000);
    EXPECT_NEAR(s.v.lapso(), 100.0, 1e-9);
    EXPECT_EQ(b.e->g.la_etapa, 5);
    EXPECT_NEAR(s.v.cuenta->eltiempo(), 100.0, 1e-9);
}

// Closing the window counts as a refusal, stage 5, without a single attempt being made. swsalir,
// true while the login is open, must be released on this path as well.
TEST(seguridad, el_boton_cerrar_es_un_rechazo) {
    banco b;
    sesion s(b);
    EXPECT_TRUE(b.e->g.swsalir);  // held while the login is open
    QTest::mouseClick(s.v.barra()->salida, Qt::LeftButton);
    EXPECT_FALSE(s.v.isVisible());
    EXPECT_EQ(b.e->g.la_etapa, 5);
    EXPECT_FALSE(b.e->g.swsalir);
}

// The marker's text is trimmed and put in upper case, so "  luis \n" selects LUIS. A name that
// matches nobody leaves the first user, ANA. In both cases the window stays open until the
// password is typed.
TEST(seguridad, el_marcador_preselecciona_y_aun_pide_la_clave) {
    struct caso {
        const char* nombre;
        const char* marcador;
        const char* elegido;
    };
    const caso casos[] = {
        {"nombra a uno", "  luis \n", "LUIS"},
        {"no nombra a nadie", "NADIE", "ANA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        for (const char* n : {"ANA", "LUIS"})
            ASSERT_TRUE(shell::guarda_usuario(*b.e, 0, QString::fromLatin1(n), QString::fromLatin1(n), {}).ok());
        b.inst.escribir(QStringLiteral("kwauto.kwk"), c.marcador);
        // Set by hand because the start-up, which normally sets it when it finds the marker, is
        // not run here.
        b.e->g.c_automatico = true;
        sesion s(b);
        EXPECT_EQ(s.v.usuario->currentText(), QString::fromUtf8(c.elegido));
        EXPECT_TRUE(s.v.isVisible());
        s.teclea(QString::fromUtf8(c.elegido));
        EXPECT_EQ(b.e->g.c_usuario, QString::fromUtf8(c.elegido));
    }
}


// The login as the program opens it: over the welcome window (a tool
// window, which never keeps the program alive by itself), with the real
// boxes and message windows.
// Runs the case inside the program's own event loop, as the program runs
// its windows: only there does the close of the last window end it.
// Returns how often the program was left without a window of its own.
int en_el_bucle(const std::function<void()>& caso) {
    // Created before the loop starts so that no signal is missed.
    QSignalSpy sin_ventanas(qApp, &QGuiApplication::lastWindowClosed);
    // A zero timer runs the case as soon as exec is processing events. The case is captured by
    // reference, which holds because this function does not return before the loop ends.
    QTimer::singleShot(0, qApp, [&] {
        caso();
        // Nothing else ends the loop, so this must be reached. A fatal assertion inside the case
        // only returns from the case, and the loop still stops.
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    return static_cast<int>(sin_ventanas.count());
}

// The login is a child of debajo, which owns it, so v is not deleted here. srv must stay declared
// before ctx, because members are built in that order and the context is given the services.
struct sobre_bienvenida {
    explicit sobre_bienvenida(banco& b)
        : debajo(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool), ctx{*b.e, srv, {}, 0} {
        debajo.show();
        v = new shell::seguridad(ctx, &debajo);
        // open returns at once, unlike exec, so the constructor can finish and the test can go on
        // typing into the login.
        v->open();
        v->activateWindow();
        // Keyboard focus only reaches the active window, so the tests must not type or check focus
        // before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(v));
    }
    QDialog debajo;
    formkit::servicios_ventanas srv;
    shell::contexto ctx;
    shell::seguridad* v;
};

// Each case gives the text typed, the box expected, the way it is closed and the attempts counted
// afterwards. Enter, Esc and a click must all close the box alone, and a later correct password
// must still get in.
TEST(seguridad, un_aviso_se_cierra_y_vuelve_al_ingreso_con_sus_intentos) {
    struct caso {
        const char* nombre;
        const char* tecleada;
        const char* texto;
        QMessageBox::Icon icono;
        std::function<void(QMessageBox*)> cierra;
        int intentos;
    };
    // The key is copied into the returned function, which runs long after this one has ended.
    auto tecla = [](Qt::Key k) { return [k](QMessageBox* c) { QTest::keyClick(c, k); }; };
    const caso casos[] = {
        {"en blanco, Enter", "", "LA CLAVE NO PUEDE ESTAR EN BLANCO", QMessageBox::Critical, tecla(Qt::Key_Return), 0},
        {"errada, Enter", "MALA", "CLAVE INVALIDA, Intento 1 de 3", QMessageBox::Warning, tecla(Qt::Key_Return), 1},
        {"errada, Esc", "MALA", "CLAVE INVALIDA, Intento 1 de 3", QMessageBox::Warning, tecla(Qt::Key_Escape), 1},
        {"errada, clic", "MALA", "CLAVE INVALIDA, Intento 1 de 3", QMessageBox::Warning,
         [](QMessageBox* c) { prueba::pulsa_boton(c, QStringLiteral("Aceptar")); }, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        const int sin_ventanas = en_el_bucle([&] {
        sobre_bienvenida s(b);
        prueba::caja_vista caja;
        // Must come before the Enter below, which does not return until the box has been closed.
        prueba::cuando_abra_caja(caja, c.cierra);
        QTest::keyClicks(s.v->clave, QString::fromUtf8(c.tecleada));
        QTest::keyClick(s.v->clave, Qt::Key_Return);  // Enter presses "Confirmar"
        EXPECT_EQ(caja.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(caja.titulo, b.e->g.c_aviso1);
        EXPECT_EQ(caja.icono, c.icono);
        EXPECT_EQ(caja.botones, QStringList{QStringLiteral("Aceptar")});
        // Lets the events left by the closing box run, so a login closed by mistake would be seen
        // in the next check.
        QTest::qWait(20);
        EXPECT_TRUE(s.v->isVisible());
        EXPECT_EQ(s.v->xcuenta(), c.intentos);
        // The box gave the window its focus back on the password box.
        EXPECT_EQ(s.v->focusWidget(), s.v->clave);
        // The attempts left still sign in.
        QTest::keyClicks(s.v->clave, b.e->inst.clave_inicial);
        QTest::keyClick(s.v->clave, Qt::Key_Return);
        EXPECT_FALSE(s.v->isVisible());
        EXPECT_EQ(b.e->g.la_etapa, 4);
        });
        // Closing the box must never make Qt believe that the last window is gone, since that
        // would end the program in the middle of the login.
        EXPECT_EQ(sin_ventanas, 0);
    }
}

// The Esc that closes the help message must not reach the login underneath. The stage stays at 0,
// neither accepted (4) nor refused (5).
TEST(seguridad, esc_en_el_bombillo_cierra_solo_su_mensaje) {
    banco b;
    const int sin_ventanas = en_el_bucle([&] {
    sobre_bienvenida s(b);
    QString texto;
    prueba::cuando_abra(QStringLiteral("mensaje02"), [&](QWidget* w) {
        texto = static_cast<formkit::ventana_mensaje*>(w)->datos().texto;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    auto* duda = s.v->findChild<formkit::boton_duda*>();
    ASSERT_NE(duda, nullptr);
    QTest::mouseClick(duda->duda, Qt::LeftButton);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Al usar el Sistema")));
    QTest::qWait(20);
    EXPECT_TRUE(s.v->isVisible());
    EXPECT_EQ(b.e->g.la_etapa, 0);
    });
    EXPECT_EQ(sin_ventanas, 0);
}

// Without the marker the user has to be chosen first, so the focus starts in the list; with it the
// user is already selected and the focus goes straight to the password.
TEST(seguridad, el_foco_empieza_en_la_lista_o_en_la_clave_con_su_marca) {
    for (const bool automatico : {false, true}) {
        SCOPED_TRACE(automatico ? "con kwauto.kwk" : "sin marcador");
        banco b;
        if (automatico) {
            b.inst.escribir(QStringLiteral("kwauto.kwk"), "USUARIO INICIAL");
            b.e->g.c_automatico = true;
        }
        sobre_bienvenida s(b);
        // The cast gives both branches a common type; the two widgets are of different classes.
        QWidget* esperado = automatico ? static_cast<QWidget*>(s.v->clave) : s.v->usuario;
        EXPECT_EQ(QApplication::focusWidget(), esperado)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        EXPECT_TRUE(esperado->hasFocus());
        // The mark: the focused control looks otherwise than without the focus.
        EXPECT_TRUE(s.v->testAttribute(Qt::WA_KeyboardFocusChange));
        // The same control is pictured with the focus and again after it has moved to the confirm
        // button. Equal images would mean that the user cannot see where the focus is.
        const QImage con = esperado->grab().toImage();
        s.v->confirmar->setFocus();
        const QImage sin = esperado->grab().toImage();
        EXPECT_NE(con, sin);
        // The focus goes back first so that the saved picture shows the login as it opens.
        esperado->setFocus();
        s.v->grab().save(QStringLiteral("/tmp/h17a_login_%1.png").arg(automatico ? 1 : 0));
    }
}

}  // namespace
