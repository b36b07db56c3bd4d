#pragma once
// The words of the language: numbers, texts in three kinds of quotes,
// names (alias.field), operators, AND/OR/NOT as whole words.
#include <QString>

#include "core/base/resultado.h"

namespace core::expr {

enum class tipo_ficha {
    fin,
    numero,
    texto,
    nombre,
    abre,
    cierra,
    coma,
    mas,
    menos,
    por,
    entre,
    igual,
    distinto,
    mayor,
    menor,
    mayor_igual,
    menor_igual,
    y,
    o,
    no,
};

struct ficha {
    tipo_ficha tipo = tipo_ficha::fin;
    int pos = 0;     // 1-based
    QString texto;   // text literal's content; a name's field part, lower case
    QString alias;   // a name's alias part, lower case
    double numero = 0;
};

class lexico {
public:
    explicit lexico(const QString& texto) : t_(texto) {}
    resultado<ficha> siguiente();

private:
    const QString& t_;
    qsizetype i_ = 0;
};

}  // namespace core::expr
