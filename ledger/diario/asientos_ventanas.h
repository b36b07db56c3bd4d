#pragma once
// What the journal's cards share on screen: their text boxes and the rule
// of which ways out of a box run its check.
#include <QString>

class QEvent;
class QLineEdit;

namespace ledger {

// A text box named after the field it edits, at most largo characters.
QLineEdit* caja_texto(const QString& nombre, int largo);

// Tab and the mouse leave a box and run its check; Esc (which closes the
// card), the windows that open over it and its closing do not.
bool sale_del_campo(const QEvent* e);

}  // namespace ledger
