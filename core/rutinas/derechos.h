#pragma once
// The rights test: whether the logged-in user may open a window.
#include <QString>

namespace core {

struct entorno;

// True when the window key is in the user's denied list (c_negadas): the
// key padded with blanks or cut to 20 characters, then "_". The key is
// compared as passed; callers pass lower case.
bool f_negada(const entorno& e, const QString& ventana);

}  // namespace core
