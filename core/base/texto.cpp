/*
 * Pads, cuts and compares fixed-width text, where blanks at the end carry no meaning.
 */
#include "core/base/texto.h"

namespace core {

QString recorta_derecha(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
    return t.left(n);
}

QString ajusta(const QString& t, int ancho) {
    // A negative width means no limit. With ancho 4, "AB" gains two blanks and "ABCDE" becomes
    // "ABCD".
    if (ancho < 0) return t;
    if (t.size() >= ancho) return t.left(ancho);
    return t + QString(ancho - t.size(), QLatin1Char(' '));
}

QString corta(const QString& t, int ancho) {
    if (ancho < 0 || t.size() <= ancho) return t;
    return t.left(ancho);
}

bool iguales_sin_blancos(const QString& a, const QString& b) {
    return recorta_derecha(a) == recorta_derecha(b);
}

QString a_mayusculas(const QString& t) {
    return t.toUpper();
}

}  // namespace core
