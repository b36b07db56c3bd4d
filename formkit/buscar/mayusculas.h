#pragma once
// Boxes whose field is an upper-case one: every letter typed shows in
// capitals, and the field binder stores the text in capitals. Nothing is
// forced on the keyboard's own Caps Lock.
class QLineEdit;
class QWidget;

namespace formkit {

void pon_mayusculas(QLineEdit* caja);
bool es_mayusculas(const QWidget* control);

// The box selects its whole content whenever it gets the focus.
void pon_seleccion_al_entrar(QLineEdit* caja);

}  // namespace formkit
