// The calculator window driven by clicks and keys over its model, its
// history window, the clipboard, and Ctrl+F3 under a modal window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include "formkit/ayudas/atajo_calculadora.h"
#include "formkit/ayudas/calculadora.h"
#include "formkit/ayudas/his_calculo.h"
#include "tests/formkit/ayudas/apoyo_ayudas.h"

namespace {

using prueba::en_la_ventana;
using prueba::muestra;
using prueba::programa;

// Reads the stored rows straight from the table instead of asking the model, so a test sees what
// was really written. The order by recno is the order of entry.
QStringList historial(core::entorno& e) {
    QStringList l;
    auto st = e.datos.db().prepara(QStringLiteral("SELECT calculo FROM emp.calculadora ORDER BY recno"));
    EXPECT_TRUE(st.ok());
    // EXPECT does not stop the function, so this check keeps valor() from being called on a failed
    // statement; the caller then gets an empty list.
    if (st)
        while (st.valor().paso()) l << st.valor().texto(0);
    return l;
}

// Presses the real buttons by name, so the wiring from button to model is tested too. A name
// without a button ends this helper, not the calling test.
void clic(formkit::calculadora& c, std::initializer_list<const char*> botones) {
    for (const char* b : botones) {
        QPushButton* p = c.boton(QString::fromLatin1(b));
        ASSERT_TRUE(p) << b;
        QTest::mouseClick(p, Qt::LeftButton);
    }
}

const QString cero = QStringLiteral("              0.00");

TEST(calculadora, abre_en_cero_con_el_foco_en_igual) {
    programa p;
    formkit::calculadora c(*p.e, p.srv);
    muestra(c);
    EXPECT_EQ(c.windowTitle(), QStringLiteral("CALCULADORA"));
    EXPECT_EQ(c.resultado->text(), cero);
    EXPECT_TRUE(c.calculando->text().isEmpty());
    EXPECT_TRUE(c.igual->isDefault());
    // Keys typed by the other tests go to the igual button, so they depend on it having the focus
    // from the start.
    EXPECT_EQ(QApplication::focusWidget(), c.igual);
    EXPECT_EQ(c.historial->toolTip(), QStringLiteral("Ver Historial de Calculos"));
    // The colour of the MR button is how the window tells whether the memory is occupied.
    EXPECT_EQ(c.mresulta->palette().color(QPalette::Button), formkit::calculadora::color_memoria_vacia());
}

TEST(calculadora, clics_y_teclas_editan_la_expresion) {
    struct caso {
        const char* nombre;
        const char* teclas;  // typed on the focused "=" button
        const char* calculando;
        const char* resultado;
        QStringList historial;
    };
    // In 2*5== the first igual records 2*5 and turns the expression into its padded result; the
    // second records that result without its padding, as 10.00.
    const caso casos[] = {
        {"termina en operador: igual no hace nada", "12+\r", "12+", "             12.00", {}},
        {"un tercio", "1/3=", "            0.33", "              0.33", {"1/3"}},
        {"igual dos veces", "2*5==", "           10.00", "             10.00", {"2*5", "10.00"}},
        {"potencia", "2**3", "2**3", "              8.00", {}},
        {"borrar con B y retroceso", "45b\b", "", "              0.00", {}},
        {"C vacía todo", "99c", "", "              0.00", {}},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // A new program for each case keeps the history rows of one case out of the next.
        programa p;
        formkit::calculadora c(*p.e, p.srv);
        muestra(c);
        for (const char ch : std::string(k.teclas)) {
            // Return and Backspace are sent as key codes, the rest as typed text. Each goes to
            // whatever has the focus at that moment, as with a real keyboard.
            if (ch == '\r') QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else if (ch == '\b') QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(ch)));
            // The focus must stay on igual after each key; were it to move to another button, a
            // later Return could press that one instead.
            ASSERT_EQ(QApplication::focusWidget(), c.igual);
        }
        EXPECT_EQ(c.calculando->text(), QString::fromLatin1(k.calculando));
        EXPECT_EQ(c.resultado->text(), QString::fromLatin1(k.resultado));
        EXPECT_EQ(historial(*p.e), k.historial);
    }
}

