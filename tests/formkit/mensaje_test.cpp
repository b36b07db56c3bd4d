// The message and notice windows: what they read from a message, how they
// close, their timing, and the choice of window.
#include <gtest/gtest.h>

#include <QTest>

#include "formkit/kit.h"
#include "formkit/mensaje.h"
#include "formkit/mensaje01.h"
#include "formkit/servicios_ventanas.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/apoyo/espera.h"

namespace {

// Feeds plain, tagged and malformed texts to the message windows and checks the parts read, the
// window chosen, the timers and the value left on closing. One table drives both lee_mensaje and
// the real mensaje02 window, so a new row tests both. Windows built directly are shown without
// blocking and driven with keys and clicks. The opening routines block, so a cuando_abra callback
// is registered first to close the window, unless its own timer does. Expected intervals go
// through formkit::ms, as the program's main speeds up the kit's clock.
struct caso_lee {
    const char* nombre;
    const char* mensaje;
    const char* texto;
    // True in the rows whose message has TITULO followed by a blank, even when the title is empty
    // or the tag is not closed.
    bool conboton;
    const char* titulo;
    bool conaudio;
    // 0 stands for no usable size: zero, -4 and a word all give it, while 99999999 is cut to 72.
    int tama;
};

// Without a MENSAJE tag the whole message is shown, other tags included; a tag left open runs to
// the end of the text. A missing TITULO gives the title Aviso, but an empty one gives an empty
// title.
const caso_lee casos_lee[] = {
    {"texto llano", "Datos actualizados...", "Datos actualizados...", false, "Aviso", false, 0},
    {"etiqueta completa", "<MENSAJE Hola><TITULO Ayuda><AUDIO a.wav><TAMA_LETRA 20>", "Hola", true, "Ayuda", true, 20},
    {"sin MENSAJE muestra todo", "<TITULO T><TAMA_LETRA 14>", "<TITULO T><TAMA_LETRA 14>", true, "T", false, 14},
    {"titulo vacio", "<MENSAJE x><TITULO >", "x", true, "", false, 0},
    {"tamano cero", "<MENSAJE x><TAMA_LETRA 0>", "x", false, "Aviso", false, 0},
    {"tamano no numerico", "<MENSAJE x><TAMA_LETRA grande>", "x", false, "Aviso", false, 0},
    {"tamano negativo", "<MENSAJE x><TAMA_LETRA -4>", "x", false, "Aviso", false, 0},
    {"tamano desmedido", "<MENSAJE x><TAMA_LETRA 99999999>", "x", false, "Aviso", false, 72},
    {"MENSAJE sin blanco", "<MENSAJE>", "", false, "Aviso", false, 0},
    {"MENSAJE sin cierre", "<MENSAJE abierto", "abierto", false, "Aviso", false, 0},
    {"TITULO sin cierre", "<TITULO abierto", "<TITULO abierto", true, "abierto", false, 0},
    {"TITULO sin blanco no titula", "<TITULO>", "<TITULO>", false, "Aviso", false, 0},
    {"corchetes sueltos", ">>><<<", ">>><<<", false, "Aviso", false, 0},
    {"vacio", "", "", false, "Aviso", false, 0},
};

TEST(mensaje, lee_sus_piezas) {
    for (const auto& c : casos_lee) {
        SCOPED_TRACE(c.nombre);
        const auto d = formkit::lee_mensaje(QString::fromUtf8(c.mensaje));
        EXPECT_EQ(d.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(d.conboton, c.conboton);
        EXPECT_EQ(d.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(d.conaudio, c.conaudio);
        EXPECT_EQ(d.tama_letra, c.tama);
    }
}

TEST(mensaje, mal_formados_abren_y_cierran) {
    for (const auto& c : casos_lee) {
        SCOPED_TRACE(c.nombre);
        formkit::mensaje02 v(QString::fromUtf8(c.mensaje));
        v.show();
        EXPECT_EQ(v.barra()->Label1->text(), QString::fromUtf8(c.titulo));
        QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.result(), 1);
    }
}

TEST(mensaje, eleccion_de_ventana) {
    const QString de150(150, QLatin1Char('a'));
    const QString de151(151, QLatin1Char('a'));
    // Only the text inside MENSAJE counts, not the tag: this message is 9 + 150 + 1 = 160
    // characters long and still not wide, and one letter more tips it over. Untagged text of 300
    // letters is not wide either.
    EXPECT_FALSE(formkit::es_amplio(QStringLiteral("<MENSAJE ") + de150 + QStringLiteral(">")));
    EXPECT_TRUE(formkit::es_amplio(QStringLiteral("<MENSAJE ") + de151 + QStringLiteral(">")));
    EXPECT_FALSE(formkit::es_amplio(QString(300, QLatin1Char('b'))));

    QString abierta;
    prueba::cuando_abra(QStringLiteral("mensaje_amplio"), [&](QWidget* w) {
        abierta = w->objectName();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_TRUE(formkit::abre_mensaje(QStringLiteral("<MENSAJE ") + de151 + QStringLiteral(">")));
    EXPECT_EQ(abierta, QStringLiteral("mensaje_amplio"));
}

TEST(mensaje, con_segundos_se_cierra_sola_y_no_repite) {
    for (const double segundos : {3.0, 0.5}) {
        formkit::mensaje02 v(QStringLiteral("Guardado"), segundos);
        EXPECT_EQ(v.cierre()->interval(), formkit::ms(segundos * 1000));
        EXPECT_FALSE(v.repite()->isActive());
        v.show();
        // The macro runs the event loop while it waits, which the closing timer needs in order to
        // fire.
        QTRY_VERIFY_WITH_TIMEOUT(!v.isVisible(), 2000);
        EXPECT_EQ(v.result(), 1);
    }
    // Through the opening routine too: exec() returns by itself.
    EXPECT_TRUE(formkit::abre_mensaje(QStringLiteral("<MENSAJE adios><TITULO Fin>"), 1));
}

TEST(mensaje, sin_segundos_espera_y_repite) {
    formkit::mensaje02 v(QStringLiteral("Espere"));
    formkit::mensaje_amplio a(QStringLiteral("Espere"));
    EXPECT_FALSE(v.cierre()->isActive());
    EXPECT_EQ(v.repite()->interval(), formkit::ms(20000));
    EXPECT_EQ(a.repite()->interval(), formkit::ms(30000));
    v.show();
    // Three repeat periods pass with events running, so a timer that fired once and stopped, or
    // one that closed the window, would show up below.
    QTest::qWait(formkit::ms(20000) * 3);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.repite()->isActive());
}

TEST(mensaje, titulada_o_no) {
    formkit::mensaje02 llano(QStringLiteral("Hola"));
    llano.show();
    EXPECT_EQ(llano.barra()->Label1->text(), QStringLiteral("Aviso"));
    EXPECT_EQ(llano.barra()->color_activo(), formkit::color(formkit::constantes().cc_azul));
    EXPECT_FALSE(llano.continuar()->isVisible());
    EXPECT_FALSE(llano.audio()->isVisible());

    // TITULO brings the continue button and AUDIO the sound button; they are checked after show()
    // because isVisible() is false for children of a hidden window.
    formkit::mensaje02 titulada(QStringLiteral("<MENSAJE Hola><TITULO Información><AUDIO no_existe.wav>"));
    titulada.show();
    EXPECT_EQ(titulada.barra()->Label1->text(), QStringLiteral("Información"));
    EXPECT_TRUE(titulada.continuar()->isVisible());
    EXPECT_TRUE(titulada.audio()->isVisible());
    // No picture in the resources: the buttons show none and still work.
    EXPECT_TRUE(titulada.continuar()->Image1->pixmap().isNull());
    QTest::mouseClick(titulada.audio()->Command1, Qt::LeftButton);  // no such sound: stays idle
    EXPECT_FALSE(titulada.audio()->sonando());
    QTest::mouseClick(titulada.continuar()->Command1, Qt::LeftButton);
    EXPECT_FALSE(titulada.isVisible());
    EXPECT_EQ(titulada.result(), 1);
}

TEST(mensaje, el_texto_se_desliza_hasta_su_lugar) {
    prueba::kit_prueba kit;
    // Set before the windows are built; quieto, built after it goes back to false, has its text in
    // place as soon as it is shown.
    kit->animar = true;
    formkit::mensaje02 v(QStringLiteral("Un texto que sube"));
    v.show();
    EXPECT_GT(v.texto()->y(), v.reposo());  // starts below its place
    QTRY_VERIFY_WITH_TIMEOUT(v.entrada()->state() == QAbstractAnimation::Stopped, 2000);
    EXPECT_EQ(v.texto()->y(), v.reposo());

    formkit::mensaje_amplio a(QStringLiteral("Texto largo"));
    a.show();
    QTRY_VERIFY_WITH_TIMEOUT(a.entrada()->state() == QAbstractAnimation::Stopped, 2000);
    // The first step at or above 25 px, not set back onto it.
    EXPECT_LE(a.texto()->y(), 25);
    // 25 - 25/6 - 1 is about 19.8, so together with the check above a whole-pixel position from 20
    // to 25 passes: one step of 25/6 pixels plus one for rounding.
    EXPECT_GT(a.texto()->y(), 25 - 25.0 / 6.0 - 1);

    kit->animar = false;
    formkit::mensaje02 quieto(QStringLiteral("Sin animar"));
    quieto.show();
    EXPECT_EQ(quieto.texto()->y(), quieto.reposo());
}

TEST(mensaje, el_entorno_apaga_las_animaciones) {
    qputenv("TARVO_SIN_ANIMACION", "1");
    EXPECT_FALSE(formkit::animar_segun_entorno());
    // The variable is read again on each call, and removing it also keeps it from reaching later
    // tests in this process.
    qunsetenv("TARVO_SIN_ANIMACION");
    EXPECT_TRUE(formkit::animar_segun_entorno());
}

TEST(mensaje, amplio_alinea_a_la_izquierda_con_la_bandera) {
    formkit::mensaje_amplio izq(QStringLiteral("<MENSAJE texto><IZQUIERDA>"));
    formkit::mensaje_amplio centro(QStringLiteral("<MENSAJE texto>"));
    auto alineacion = [](formkit::mensaje_amplio& m) {
        return static_cast<QPlainTextEdit*>(m.texto())->document()->defaultTextOption().alignment();
    };
    EXPECT_EQ(alineacion(izq), Qt::AlignLeft);
    EXPECT_EQ(alineacion(centro), Qt::AlignHCenter);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(izq.texto())->isReadOnly());
}

TEST(aviso, aceptar_da_verdad_y_cerrar_falso) {
    prueba::kit_prueba kit;
    for (const char* como : {"aceptar", "esc", "cerrar"}) {
        SCOPED_TRACE(como);
        int contactos = 0;
        // Captures this round's counter by reference, so it is set anew on each pass.
        kit->abrir_contacto = [&] { ++contactos; };
        formkit::mensaje01 v(QStringLiteral("Se efectuaron cambios"));
        v.show();
        EXPECT_EQ(v.barra()->Label1->text(), QStringLiteral("Aviso del Sistema - Leer atentamente"));
        QTest::mouseClick(v.contacto, Qt::LeftButton);  // the card opens; the notice stays
        EXPECT_EQ(contactos, 1);
        EXPECT_TRUE(v.isVisible());
        EXPECT_FALSE(v.retorno);
        // Copied to a std::string because == between two const char* compares addresses, not
        // letters.
        const std::string c = como;
        if (c == "aceptar") QTest::mouseClick(v.aceptar, Qt::LeftButton);
        if (c == "esc") QTest::keyClick(&v, Qt::Key_Escape);
        if (c == "cerrar") QTest::mouseClick(v.barra()->salida, Qt::LeftButton);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.retorno, c == "aceptar");
    }
}

TEST(aviso, vacio_muestra_solo_la_invitacion) {
    // The braces matter: with parentheses, v(QString()) would declare a function and not a window.
    formkit::mensaje01 v{QString()};
    EXPECT_EQ(v.texto->toPlainText(), QStringLiteral("\n\npresione Aceptar para continuar..."));
    // Starts true so that the false expected below can come only from abre_aviso.
    bool resultado = true;
    prueba::cuando_abra(QStringLiteral("mensaje01"), [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    resultado = formkit::abre_aviso(QStringLiteral("x"));
    EXPECT_FALSE(resultado);
}

}  // namespace

TEST(mensaje, f_mmm_sin_texto_pide_verificar) {
    QString texto;
    prueba::cuando_abra(QStringLiteral("mensaje02"), [&](QWidget* w) {
        auto* v = qobject_cast<formkit::ventana_mensaje*>(w);
        if (v) texto = v->datos().texto;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    formkit::servicios_ventanas srv;
    // True even though Esc closed the window, unlike abre_aviso, which answers false to Esc.
    EXPECT_TRUE(formkit::f_mmm(srv));
    EXPECT_EQ(texto, QStringLiteral("Verifique la información"));
}
