#include "formkit/caja_fecha.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "core/base/fecha.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"

namespace formkit {

caja_fecha::caja_fecha(servicios_ventanas& srv, const QString& nombre, QWidget* padre) : QLineEdit(padre), srv_(srv) {
    setObjectName(nombre);
    // Digits optional, so an empty box is acceptable input and the box
    // still sends editingFinished and returnPressed.
    setInputMask(QStringLiteral("00/00/0000;_"));
    installEventFilter(this);
}

QDate caja_fecha::fecha() const { return core::desde_dma(text()); }

void caja_fecha::pon_fecha(QDate f) { setText(core::fecha_dma(f)); }

bool caja_fecha::vacia() const {
    for (const QChar c : text())
        if (c.isDigit()) return false;
    return true;
}

bool caja_fecha::imposible() const { return !vacia() && !fecha().isValid(); }

QString caja_fecha::mensaje_imposible(const QString& texto) {
    return QStringLiteral("La fecha %1 no es válida").arg(texto);
}

bool caja_fecha::acepta() {
    if (!imposible()) return true;
    setFocus(Qt::OtherFocusReason);
    if (!rechazando_) {
        rechazando_ = true;
        QTimer::singleShot(0, this, [this] { rechazando_ = false; });
        const QString texto = mensaje_imposible(text());
        if (auto* v = qobject_cast<ventana*>(window())) {
            v->elfoco = objectName();
            v->hija([&] { v->mensaje = srv_.mensaje(texto, 1); });
        } else {
            srv_.mensaje(texto, 1);
        }
    }
    // The message may close before the box got the focus back.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return false;
}

bool caja_fecha::aceptan_todas(QWidget* ventana) {
    if (!ventana) return true;
    for (caja_fecha* c : ventana->findChildren<caja_fecha*>())
        if (c->isEnabled() && !c->isReadOnly() && !c->acepta()) return false;
    return true;
}

bool caja_fecha::eventFilter(QObject* o, QEvent* e) {
    if (o == this && e->type() == QEvent::FocusOut) {
        // Tab and the mouse leave the box; a window opening over it does not.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        const bool sale = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason;
        // Consumed: the card's checks of the box do not run on a refused date.
        if (sale && !acepta()) return true;
    }
    if (o == this && e->type() == QEvent::KeyPress) {
        // Enter would hand the card a date that does not exist.
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !acepta()) return true;
    }
    return QLineEdit::eventFilter(o, e);
}

void caja_fecha::focusInEvent(QFocusEvent* e) {
    // The last filter installed runs first: the box's own check stays ahead
    // of those the card installed on it.
    installEventFilter(this);
    QLineEdit::focusInEvent(e);
    const Qt::FocusReason r = e->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) {
        // Typing replaces the whole date; an empty box fills from the day.
        if (vacia()) setCursorPosition(0);
        else selectAll();
    }
}

void caja_fecha::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (vacia() && !hasSelectedText()) setCursorPosition(0);
}

}  // namespace formkit
