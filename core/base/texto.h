#pragma once
// Fixed-width text as the tables keep it.
#include <QString>

namespace core {

QString recorta_derecha(const QString& t);          // trailing blanks off
QString ajusta(const QString& t, int ancho);         // pad with blanks or cut to ancho
QString corta(const QString& t, int ancho);          // cut to ancho, never pad
bool iguales_sin_blancos(const QString& a, const QString& b);  // trailing blanks ignored
QString a_mayusculas(const QString& t);              // Spanish letters included

}  // namespace core
