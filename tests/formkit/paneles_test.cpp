// The panels: the clock's digits and date line, the count-down strip, the
// percentage bar and its ball, and the status line.
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>

#include "formkit/backtime.h"
#include "formkit/barra.h"
#include "formkit/fechahora.h"
#include "formkit/kit.h"
#include "tests/formkit/apoyo_kit.h"
#include "formkit/progreso.h"
#include "tests/apoyo/espera.h"

namespace {

// Reads the Tag of each label and not its text, since a digit may be drawn as a picture and shows
// as text when there is none.
QString cifras(const formkit::solohora& r) {
    QString t;
    for (QLabel* l : r.h) t += l->property("Tag").toString();
    return t;
}

TEST(fechahora, cifras_y_am_pm) {
    struct caso {
        QTime hora;
        const char* cifras;
        const char* ampm;
    };
    // The hour is shown on a twelve-hour dial: 23:01:02 gives 11 01 02 and 00:05:00 gives 12 05
    // 00. The pm mark needs a time later than 12:00:00, which the rows one second apart pin down.
    const caso casos[] = {
        {QTime(11, 59, 59), "115959", " am "},
        {QTime(12, 0, 1), "120001", " pm "},
        {QTime(12, 0, 0), "120000", " am "},  // noon itself is not past noon
        {QTime(0, 5, 0), "120500", " am "},
        {QTime(23, 1, 2), "110102", " pm "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cifras);
        formkit::fechahora r;
        // The clock is replaced and tic is called by hand, so the result depends neither on the
        // real time nor on the timer.
        r.ahora = [&] { return QDateTime(QDate(2026, 12, 21), c.hora); };
        r.tic();
        EXPECT_EQ(cifras(r), QString::fromLatin1(c.cifras));
        EXPECT_EQ(r.ampm->text(), QString::fromLatin1(c.ampm));
        EXPECT_EQ(r.Label1->text(), QStringLiteral("Ctrl+F3=Calculadora, (ESC)=Salir"));
    }
}

TEST(fechahora, solo_recarga_las_cifras_que_cambian) {
    formkit::solohora r;
    QDateTime t(QDate(2026, 12, 21), QTime(10, 59, 59));
    r.ahora = [&] { return t; };
    r.tic();
    // The first tick loads all six digits; a second one at the same time loads none.
    EXPECT_EQ(r.cargas(), 6);
    r.tic();
    EXPECT_EQ(r.cargas(), 6);
    // Going from 10:59:59 to 11:00:00 keeps the leading 1 and changes the other five digits, so
    // the count goes from 6 to 11.
    t = t.addSecs(1);
    r.tic();
    EXPECT_EQ(cifras(r), QStringLiteral("110000"));
    EXPECT_EQ(r.cargas(), 11);  // five changed, one stayed
}

TEST(fechahora, la_fecha_cambia_a_medianoche_y_cada_cuarto) {
    formkit::fechahora r;
    QDateTime t(QDate(2026, 12, 21), QTime(23, 59, 59));
    r.ahora = [&] { return t; };
    r.tic();
    EXPECT_EQ(r.lafecha->text(), QStringLiteral("lunes, 21 de diciembre de 2026"));
    t = QDateTime(QDate(2026, 12, 22), QTime(0, 0, 0));
    r.tic();
    EXPECT_EQ(r.lafecha->text(), QStringLiteral("martes, 22 de diciembre de 2026"));
    // The date moves on a whole day while the text stays, which shows that the refresh depends on
    // the time of day and not on noticing a new date.
    t = QDateTime(QDate(2026, 12, 23), QTime(0, 7, 0));  // not a quarter hour: kept
    r.tic();
    EXPECT_EQ(r.lafecha->text(), QStringLiteral("martes, 22 de diciembre de 2026"));
}

TEST(fechahora, corre_sola_con_su_reloj) {
    formkit::solohora r;
    r.show();
    EXPECT_EQ(r.Timer1->interval(), formkit::ms(500));
    // No wait comes first: the digits must be in place by the time show returns, not at the first
    // timer event.
    EXPECT_NE(cifras(r), QStringLiteral("XXXXXX"));
    EXPECT_FALSE(r.h[0]->text().isEmpty());  // no picture: the digit shows as text
}

TEST(backtime, ancho_segun_el_tiempo) {
    QWidget padre;
    padre.resize(200, 50);
    formkit::backtime b(&padre);
    EXPECT_EQ(b.width(), 200);
    // The strip shows the share of time left, cut down to whole pixels: at 0.2 the width is 200 *
    // 0.998 = 199.6, which gives 199, and at 99.9 it is 0.2, which gives 0.
    for (const auto& [t, ancho] : {std::pair{0.0, 200}, {50.0, 100}, {100.0, 0}, {99.9, 0}, {0.2, 199}}) {
        b.pon_eltiempo(t);
        EXPECT_EQ(b.Image1->width(), ancho) << t;
    }
}

TEST(progreso, valores_y_bola) {
    struct caso {
        double n;
        const char* texto;
        int relleno;
    };
    // Values outside 0 to 100 are held at the nearer end. The full fill is 296 px, and fractions
    // are dropped: 33.333% of 296 is 98.67, which gives 98.
    const caso casos[] = {
        {150, "100.00%", 296}, {-5, "0.00%", 0}, {33.333, "33.33%", 98}, {50, "50.00%", 148}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        formkit::progreso p;
        p.pon_valor(c.n);
        EXPECT_EQ(p.Label1->text(), QString::fromLatin1(c.texto));
        EXPECT_EQ(p.relleno->width(), c.relleno);
        // The panel is never shown, so isVisible would be false in every case; isHidden tells
        // whether the ball itself was hidden.
        EXPECT_EQ(p.bola->isHidden(), c.n >= 100);
    }
}

TEST(progreso, la_bola_se_mueve_a_lo_sumo_cada_octavo_de_segundo) {
    formkit::progreso p;
    double ahora = 1000;
    p.reloj = [&] { return ahora; };
    const int inicio = p.bola->x();
    // The ball waits just outside the left edge, out of sight.
    EXPECT_EQ(inicio, -p.bola->width());
    p.pon_valor(50);  // wider than the ball: timing starts
    EXPECT_EQ(p.tinicio, 1000);
    for (int i = 0; i < 50; ++i) p.pon_valor(50 + i * 0.1);  // a fast loop, no time passes
    EXPECT_EQ(p.bola->x(), inicio);
    // 0.2 s is more than the eighth of a second (0.125) that must pass between two moves.
    ahora += 0.2;
    p.pon_valor(60);
    // The step is a tenth of the fill in whole pixels: 60% of 296 gives 177, so the ball moves 17.
    EXPECT_EQ(p.bola->x(), inicio + p.relleno->width() / 10);
    EXPECT_EQ(p.tinicio, ahora);
    // Back at zero the timing is cleared, so tinicio returns to 0 until the fill grows again.
    p.pon_valor(0);
    EXPECT_EQ(p.tinicio, 0);
    p.pon_valor(100);
    EXPECT_TRUE(p.bola->isHidden());
    p.pon_valor(40);
    EXPECT_TRUE(p.bola->isHidden());  // hidden for good
}

TEST(barra, invitacion_y_tarjeta_de_contacto) {
    prueba::kit_prueba kit;
    core::globales g;
    g.mi_actualizado = QStringLiteral("01/12/2026");
    kit->g = &g;
    int tarjetas = 0;
    kit->abrir_contacto = [&] { ++tarjetas; };
    formkit::barra b;
    // Away from the pointer, so only the test enters and leaves it.
    QCursor::setPos(0, 0);
    b.setGeometry(300, 300, 200, 24);
    b.show();
    EXPECT_EQ(b.Label1->text(), QStringLiteral("Diseñado por: Quelmar"));
    EXPECT_EQ(b.palette().color(QPalette::Window), formkit::color(formkit::constantes().cc_negro));
    b.entra();
    EXPECT_EQ(b.Label1->text(), QStringLiteral("Contactanos - Actualización: 01/12/2026"));
    EXPECT_EQ(b.palette().color(QPalette::Window), formkit::color(formkit::constantes().cc_celeste));
    b.sale();  // leaving before 5 s: no card
    // Three times the delay, so a card still pending after sale would have opened by now.
    QTest::qWait(formkit::ms(5000) * 3);
    EXPECT_EQ(tarjetas, 0);
    b.entra();  // staying 5 s: the card, once
    // The delay passes through formkit::ms, and the result has to be under this 2000 ms limit for
    // the card to be seen in time.
    QTRY_COMPARE_WITH_TIMEOUT(tarjetas, 1, 2000);
    // The pointer is still inside: staying longer must not open a second card.
    QTest::qWait(formkit::ms(5000) * 3);
    EXPECT_EQ(tarjetas, 1);
    // A click opens the card directly, with no delay to wait for.
    QTest::mouseClick(b.Label1, Qt::LeftButton);
    EXPECT_EQ(tarjetas, 2);
}

}  // namespace
