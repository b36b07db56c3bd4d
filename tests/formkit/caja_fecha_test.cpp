// The kit's date box driven from the keyboard and the mouse: digits fill
// its mask, a date that does not exist is refused by the box before the
// card's own checks, and Esc in the picker leaves it empty.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "formkit/boton_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/caja_fecha.h"
#include "formkit/calendario.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"
#include "tests/formkit/apoyo_kit.h"

namespace {

class mensajes : public formkit::servicios_ventanas {
public:
    bool mensaje(const QString& texto, double) override {
        vistos << texto;
        return true;
    }
    QStringList vistos;
};

// A card as the ledger builds them: the date box, then its own check on
// leaving it, installed after the box was made.
class ficha_fecha : public formkit::ventana {
public:
    explicit ficha_fecha(mensajes& m) : ventana(QStringLiteral("ficha_fecha"), QStringLiteral("Ficha")) {
        fecha = new formkit::caja_fecha(m, QStringLiteral("fecha"), cuerpo());
        fecha->setGeometry(10, 10, 100, 24);
        fecha->installEventFilter(this);
        calendario = new formkit::boton_fecha(cuerpo(), QStringLiteral("fecha"));
        calendario->setGeometry(115, 10, 28, 24);
        otra = new QLineEdit(cuerpo());
        otra->setObjectName(QStringLiteral("otra"));
        otra->setGeometry(10, 40, 100, 24);
        guarda = new formkit::boton_guardar(cuerpo());
        guarda->setGeometry(10, 80, 120, 60);
        connect(fecha, &QLineEdit::returnPressed, this, [this] { ++enter; });
        resize(300, 220);
    }
    void guardar() override { ++guardados; }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fecha && e->type() == QEvent::FocusOut) ++revisiones;
        return ventana::eventFilter(o, e);
    }
    void teclea(const QString& texto) {
        otra->setFocus();
        fecha->setFocus(Qt::TabFocusReason);  // as Tab enters it
        revisiones = 0;
        QTest::keyClicks(fecha, texto);
    }

    formkit::caja_fecha* fecha;
    formkit::boton_fecha* calendario;
    QLineEdit* otra;
    formkit::boton_guardar* guarda;
    int guardados = 0;
    int revisiones = 0;
    int enter = 0;
};

struct abierta {
    abierta() : f(m) {
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    mensajes m;
    ficha_fecha f;
};

TEST(caja_fecha, los_digitos_llenan_la_mascara) {
    struct caso {
        const char* tecleado;
        const char* texto;
        QDate fecha;
        bool imposible;
    };
    const caso casos[] = {
        {"20012026", "20/01/2026", QDate(2026, 1, 20), false},
        {"20/01/2026", "20/01/2026", QDate(2026, 1, 20), false},
        {"200126", "20/01/26", QDate(2026, 1, 20), false},
        {"31022026", "31/02/2026", QDate(), true},
        {"31/02/2026", "31/02/2026", QDate(), true},
        {"2001202", "20/01/202", QDate(), true},
        {"99999999", "99/99/9999", QDate(), true},
        {"ab", "//", QDate(), false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        abierta a;
        a.f.teclea(QString::fromLatin1(c.tecleado));
        EXPECT_EQ(a.f.fecha->text(), QString::fromLatin1(c.texto));
        EXPECT_EQ(a.f.fecha->fecha(), c.fecha);
        EXPECT_EQ(a.f.fecha->imposible(), c.imposible);
    }
}

// Typing over a date already shown replaces it whole.
TEST(caja_fecha, teclear_sobre_una_fecha_la_reemplaza) {
    abierta a;
    a.f.fecha->pon_fecha(QDate(2025, 12, 29));
    a.f.teclea(QStringLiteral("20012026"));
    EXPECT_EQ(a.f.fecha->fecha(), QDate(2026, 1, 20));
}

TEST(caja_fecha, la_fecha_imposible_se_rechaza_antes_de_la_ficha) {
    abierta a;
    a.f.teclea(QStringLiteral("31/02/2026"));
    QTest::keyClick(a.f.fecha, Qt::Key_Tab);
    QTest::qWait(5);
    EXPECT_EQ(a.m.vistos, QStringList{QStringLiteral("La fecha 31/02/2026 no es válida")});
    EXPECT_EQ(a.f.fecha->text(), QStringLiteral("31/02/2026"));
    EXPECT_TRUE(a.f.fecha->hasFocus());
    EXPECT_EQ(a.f.revisiones, 0);

    // Enter and a click on Save are refused the same way; Save says it once.
    a.m.vistos.clear();
    QTest::keyClick(a.f.fecha, Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_EQ(a.f.enter, 0);
    QTest::mouseClick(a.f.guarda->Command1, Qt::LeftButton);
    QTest::qWait(5);
    EXPECT_EQ(a.f.guardados, 0);
    EXPECT_EQ(a.m.vistos.size(), 2);
    EXPECT_TRUE(a.f.fecha->hasFocus());
    EXPECT_EQ(a.f.revisiones, 0);

    // Mended, the box lets the focus go and the card's check runs.
    a.f.fecha->selectAll();
    QTest::keyClicks(a.f.fecha, QStringLiteral("28022026"));
    QTest::keyClick(a.f.fecha, Qt::Key_Tab);
    EXPECT_EQ(a.f.revisiones, 1);
    EXPECT_FALSE(a.f.fecha->hasFocus());
    QTest::mouseClick(a.f.guarda->Command1, Qt::LeftButton);
    EXPECT_EQ(a.f.guardados, 1);
}

// An empty box is left freely: whether it may be empty is the card's rule.
TEST(caja_fecha, vacia_se_deja_y_la_ficha_decide) {
    abierta a;
    a.f.teclea(QString());
    EXPECT_TRUE(a.f.fecha->vacia());
    QTest::keyClick(a.f.fecha, Qt::Key_Tab);
    EXPECT_EQ(a.f.revisiones, 1);
    EXPECT_TRUE(a.m.vistos.isEmpty());
}

TEST(caja_fecha, esc_en_el_calendario_la_deja_vacia) {
    abierta a;
    a.f.fecha->pon_fecha(QDate(2026, 3, 15));
    prueba::cuando_abra(QStringLiteral("calendario"), [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QTest::mouseClick(a.f.calendario->fecha, Qt::LeftButton);
    EXPECT_TRUE(a.f.fecha->vacia());
    EXPECT_FALSE(a.f.fecha->fecha().isValid());
    EXPECT_EQ(a.f.focusWidget(), a.f.fecha);
    a.f.grab().save(QStringLiteral("/tmp/h17b/caja_fecha_vacia.png"));
}

}  // namespace
