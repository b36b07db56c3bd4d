#pragma once
// The stage windows that fill the screen over the welcome background.
#include <QDialog>
#include <QLabel>

#include "core/base/globales.h"

namespace shell {

// Sizes the window to the screen and lays the background picture over it,
// 10 pixels larger each way; returns the picture's label.
QLabel* pantalla_completa(QDialog* w, const core::globales& g);

}  // namespace shell
