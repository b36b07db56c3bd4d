#include "formkit/ayudas/atajo_calculadora.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "core/rutinas/errores.h"
#include "formkit/ayudas/calculadora.h"

namespace formkit {

atajo_calculadora::atajo_calculadora(std::function<void()> abrir, QObject* padre)
    : QObject(padre), abrir_(std::move(abrir)) {}

bool atajo_calculadora::es_atajo(const QEvent* ev) {
    if (ev->type() != QEvent::KeyPress && ev->type() != QEvent::ShortcutOverride) return false;
    const auto* k = static_cast<const QKeyEvent*>(ev);
    return k->key() == Qt::Key_F3 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool atajo_calculadora::eventFilter(QObject* o, QEvent* ev) {
    if (!es_atajo(ev)) return QObject::eventFilter(o, ev);
    // The same key reaches the window and then each widget up the chain;
    // while suspended it passes on untouched.
    if (suspendido_) return false;
    if (ev->type() == QEvent::ShortcutOverride) return false;
    if (static_cast<QKeyEvent*>(ev)->isAutoRepeat()) return true;
    suspendido_ = true;
    // Opened from the event loop, not from inside the key's delivery.
    QTimer::singleShot(0, this, &atajo_calculadora::abre);
    return true;
}

void atajo_calculadora::abre() {
    if (abrir_) abrir_();
    suspendido_ = false;
}

void abre_calculadora(core::entorno& e, servicios_ventanas& srv) {
    core::guarda(e, QStringLiteral("calculadora"), [&] {
        calculadora c(e, srv);
        c.exec();
    });
}

atajo_calculadora* instala_atajo_calculadora(core::entorno& e, servicios_ventanas& srv) {
    auto* a = new atajo_calculadora([&e, &srv] { abre_calculadora(e, srv); }, qApp);
    qApp->installEventFilter(a);
    return a;
}

}  // namespace formkit
