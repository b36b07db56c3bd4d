/*
 * Builds named edit boxes with a length limit and tells whether a focus event means the user left
 * a field by keyboard or mouse.
 */
#include "ledger/diario/asientos_ventanas.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace ledger {

QLineEdit* caja_texto(const QString& nombre, int largo) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setMaxLength(largo);
    return c;
}

bool sale_del_campo(const QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    // Other reasons, such as a window switch or a popup, do not count as leaving.
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason;
}

}  // namespace ledger