TEST(calculadora, memoria_por_botones) {
    programa p;
    formkit::calculadora c(*p.e, p.srv);
    muestra(c);
    // Cancelar clears the expression but not the memory, so M+ with 5 and then M- with 2 leave 5 -
    // 2 = 3.
    clic(c, {"cinco", "mmas", "cancelar", "dos", "mmenos"});
    EXPECT_EQ(c.mresulta->palette().color(QPalette::Button), formkit::calculadora::color_memoria_ocupada());
    clic(c, {"mresulta"});
    EXPECT_EQ(c.resultado->text(), QStringLiteral("              3.00"));
    EXPECT_EQ(c.calculando->text(), QStringLiteral("2"));  // MR leaves the expression alone
    clic(c, {"mborrar"});
    EXPECT_EQ(c.mresulta->palette().color(QPalette::Button), formkit::calculadora::color_memoria_vacia());
    clic(c, {"mresulta"});
    // MR on an emptied memory shows zero rather than leaving the 3.00 on display.
    EXPECT_EQ(c.resultado->text(), cero);
}

TEST(calculadora, copiar_total_pone_la_pantalla_en_el_portapapeles_y_cierra) {
    for (const bool por_tecla : {false, true}) {
        SCOPED_TRACE(por_tecla ? "tecla T" : "clic");
        programa p;
        // The clipboard outlives the window, so without clearing it the text copied in the first
        // pass could make the second one succeed.
        QGuiApplication::clipboard()->clear();
        formkit::calculadora c(*p.e, p.srv);
        muestra(c);
        QTest::keyClicks(c.igual, QStringLiteral("1234567.5"));
        if (por_tecla) QTest::keyClicks(c.igual, QStringLiteral("t"));
        else QTest::mouseClick(c.copiar, Qt::LeftButton);
        // The copy is the display text as shown, with its padding and thousands separators.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("      1,234,567.50"));
        EXPECT_FALSE(c.isVisible());
        // The history table was let go with the window.
        EXPECT_FALSE(p.e->datos.alias(QStringLiteral("calculadora")));
    }
}

// Row i of the history becomes i+1, counting from 1, so the row at index 5 reads 6+1. The c after
// igual is needed because the result stays in the expression and the next digits would not start
// from an empty one.
void llena_historial(formkit::calculadora& c, int filas) {
    for (int i = 1; i <= filas; ++i) {
        QTest::keyClicks(c.igual, QString::number(i) + QStringLiteral("+1="));
        QTest::keyClicks(c.igual, QStringLiteral("c"));
    }
}

