/*
 * Draws a percentage as a growing fill, with a ball running along it. pon_valor does the work: it
 * sets the text and the fill's width, then uses tinicio, where 0 means not timing, to decide
 * whether the ball may move. coloca fits heights to the bar and leaves the fill's width to
 * pon_valor.
 */
#include "formkit/progreso.h"

#include <QTime>

#include "formkit/kit.h"

namespace formkit {

progreso::progreso(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("progreso"));
    reloj = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
    relleno = new QFrame(this);
    relleno->setObjectName(QStringLiteral("progreso"));
    pinta(relleno, color(constantes().cc_foco), color(constantes().cc_blanco));
    bola = cuadro_imagen(relleno, QStringLiteral("bola"), QStringLiteral("bola.png"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    resize(300, 24);
    relleno->resize(0, 0);
    coloca();
    bola->move(-bola->width(), 0);
}

void progreso::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    coloca();
}

void progreso::coloca() {
    const int alto = std::max(0, height() - 4);
    relleno->setGeometry(2, 2, relleno->width(), alto);
    bola->resize(2 * alto, alto);
    Label1->setGeometry(rect());
    Label1->raise();
}

void progreso::pon_valor(double n) {
    n = std::clamp(n, 0.0, 100.0);
    valor_ = n;
    if (n == 0) tinicio = 0;
    Label1->setText(QString::number(n, 'f', 2) + QLatin1Char('%'));
    // The bar keeps 2 px at each side: at width 300, a value of 50 gives 50 * 296 / 100 = 148.
    relleno->resize(static_cast<int>(n * (width() - 4) / 100), relleno->height());
    // Timing starts once the fill is wider than the ball.
    if (relleno->width() > bola->width()) {
        if (tinicio == 0) tinicio = reloj();
    } else {
        tinicio = 0;
    }
    if (n != 100 && tinicio != 0) {
        tfinal = reloj();
        if (tfinal - tinicio > 0.125) {
            // Past the fill's end the ball starts again from hidden at the left; each move is a
            // tenth of the fill, 14 px for 148.
            if (bola->x() > relleno->width()) bola->move(-bola->width(), bola->y());
            bola->move(bola->x() + relleno->width() / 10, bola->y());
            tinicio = tfinal;
        }
    }
    // Reaching 100 hides the ball for good: nothing in this class clears the flag, even if the
    // value drops.
    if (n == 100) bola_fuera_ = true;
    bola->setVisible(!bola_fuera_);
}

}  // namespace formkit
