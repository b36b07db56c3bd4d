#pragma once
// Tag strings: the one text in which windows and helpers receive options,
// as "<TITULO Cuentas><NUEVO>".
#include <QString>

namespace core {

// The value after the first occurrence of clave ("<ALIAS ") up to the stop
// character or the end; empty when clave does not occur. Case counts.
QString f_saca(const QString& clave, const QString& etiqueta, QChar fin = QLatin1Char('>'));

// Whether the bare flag ("<NUEVO>") stands in the tag string.
bool tiene_bandera(const QString& etiqueta, const QString& bandera);

}  // namespace core