TEST(calculadora, el_historial_devuelve_una_expresion) {
    programa p;
    formkit::calculadora c(*p.e, p.srv);
    muestra(c);
    llena_historial(c, 3);
    QTest::keyClicks(c.igual, QStringLiteral("7"));
    // Esc gives nothing back: the expression stays.
    en_la_ventana(QStringLiteral("his_calculo"), [](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    // The action for the history window is set up before this click because the window opens and
    // closes while the click is being handled; when it returns, the outcome can be checked.
    QTest::mouseClick(c.historial, Qt::LeftButton);
    EXPECT_EQ(c.calculando->text(), QStringLiteral("7"));
    // A double click on the second row hands it back.
    en_la_ventana(QStringLiteral("his_calculo"), [](QWidget* w) {
        auto* h = static_cast<formkit::his_calculo*>(w);
        ASSERT_EQ(h->lista->rowCount(), 3);
        EXPECT_EQ(h->lista->currentRow(), 0);
        // visualRect gives viewport coordinates, so the clicks have to be sent to the viewport and
        // not to the list itself.
        const QRect r = h->lista->visualRect(h->lista->model()->index(1, 0));
        // A double click starts with a press, as a mouse sends it.
        QTest::mouseClick(h->lista->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(h->lista->viewport(), Qt::LeftButton, {}, r.center());
    });
    QTest::mouseClick(c.historial, Qt::LeftButton);
    // The row replaces the 7 instead of being added to it, and its value is worked out without
    // pressing igual.
    EXPECT_EQ(c.calculando->text(), QStringLiteral("2+1"));
    EXPECT_EQ(c.retorno->text(), QStringLiteral("2+1"));
    EXPECT_EQ(c.resultado->text(), QStringLiteral("              3.00"));
    EXPECT_EQ(c.focusWidget(), c.igual);
}

TEST(calculadora, el_historial_abre_con_los_ultimos_20_a_la_vista_y_space_elige) {
    programa p;
    formkit::calculadora c(*p.e, p.srv);
    muestra(c);
    llena_historial(c, 25);
    en_la_ventana(QStringLiteral("his_calculo"), [](QWidget* w) {
        auto* h = static_cast<formkit::his_calculo*>(w);
        EXPECT_EQ(h->lista->rowCount(), 25);
        // With 25 rows the first of the last 20 is at index 5, and that row is both current and at
        // the top of the view.
        EXPECT_EQ(h->lista->currentRow(), 5);
        EXPECT_EQ(h->lista->rowAt(0), 5);  // scrolled down by 5 rows
        EXPECT_EQ(QApplication::focusWidget(), h->lista);
        QTest::keyClick(h->lista, Qt::Key_Space);
    });
    QTest::mouseClick(c.historial, Qt::LeftButton);
    // Space takes the current row, index 5, which llena_historial wrote as 6+1.
    EXPECT_EQ(c.calculando->text(), QStringLiteral("6+1"));
}

TEST(calculadora, la_papelera_vacia_el_historial_solo_con_si) {
    for (const auto r : {core::respuesta::no, core::respuesta::si}) {
        const bool si = r == core::respuesta::si;
        SCOPED_TRACE(si ? "si" : "no");
        programa p;
        formkit::calculadora c(*p.e, p.srv);
        muestra(c);
        llena_historial(c, 2);
        QTest::keyClicks(c.igual, QStringLiteral("4"));
        // The answer must be waiting before the waste bin is clicked, since the question is asked
        // during that click.
        p.srv.respuestas.push_back(r);
        bool sigue_abierta = false;
        en_la_ventana(QStringLiteral("his_calculo"), [&](QWidget* w) {
            auto* h = static_cast<formkit::his_calculo*>(w);
            QTest::mouseClick(h->papelera, Qt::LeftButton);
            sigue_abierta = h->isVisible();
            // After a no the history window stays open and has to be closed here, or the click
            // that opened it would not return. After a yes it has closed itself.
            if (sigue_abierta) QTest::keyClick(h->lista, Qt::Key_Escape);
        });
        QTest::mouseClick(c.historial, Qt::LeftButton);
        EXPECT_EQ(p.srv.textos, QStringList{QStringLiteral("Desea eliminar e histórico de Calculos?")});
        EXPECT_EQ(p.srv.titulos, QStringList{QStringLiteral("Mensaje Sistema")});
        EXPECT_EQ(sigue_abierta, !si);
        EXPECT_EQ(historial(*p.e).size(), si ? 0 : 2);
        // Emptying the history hands nothing back, so the expression being typed is kept.
        EXPECT_EQ(c.calculando->text(), QStringLiteral("4"));
    }
}

TEST(calculadora, ctrl_f3_bajo_una_ventana_modal_abre_una_sola_calculadora) {
    programa p;
    formkit::ventana modal(QStringLiteral("modal_prueba"), QStringLiteral("Prueba"));
    modal.resize(300, 200);
    int aperturas = 0;
    bool suspendido_al_abrir = false;
    // Declared before it is assigned because the callback captures the pointer by reference and
    // reads it when Ctrl+F3 arrives, by which time it points to the filter.
    formkit::atajo_calculadora* atajo = nullptr;
    atajo = new formkit::atajo_calculadora([&] {
        ++aperturas;
        // Read before the calculator opens, this shows that the shortcut is already suspended when
        // its callback runs, which is what stops a second opening from the keys sent below.
        suspendido_al_abrir = atajo->suspendido();
        formkit::abre_calculadora(*p.e, p.srv);
        // Back under the modal window once the calculator has closed.
        QTimer::singleShot(0, &modal, [&] { modal.pide_cierre(); });
    });
    // Installed on the application, the filter sees keys sent to any window, including those under
    // a modal one.
    qApp->installEventFilter(atajo);

    int vistas = -1;
    en_la_ventana(QStringLiteral("modal_prueba"), [&](QWidget* w) {
        // The calculator's action is set up before the Ctrl+F3 that opens it, because that key
        // press may not return until the calculator has closed.
        en_la_ventana(QStringLiteral("calculadora"), [&, w](QWidget* calc) {
            // Ctrl+F3 again, on the calculator and on the window under it.
            QTest::keyClick(calc->focusWidget(), Qt::Key_F3, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_F3, Qt::ControlModifier);
            // Running the event loop for a moment gives a second calculator time to appear, so
            // that the count of one means something.
            QTest::qWait(50);
            vistas = prueba::abiertas(QStringLiteral("calculadora"));
            QTest::keyClick(calc->focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(w, Qt::Key_F3, Qt::ControlModifier);
    });
    // The sequence above runs inside this loop: Ctrl+F3 opens the calculator, two more are
    // ignored, Esc closes it, and the timer then closes the modal window so that exec returns.
    modal.exec();
    EXPECT_EQ(aperturas, 1);
    EXPECT_TRUE(suspendido_al_abrir);
    EXPECT_EQ(vistas, 1);
    EXPECT_FALSE(atajo->suspendido());  // set again for the next Ctrl+F3
    // Destroying the filter also removes it from the application, so later tests do not get its
    // callback, which refers to locals of this one.
    delete atajo;
}

}  // namespace
