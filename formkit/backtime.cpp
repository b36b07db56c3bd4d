/*
 * Draws the strip by setting the width of one coloured picture, and reapplies the stored share on
 * each resize so the proportion survives.
 */
#include "formkit/backtime.h"

#include "formkit/kit.h"

namespace formkit {

backtime::backtime(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("backtime"));
    Image1 = cuadro_imagen(this, QStringLiteral("Image1"), QStringLiteral("backtime.png"));
    pinta(Image1, color(constantes().cc_foco), color(constantes().cc_blanco));
    // A thin strip: layouts give it the width, never extra height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (padre) resize(padre->width(), 8);
    Image1->setGeometry(rect());
}

void backtime::pon_eltiempo(double t) {
    eltiempo_ = t;
    // At width 200, t = 25 leaves 150 pixels. Only the drawn width is clamped; eltiempo_ keeps t
    // as given.
    const int ancho = static_cast<int>(width() * (100 - t) / 100);
    Image1->setGeometry(0, 0, std::clamp(ancho, 0, width()), height());
}

QSize backtime::sizeHint() const { return {100, 8}; }

void backtime::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    pon_eltiempo(eltiempo_);
}

}  // namespace formkit
