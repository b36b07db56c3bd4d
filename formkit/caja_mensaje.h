#pragma once
// The platform's plain message box: the boxes the core asks for (start-up
// and data-access failures, the error box, the login's notices, plain
// questions) show their own title, icon, buttons and default button.
#include <QMessageBox>
#include <QString>

#include "core/base/servicios.h"

class QWidget;

namespace formkit {

// Builds the box over padre without showing it. Texts with carriage
// returns show one line per piece; the text is plain, never markup.
QMessageBox* crea_caja(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                       core::respuesta defecto, QWidget* padre);

// Shows the box modally and returns the button pressed; Esc and the close
// button give Cancel where the box has one, else No, else OK.
core::respuesta caja_mensaje(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto, QWidget* padre);

// The window a box opens over when its caller names none: the modal window
// in front, else the active one.
QWidget* ventana_al_frente();

}  // namespace formkit
