#pragma once
// The fields of a table as its declared types give them: kind, width, decimals.
#include <QString>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"

namespace core {

class conexion;

enum class tipo_campo : char {
    caracter = 'C',  // CHAR(n)
    numerico = 'N',  // NUMERIC(p,s)
    logico = 'L',    // LOGICAL
    fecha = 'D',     // DATE
    memo = 'M',      // TEXT
    entero = 'I',    // INTEGER: the record number
};

struct campo {
    QString nombre;
    tipo_campo tipo = tipo_campo::caracter;
    int ancho = 0;
    int decimales = 0;
    QString declarado;  // the declared type as written
    QString defecto;    // DEFAULT clause as written, empty when none
    bool secreto = false;  // a password column: no stored text may read it
};

// The columns the data store keeps from every stored text: the passwords
// of usuario. Only the user card's own model reads them.
bool columna_secreta(const QString& tabla, const QString& columna);

// The kind, width and decimals a declared type carries.
campo leer_tipo(const QString& nombre, const QString& declarado);

// Fields in table order; recno included.
resultado<std::vector<campo>> estructura(conexion& db, const QString& esquema, const QString& tabla);

// A stored value as the field's kind reads it: texts padded to width,
// numbers, ISO dates, logicals.
valor valor_de_campo(const campo& c, const valor& crudo);

// A value ready to be stored in the field: text cut to width (blanks off the
// right), numbers rounded to the field's decimals, dates as ISO text.
valor valor_para_campo(const campo& c, const valor& v);

}  // namespace core
