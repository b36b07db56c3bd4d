#include "formkit/arrastre.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace formkit {

arrastre::arrastre(QWidget* asa) : QObject(asa), asa_(asa) { asa->installEventFilter(this); }

bool arrastre::eventFilter(QObject* o, QEvent* e) {
    if (o != asa_) return false;
    QWidget* w = asa_->window();
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        if (w->windowHandle() && w->windowHandle()->startSystemMove()) return true;
        arrastrando_ = true;
        agarre_ = m->globalPosition().toPoint() - w->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (arrastrando_ && m->buttons() != Qt::NoButton) w->move(m->globalPosition().toPoint() - agarre_);
        return arrastrando_;
    }
    case QEvent::MouseButtonRelease:
        arrastrando_ = false;
        return false;
    default:
        return false;
    }
}

}  // namespace formkit
