#include "formkit/buscar/mayusculas.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/base/texto.h"

namespace formkit {

namespace {

class seleccion_al_entrar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // After the click that gave the focus, or it would undo the selection.
            if (auto* caja = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
        }
        return false;
    }
};

}  // namespace

void pon_mayusculas(QLineEdit* caja) {
    caja->setProperty("mayusculas", true);
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& texto) {
        const QString grande = core::a_mayusculas(texto);
        if (grande == texto) return;
        const int cursor = caja->cursorPosition();
        caja->setText(grande);
        caja->setCursorPosition(cursor);
    });
}

bool es_mayusculas(const QWidget* control) { return control && control->property("mayusculas").toBool(); }

void pon_seleccion_al_entrar(QLineEdit* caja) { caja->installEventFilter(new seleccion_al_entrar(caja)); }

}  // namespace formkit
