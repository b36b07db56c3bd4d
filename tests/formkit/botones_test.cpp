// The composite buttons driven as a user would: the switch and its knob,
// the calendar button, the bulb, the Save and toolbar buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "formkit/boton_cmd_img.h"
#include "formkit/boton_duda.h"
#include "formkit/boton_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/boton_si_no.h"
#include "formkit/calendario.h"
#include "formkit/kit.h"
#include "formkit/ventana.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/apoyo/espera.h"

namespace {

// A card with one of each button under test. The switch and the calendar button are given their
// targets as object names, not pointers, so the names set in the constructor must match the paths
// passed to them.
class ficha_prueba : public formkit::ventana {
public:
    ficha_prueba() : ventana(QStringLiteral("ficha_prueba"), QStringLiteral("Ficha")) {
        destino = new QWidget(cuerpo());
        destino->setObjectName(QStringLiteral("destino"));
        caja = new QCheckBox(destino);
        caja->setObjectName(QStringLiteral("Check1"));
        // The dotted path goes from container to child: the widget "destino", then the box
        // "Check1" inside it.
        si_no = new formkit::boton_si_no(cuerpo(), QStringLiteral("destino.Check1"));
        si_no->setGeometry(10, 10, 100, 30);
        fecha = new QLineEdit(cuerpo());
        fecha->setObjectName(QStringLiteral("fecha1"));
        fecha->setGeometry(10, 50, 100, 24);
        calendario = new formkit::boton_fecha(cuerpo(), QStringLiteral("fecha1"));
        calendario->setGeometry(115, 50, 24, 24);
        guarda = new formkit::boton_guardar(cuerpo());
        guarda->setGeometry(10, 90, 120, 60);
        resize(400, 300);
    }
    // Stands in for a real save: the Save button calls the window's guardar(), and the count shows
    // how many times one click did so.
    void guardar() override { ++guardados; }
    int guardados = 0;
    // These pointers own nothing; each widget is deleted by its Qt parent.
    QWidget* destino;
    QCheckBox* caja;
    formkit::boton_si_no* si_no;
    QLineEdit* fecha;
    formkit::boton_fecha* calendario;
    formkit::boton_guardar* guarda;
};

// Keeps the event loop running, which the animation needs to advance, for at most 3 seconds.
void espera_perilla(formkit::boton_si_no* s) { QTRY_VERIFY_WITH_TIMEOUT(!s->animando(), 3000); }

TEST(boton_si_no, pulsar_voltea_la_caja_y_la_perilla_llega) {
    ficha_prueba f;
    f.show();
    // The box starts unchecked, so only the "no" side of the switch is showing.
    EXPECT_TRUE(f.si_no->elno->isVisible());
    EXPECT_FALSE(f.si_no->elsi->isVisible());
    // The resting place of the "yes" knob is noted before anything moves; the animation must end
    // exactly there, with no pixels left over from its steps.
    const int fin = f.si_no->elsi->x();
    QTest::mouseClick(f.si_no->Command1, Qt::LeftButton);
    EXPECT_TRUE(f.caja->isChecked());  // the box flips at once
    EXPECT_TRUE(f.si_no->animando());
    espera_perilla(f.si_no);
    EXPECT_TRUE(f.si_no->elsi->isVisible());
    EXPECT_FALSE(f.si_no->elno->isVisible());
    EXPECT_EQ(f.si_no->elsi->x(), fin);
}

TEST(boton_si_no, pulsar_otra_vez_en_marcha_termina_en_el_valor_final) {
    ficha_prueba f;
    f.show();
    QTest::mouseClick(f.si_no->Command1, Qt::LeftButton);
    ASSERT_TRUE(f.si_no->animando());
    // The second click comes while the knob is still moving. The box goes back to unchecked at
    // once, and the knob must end on that last value, not on the one it first set out for.
    QTest::mouseClick(f.si_no->Command1, Qt::LeftButton);
    EXPECT_FALSE(f.caja->isChecked());
    espera_perilla(f.si_no);
    EXPECT_TRUE(f.si_no->elno->isVisible());
    EXPECT_FALSE(f.si_no->elsi->isVisible());
}

TEST(boton_si_no, teclas_que_voltean) {
    struct caso {
        const char* nombre;
        Qt::Key tecla;
        const char* texto;
        bool voltea;
    };
    // Both cases of S and Enter flip the switch; N does not mean "no" here and leaves it as it is.
    const caso casos[] = {
        {"S", Qt::Key_S, "S", true},
        {"s", Qt::Key_S, "s", true},
        {"Enter", Qt::Key_Return, "\r", true},
        {"N no", Qt::Key_N, "N", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ficha_prueba f;
        f.caja->setChecked(true);  // "S" toggles: from yes it goes to no
        f.show();
        // The event is built by hand because "S" and "s" share one key code and differ only in
        // their text.
        QKeyEvent k(QEvent::KeyPress, c.tecla, Qt::NoModifier, QString::fromLatin1(c.texto));
        QApplication::sendEvent(f.si_no->Command1, &k);
        // The box starts checked, so a key that flips leaves it false and N leaves it true.
        EXPECT_EQ(f.caja->isChecked(), !c.voltea);
        espera_perilla(f.si_no);
    }
}

TEST(boton_si_no, sin_caja_no_hace_nada) {
    ficha_prueba f;
    // The path matches no widget, so a click has nothing to flip and must not start the animation.
    // Being declared after the card, this button is destroyed first and leaves its parent before
    // the parent deletes its children.
    formkit::boton_si_no huerfano(f.cuerpo(), QStringLiteral("no.existe"));
    f.show();
    QTest::mouseClick(huerfano.Command1, Qt::LeftButton);
    EXPECT_FALSE(huerfano.animando());
    EXPECT_TRUE(f.isVisible());
}

TEST(boton_fecha, la_fecha_elegida_o_vacia_con_esc) {
    for (const bool elige : {true, false}) {
        SCOPED_TRACE(elige ? "elige" : "esc");
        ficha_prueba f;
        f.fecha->setText(QStringLiteral("15/03/2026"));
        f.show();
        QDate vista;
        // Armed before the click because the calendar runs inside it: when mouseClick returns, the
        // date has been picked or refused and vista is set.
        prueba::cuando_abra(QStringLiteral("calendario"), [&](QWidget* w) {
            auto* c = static_cast<formkit::calendario*>(w);
            vista = c->hoja->selectedDate();
            if (elige) {
                c->hoja->setSelectedDate(QDate(2026, 3, 20));
                // This is the name Qt gives the day grid inside QCalendarWidget. Return has to be
                // sent to the grid, which confirms the selected day.
                QWidget* tabla = c->hoja->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
                ASSERT_NE(tabla, nullptr);
                QTest::keyClick(tabla, Qt::Key_Return);
            } else {
                QTest::keyClick(c, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(f.calendario->fecha, Qt::LeftButton);
        EXPECT_EQ(vista, QDate(2026, 3, 15));  // opens on the field's date
        // Escape does not keep the old 15/03/2026: it leaves the field empty.
        EXPECT_EQ(f.fecha->text(), elige ? QStringLiteral("20/03/2026") : QString());
        EXPECT_TRUE(f.isVisible());
    }
}

TEST(boton_duda, etiqueta_que_muestra) {
    struct caso {
        const char* nombre;
        const char* comentario;
        const char* mensaje;
        const char* audio;
        bool izquierda;
        double tama;
        const char* esperada;
    };
    // The parts come in a fixed order, and the optional ones appear only when set. The letter size
    // is cut to a whole number, so 12.7 gives 12, and a size of 0 leaves its tag out.
    const caso casos[] = {
        {"mensaje gana al comentario", "com", "msg", "", false, 16,
         "<MENSAJE msg><TITULO Información><TAMA_LETRA 16>"},
        {"solo comentario", "com", "", "", false, 16, "<MENSAJE com><TITULO Información><TAMA_LETRA 16>"},
        {"tamano cero no se envia", "com", "", "", false, 0, "<MENSAJE com><TITULO Información>"},
        {"audio e izquierda", "com", "", "x.wav", true, 12.7,
         "<MENSAJE com><TITULO Información><AUDIO x.wav><IZQUIERDA><TAMA_LETRA 12>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::boton_duda b;
        b.comentario = QString::fromUtf8(c.comentario);
        b.mensaje = QString::fromUtf8(c.mensaje);
        b.audio = QString::fromUtf8(c.audio);
        b.izquierda = c.izquierda;
        b.tama_letra = c.tama;
        EXPECT_EQ(b.etiqueta_mensaje(), QString::fromUtf8(c.esperada));
    }
}

TEST(boton_duda, el_clic_muestra_y_la_ventana_no_recarga) {
    ficha_prueba f;
    auto* b = new formkit::boton_duda(f.cuerpo());
    QString mostrado;
    // Replaces the real message window, so the click returns at once. Setting accion here leaves a
    // result waiting at the moment the card gets the focus back.
    b->mostrar = [&](const QString& t) {
        mostrado = t;
        f.accion = 1;  // a pending result must not reload behind a message
        return true;
    };
    f.show();
    // Showing the card asks for a reload of its own; it has to be over first, or the check after
    // the click could not tell the two apart.
    QTRY_VERIFY(!f.recarga().pendiente());
    QTest::mouseClick(b->duda, Qt::LeftButton);
    // Neither comentario nor mensaje was set, so the button falls back on its default text.
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("<MENSAJE Escribe el mensaje pertinente>")));
    EXPECT_FALSE(f.recarga().pendiente());
    EXPECT_FALSE(f.mensaje);  // cleared by the focus gain
}

TEST(boton_duda, parpadea_sin_el_puntero) {
    formkit::boton_duda b;
    b.show();
    // Which picture shows first does not matter: the test waits for it to change, then checks that
    // exactly one of the two is visible.
    const bool antes = b.duda1->isVisible();
    QTRY_VERIFY_WITH_TIMEOUT(b.duda1->isVisible() != antes, 2000);
    EXPECT_NE(b.duda1->isVisible(), b.duda2->isVisible());
}

TEST(boton_guardar, llama_a_guardar_y_su_marco_sigue_el_foco) {
    ficha_prueba f;
    f.show();
    // Without an active window, setFocus() below would bring no focus event and the frame would
    // keep its grey.
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.guarda->Command1->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(f.guarda->Command1->toolTip(), QStringLiteral("Guarda los cambios realizados"));
    EXPECT_EQ(f.guarda->palette().color(QPalette::Window), formkit::color(formkit::constantes().cc_gris));
    f.guarda->Command1->setFocus();
    EXPECT_EQ(f.guarda->palette().color(QPalette::Window), formkit::color(formkit::constantes().cc_foco));
    QTest::mouseClick(f.guarda->Command1, Qt::LeftButton);
    EXPECT_EQ(f.guardados, 1);
    // The frame leaves 10 pixels on each side: in a button of 120 by 60 the inner one measures 100
    // by 40.
    EXPECT_EQ(f.guarda->Command1->geometry(), QRect(10, 10, 100, 40));
}

TEST(boton_cmd_img, descripcion_bajo_el_puntero_y_permisos) {
    prueba::kit_prueba kit;
    core::globales g;
    // This bars deletion only. The button is still enabled after the first crear() because it is
    // not yet marked as a delete button.
    g.c__noborrar = true;
    kit->g = &g;
    formkit::boton_cmd_img b;
    b.pon_textos(QStringLiteral("Agregar"), QStringLiteral("Agrega un asiento"));
    // No such picture exists; the button must work without it.
    b.pon_imagen(QStringLiteral("no_existe.png"));
    b.resize(90, 90);
    b.crear();
    EXPECT_TRUE(b.habilitado());
    // accion() reads 0 while the description is shown under the pointer and 1 when it is not.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(b.Command1, &entra);
    EXPECT_EQ(b.accion(), 0);
    QEvent sale(QEvent::Leave);
    QApplication::sendEvent(b.Command1, &sale);
    EXPECT_EQ(b.accion(), 1);

    b.con_texto = false;
    QApplication::sendEvent(b.Command1, &entra);
    EXPECT_EQ(b.accion(), 1);  // the description never shows

    b.borrar = true;
    // The permission is looked up in crear(), so setting borrar has no effect until it is called
    // again.
    b.crear();
    EXPECT_FALSE(b.habilitado());
    EXPECT_FALSE(b.Command1->isEnabled());
    b.pon_activar(true);
    EXPECT_TRUE(b.Command1->isEnabled());
}

}  // namespace
