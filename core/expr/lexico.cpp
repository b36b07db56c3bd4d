/*
 * Cuts an expression text into tokens, one for each call to siguiente, which skips spaces, reads
 * from i_ and leaves i_ just past the token. At the end of the text it keeps returning fin. A
 * fault leaves i_ on the offending character, so calling again repeats it. The text is held by
 * reference and must outlive the lexico.
 */
#include "core/expr/lexico.h"

#include "core/expr/arbol.h"

namespace core::expr {

namespace {

bool empieza_nombre(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool sigue_nombre(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

resultado<ficha> lexico::siguiente() {
    const qsizetype n = t_.size();
    while (i_ < n && t_.at(i_).isSpace()) ++i_;
    ficha f;
    f.pos = static_cast<int>(i_) + 1;
    if (i_ >= n) return f;
    const QChar c = t_.at(i_);
    auto sigue = [&](char esperado) { return i_ + 1 < n && t_.at(i_ + 1) == QLatin1Char(esperado); };
    auto simple = [&](tipo_ficha t, int largo) {
        f.tipo = t;
        i_ += largo;
        return resultado<ficha>(f);
    };

    // The sign and exponents are not part of a number: -3 is menos then 3, and 1e5 is the number 1
    // followed by the name e5. A second point starts a new number, so 1.2.3 reads as 1.2 and .3.
    if (c.isDigit() || (c == QLatin1Char('.') && i_ + 1 < n && t_.at(i_ + 1).isDigit())) {
        const qsizetype ini = i_;
        while (i_ < n && t_.at(i_).isDigit()) ++i_;
        if (i_ < n && t_.at(i_) == QLatin1Char('.')) {
            ++i_;
            while (i_ < n && t_.at(i_).isDigit()) ++i_;
        }
        f.tipo = tipo_ficha::numero;
        f.numero = QStringView(t_).mid(ini, i_ - ini).toDouble();
        return f;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('[')) {
        // There is no escape for the closing quote; a text holding one kind must be written in
        // another, as in "it's".
        const QChar cierre = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        const qsizetype fin = t_.indexOf(cierre, i_ + 1);
        if (fin < 0) return fallo_expresion(QStringLiteral("Falta cerrar el texto"), f.pos);
        f.tipo = tipo_ficha::texto;
        // For [abc] at index 0, fin is 4: three characters are taken from index 1 and i_ moves to
        // 5.
        f.texto = t_.mid(i_ + 1, fin - i_ - 1);
        i_ = fin + 1;
        return f;
    }
    if (empieza_nombre(c)) {
        qsizetype ini = i_;
        while (i_ < n && sigue_nombre(t_.at(i_))) ++i_;
        QString primero = t_.mid(ini, i_ - ini).toLower();
        // The point joins two names only when a name starts right after it. In a.b.c the alias is
        // a and the field b, and the next call fails on the second point.
        if (i_ + 1 < n && t_.at(i_) == QLatin1Char('.') && empieza_nombre(t_.at(i_ + 1))) {
            ini = ++i_;
            while (i_ < n && sigue_nombre(t_.at(i_))) ++i_;
            f.tipo = tipo_ficha::nombre;
            f.alias = std::move(primero);
            f.texto = t_.mid(ini, i_ - ini).toLower();
            return f;
        }
        // Only a name without an alias can be an operator, so t.not is still a field.
        if (primero == QLatin1String("and")) f.tipo = tipo_ficha::y;
        else if (primero == QLatin1String("or")) f.tipo = tipo_ficha::o;
        else if (primero == QLatin1String("not")) f.tipo = tipo_ficha::no;
        else f.tipo = tipo_ficha::nombre;
        f.texto = std::move(primero);
        return f;
    }
    switch (c.unicode()) {
    case '(': return simple(tipo_ficha::abre, 1);
    case ')': return simple(tipo_ficha::cierra, 1);
    case ',': return simple(tipo_ficha::coma, 1);
    case '+': return simple(tipo_ficha::mas, 1);
    case '-': return simple(tipo_ficha::menos, 1);
    case '*': return simple(tipo_ficha::por, 1);
    case '/': return simple(tipo_ficha::entre, 1);
    case '=': return simple(tipo_ficha::igual, 1);
    case '!':
        if (sigue('=')) return simple(tipo_ficha::distinto, 2);
        break;
    case '>': return sigue('=') ? simple(tipo_ficha::mayor_igual, 2) : simple(tipo_ficha::mayor, 1);
    case '<': return sigue('=') ? simple(tipo_ficha::menor_igual, 2) : simple(tipo_ficha::menor, 1);
    default: break;
    }
    return fallo_expresion(QStringLiteral("Carácter no válido: %1").arg(c), f.pos);
}

}  // namespace core::expr
