#include "formkit/ajustar_ventana.h"

#include "formkit/kit.h"
#include "formkit/ventana.h"

namespace formkit {

ajustar_ventana::ajustar_ventana(ventana* v) : QObject(v), v_(v) { setObjectName(QStringLiteral("ajustar_ventana")); }

void ajustar_ventana::pon_ajustar(bool valor) {
    ajustar_ = valor;
    const core::globales* g = config().g;
    if (!g) return;
    const int ancho = static_cast<int>(g->c_anchoventana);
    const int alto = static_cast<int>(g->c_altoventana);
    if (v_->width() <= ancho && v_->height() <= alto) return;
    // The designed area keeps its size inside the scrolling frame.
    v_->cuerpo()->setMinimumSize(v_->desplazable()->viewport()->size().expandedTo(v_->cuerpo()->size()));
    v_->desplazable()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v_->desplazable()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QSize nuevo(ancho - 20, alto - 20);
    v_->setMinimumSize(nuevo);
    v_->resize(nuevo);
    const QWidget* principal = v_->parentWidget() ? v_->parentWidget()->window() : nullptr;
    v_->move(principal ? principal->geometry().topLeft() : QPoint(0, 0));
    v_->update();
    ajustada_ = true;
    v_->setProperty("ajustada", true);
}

}  // namespace formkit
