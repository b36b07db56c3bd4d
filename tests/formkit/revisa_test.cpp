// The window check finds each fault a user meets: a control cut by the
// window's edge, one covered by another, a caption wider than its button,
// a label's text cut, a control Tab never reaches, Tab out of order.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "formkit/ventana.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/formkit/apoyo_kit.h"

namespace {

// The object name is what the reported faults quote, so every control needs one. The parent owns
// the button, and Qt takes the order of creation as the Tab order until it is changed.
QPushButton* boton(QWidget* en, const char* nombre, const QString& texto, QRect sitio) {
    auto* b = new QPushButton(texto, en);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(sitio);
    return b;
}

TEST(revisa_ventana, encuentra_cada_falta) {
    struct caso {
        const char* nombre;
        // Positions are absolute, so the numbers can be followed by hand: a button 100 px wide at
        // x = 250 shows only 50 px in a window 300 px wide, hence the fault "50x30".
        std::function<void(formkit::ventana&)> arma;  // over a 300 x 200 window
        // Holds what the check is told about the window. The cases where Tab matters, and the
        // sound one, give the names in the order Tab should visit them; the rest leave it empty.
        prueba::revision r;
        const char* falta;  // part of the fault expected; none for a sound window
    };
    const caso casos[] = {
        {"sana",
         [](formkit::ventana& v) {
             boton(v.cuerpo(), "uno", QStringLiteral("Uno"), {10, 10, 100, 30});
             boton(v.cuerpo(), "dos", QStringLiteral("Dos"), {10, 50, 100, 30});
         },
         {.orden = {"uno", "dos"}}, nullptr},
        {"cortado por el borde",
         [](formkit::ventana& v) { boton(v.cuerpo(), "lejos", QStringLiteral("Lejos"), {250, 10, 100, 30}); }, {},
         "lejos: se ve 50x30"},
        {"tapado por otro",
         [](formkit::ventana& v) {
             boton(v.cuerpo(), "debajo", QStringLiteral("Debajo"), {10, 10, 100, 30});
             // Created after the button under the same parent, the label is stacked above it, and
             // with the same rectangle it covers it whole.
             auto* tapa = new QLabel(QStringLiteral("x"), v.cuerpo());
             tapa->setObjectName(QStringLiteral("tapa"));
             tapa->setGeometry(10, 10, 100, 30);
         },
         {}, "debajo: lo tapa tapa"},
        {"texto mas ancho que el boton",
         [](formkit::ventana& v) {
             // The width of 40 px is far less than the caption needs, while the button itself lies
             // wholly inside the window.
             boton(v.cuerpo(), "estrecho", QStringLiteral("Ocultar Menú"), {10, 10, 40, 30});
         },
         {}, "estrecho: su texto \"Ocultar Menú\""},
        {"etiqueta cortada",
         [](formkit::ventana& v) {
             boton(v.cuerpo(), "uno", QStringLiteral("Uno"), {10, 10, 100, 30});
             auto* e = new QLabel(QStringLiteral("Cargando el Sistema..."), v.cuerpo());
             e->setObjectName(QStringLiteral("aviso"));
             // 30 px cannot hold the sentence, so the label is the control at fault and the button
             // above it is sound.
             e->setGeometry(10, 60, 30, 20);
         },
         {}, "aviso: su texto pide"},
        {"salto que se ve como blanco",
         [](formkit::ventana& v) {
             boton(v.cuerpo(), "uno", QStringLiteral("Uno"), {10, 10, 100, 30});
             // A lone carriage return does not start a new line in the label. The size is ample,
             // so the fault comes from the character and not from a cut text.
             auto* e = new QLabel(QStringLiteral("Tarvo\rv1.89"), v.cuerpo());
             e->setObjectName(QStringLiteral("producto"));
             e->setGeometry(10, 60, 200, 40);
         },
         {}, "producto: un salto \\r"},
        {"Tab no llega",
         [](formkit::ventana& v) {
             boton(v.cuerpo(), "uno", QStringLiteral("Uno"), {10, 10, 100, 30});
             // With ClickFocus the button takes the focus from the mouse but is left out of the
             // Tab chain, though the expected order names it.
             boton(v.cuerpo(), "raton", QStringLiteral("Ratón"), {10, 50, 100, 30})->setFocusPolicy(Qt::ClickFocus);
         },
         {.orden = {"uno", "raton"}}, "Tab no llega a raton"},
        {"Tab en otro orden",
         [](formkit::ventana& v) {
             boton(v.cuerpo(), "uno", QStringLiteral("Uno"), {10, 10, 100, 30});
             boton(v.cuerpo(), "dos", QStringLiteral("Dos"), {10, 50, 100, 30});
             // Created as uno, dos, tres, the buttons are visited in that order, while the case
             // asks for uno, tres, dos; so dos is reached too early.
             boton(v.cuerpo(), "tres", QStringLiteral("Tres"), {10, 90, 100, 30});
         },
         {.orden = {"uno", "tres", "dos"}}, "Tab llega a dos antes que a tres"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::ventana v(QStringLiteral("prueba"), QStringLiteral("Prueba"));
        // The controls are added before show because a child created under a visible parent stays
        // hidden until it is shown itself.
        c.arma(v);
        v.resize(300, 200);
        v.show();
        v.activateWindow();
        // Focus reaches a control only in the active window, so the Tab walk would mean nothing
        // without this. A failure here ends the whole test, not just the case.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        // Gives the walk a known start where the case has a control named uno; cases without one
        // skip it.
        if (auto* uno = v.findChild<QWidget*>(QStringLiteral("uno"))) uno->setFocus();
        const QStringList f = prueba::faltas(v, c.r);
        if (!c.falta) {
            EXPECT_EQ(f, QStringList());
            continue;
        }
        // A match on part of the text is enough, so a case may report further faults as well. The
        // full list is printed on failure, and the expected text is read as UTF-8 because of
        // captions such as "Menú".
        EXPECT_TRUE(f.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.falta))) << f.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
