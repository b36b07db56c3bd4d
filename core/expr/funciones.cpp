/*
 * Holds the functions an expression can call and the single entry, llamar, that checks arguments
 * before a body runs. buscar_funcion turns a name into a table index, funcion_de turns the index
 * into its entry, and the tree walk passes that entry to llamar with the evaluated arguments. The
 * signature text drives both the count and the type checks, so bodies read arguments by position
 * and test types themselves only where the signature accepts any. Routines that need the program
 * go through en_programa, which fails when the scope has none.
 */
#include "core/expr/funciones.h"

#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/arbol.h"
#include "core/expr/formato.h"
#include "core/expr/agregados.h"
#include "core/expr/fuentes.h"
#include "core/expr/obtener.h"
#include "core/expr/rutinas_programa.h"
#include "core/expr/utilidades.h"
#include "core/rutinas/tasas.h"
#include "core/soporte/correo.h"
#include "core/soporte/lectores.h"
#include "core/soporte/respaldo.h"

namespace core::expr {

// Puts the function's name in capitals before the message, as in "MOD: división por cero", and
// points at the call.
fallo llamada::error(const QString& mensaje) const {
    return fallo_expresion(QStringLiteral("%1: %2").arg(QString::fromLatin1(nombre).toUpper(), mensaje), pos);
}

namespace {

// Counts and positions from a stored text may be anything; NaN or 1e300
// must not reach an integer cast.
int entero(double n) {
    if (!std::isfinite(n)) return 0;
    // Drops the fraction toward zero, so -1.7 gives -1. The bounds lie inside the range of int,
    // which makes the cast defined for any finite number.
    return static_cast<int>(std::clamp(std::trunc(n), -2.0e9, 2.0e9));
}

// These readers check neither index nor type. They rely on llamar for required arguments; for an
// optional one the bodies here ask l.hay first.
QString t(const llamada& l, size_t i) { return l.args[i].texto(); }
double n(const llamada& l, size_t i) { return l.args[i].numero(); }
QDate d(const llamada& l, size_t i) { return l.args[i].fecha(); }

// The length is checked before the text is built. hacer is a plain function pointer, so the lambda
// given cannot capture and receives the call again. A negative length counts as 0.
resultado<valor> texto_largo(const llamada& l, qint64 largo, QString (*hacer)(const llamada&, int)) {
    if (largo > limite_texto) return l.error(QStringLiteral("el texto resultante es demasiado largo"));
    return valor(hacer(l, static_cast<int>(std::max<qint64>(largo, 0))));
}

// A value as PADL and friends see it: texts as they are, the rest as shown.
QString como_texto(const valor& v) { return v.es_texto() ? v.texto() : transformar(v, QString()); }

// lado says where the filling goes: -1 on the left (padl), 1 on the right (padr), 0 on both sides
// (padc).
resultado<valor> rellenar(const llamada& l, int lado) {
    const QString base = como_texto(l.args[0]);
    const int ancho = entero(n(l, 1));
    if (ancho > limite_texto) return l.error(QStringLiteral("el texto resultante es demasiado largo"));
    if (ancho <= 0) return valor(QString());
    // Only the first character of the filling text is used; an empty one means blanks.
    const QChar c = l.hay(2) && !t(l, 2).isEmpty() ? t(l, 2).at(0) : QLatin1Char(' ');
    // A text that is too long is cut on the side that would have been filled for padl: "12345" to
    // 3 gives "345". padr and padc keep the start, "123".
    if (base.size() >= ancho) return valor(lado < 0 ? base.right(ancho) : base.left(ancho));
    const int falta = ancho - static_cast<int>(base.size());
    // With an odd number of blanks padc puts the extra one on the right: "ab" to 5 has 3 missing,
    // 1 before and 2 after.
    const int izq = lado < 0 ? falta : (lado > 0 ? 0 : falta / 2);
    return valor(QString(izq, c) + base + QString(falta - izq, c));
}

// Comparisons are exact, without the tolerance that the = operator allows, and the earlier
// argument stays when two are equal.
resultado<valor> extremo(const llamada& l, bool mayor) {
    valor r = l.args[0];
    for (size_t i = 1; i < l.args.size(); ++i) {
        const valor& v = l.args[i];
        // A null next to a value of another type fails here, so it is never skipped in silence.
        if (v.tipo() != r.tipo()) return l.error(QStringLiteral("los argumentos deben ser del mismo tipo"));
        bool gana = false;
        switch (v.tipo()) {
        case tipo_valor::texto: gana = mayor ? v.texto() > r.texto() : v.texto() < r.texto(); break;
        case tipo_valor::numero: gana = mayor ? v.numero() > r.numero() : v.numero() < r.numero(); break;
        case tipo_valor::fecha: gana = mayor ? v.fecha() > r.fecha() : v.fecha() < r.fecha(); break;
        case tipo_valor::logico: gana = mayor ? v.logico() > r.logico() : v.logico() < r.logico(); break;
        case tipo_valor::nulo: break;
        }
        if (gana) r = v;
    }
    return r;
}

// A routine of the program: it needs the program behind the text.
template <class F>
resultado<valor> en_programa(const llamada& l, F&& cuerpo) {
    if (!l.am.programa()) return l.error(QStringLiteral("no está disponible aquí"));
    entorno& e = *l.am.programa();
    // A body that already returns resultado<valor> is passed through, which keeps its error; any
    // other result is wrapped in a valor.
    if constexpr (std::is_same_v<decltype(cuerpo(e)), resultado<valor>>) return cuerpo(e);
    else return valor(cuerpo(e));
}

// Empty means null, blanks only, exactly zero, no date, or false.
bool vacio(const valor& v) {
    switch (v.tipo()) {
    case tipo_valor::nulo: return true;
    case tipo_valor::texto: return v.texto().trimmed().isEmpty();
    case tipo_valor::numero: return v.numero() == 0.0;
    case tipo_valor::fecha: return !v.fecha().isValid();
    case tipo_valor::logico: return !v.logico();
    }
    return true;
}

// In a signature T is a text, N a number, D a date, L a logical value and * anything; what follows
// "|" is optional, so "TN|N" takes two or three arguments. Names must be in lower case, because
// buscar_funcion lowers the name it looks for and compares exactly. Trees refer to entries by
// index, so an index holds only for this order of the table.
const funcion tabla[] = {
    {"substr", "TN|N",
     [](const llamada& l) -> resultado<valor> {
         const int ini = entero(n(l, 1));
         const int largo = l.hay(2) ? entero(n(l, 2)) : limite_texto;
         // Positions count from 1: substr("abcdef", 3, 2) gives "cd". A start below 1 or past the
         // end gives an empty text, not an error.
         if (ini < 1 || largo <= 0 || ini > t(l, 0).size()) return valor(QString());
         return valor(t(l, 0).mid(ini - 1, largo));
     },
     false},
    {"left", "TN", [](const llamada& l) -> resultado<valor> { return valor(t(l, 0).left(std::max(0, entero(n(l, 1))))); }, false},
    {"right", "TN", [](const llamada& l) -> resultado<valor> { return valor(t(l, 0).right(std::max(0, entero(n(l, 1))))); }, false},
    {"f_obtener", "TT*T*", f_obtener_expr, false},
    {"f_obtener_condicion", "TTTT*", f_obtener_condicion_expr, false},
    {"f_obtener_valor", "TT*T*", f_obtener_valor_expr, false},
    {"f_valor_condicion", "TTT*", f_valor_condicion_expr, false},
    {"f_elmayor", "TT*|TL", f_elmayor_expr, false},
    {"f_sumar", "TTT", f_sumar_expr, false},
    {"f_cuenta", "TTT", f_cuenta_expr, false},
    {"f_obtener_registro", "T", f_obtener_registro_expr, false},
    {"recno", "|T", [](const llamada& l) -> resultado<valor> {
         return valor(static_cast<double>(l.am.recno(l.hay(0) ? t(l, 0) : QString())));
     }, false},
    {"alltrim", "T", [](const llamada& l) -> resultado<valor> { return valor(t(l, 0).trimmed()); }, false},
    {"ltrim", "T", [](const llamada& l) -> resultado<valor> {
         const QString& s = t(l, 0);
         qsizetype i = 0;
         while (i < s.size() && s.at(i).isSpace()) ++i;
         return valor(s.mid(i));
     }, false},
    {"rtrim", "T", [](const llamada& l) -> resultado<valor> { return valor(recorta_derecha(t(l, 0))); }, false},
    {"trim", "T", [](const llamada& l) -> resultado<valor> { return valor(recorta_derecha(t(l, 0))); }, false},
    {"upper", "T", [](const llamada& l) -> resultado<valor> { return valor(a_mayusculas(t(l, 0))); }, false},
    {"lower", "T", [](const llamada& l) -> resultado<valor> { return valor(t(l, 0).toLower()); }, false},
    {"len", "T", [](const llamada& l) -> resultado<valor> { return valor(static_cast<double>(t(l, 0).size())); }, false},
    {"padl", "*N|T", [](const llamada& l) { return rellenar(l, -1); }, false},
    {"padr", "*N|T", [](const llamada& l) { return rellenar(l, 1); }, false},
    {"padc", "*N|T", [](const llamada& l) { return rellenar(l, 0); }, false},
    {"space", "N", [](const llamada& l) {
         return texto_largo(l, entero(n(l, 0)), [](const llamada&, int k) { return QString(k, QLatin1Char(' ')); });
     }, false},
    {"replicate", "TN", [](const llamada& l) {
         // Computed in 64 bits, because the product can pass the range of int: 2,000,000,000 times
         // a text of 10 characters. The lambda below works out the count again, since it cannot
         // capture this one.
         const qint64 veces = std::max(0, entero(n(l, 1)));
         return texto_largo(l, veces * t(l, 0).size(), [](const llamada& ll, int) {
             return t(ll, 0).repeated(std::max(0, entero(n(ll, 1))));
         });
     }, false},
    {"str", "N|NN", [](const llamada& l) -> resultado<valor> {
         const int ancho = l.hay(1) ? entero(n(l, 1)) : 10;
         // Refused here because str_numero would quietly narrow the width to 255. A width of zero
         // or less gives an empty text.
         if (ancho > 255) return l.error(QStringLiteral("el ancho no puede pasar de 255"));
         return valor(str_numero(n(l, 0), ancho, l.hay(2) ? entero(n(l, 2)) : 0));
     }, false},
    {"val", "T", [](const llamada& l) -> resultado<valor> { return valor(val(t(l, 0))); }, false},
    {"transform", "*|T", [](const llamada& l) -> resultado<valor> {
         // The separators come from the scope, so one expression can serve the screen and the
         // printed report.
         return valor(transformar(l.args[0], l.hay(1) ? t(l, 1) : QString(), l.am.sep));
     }, false},
    {"round", "NN", [](const llamada& l) -> resultado<valor> { return valor(redondear(n(l, 0), entero(n(l, 1)))); }, false},
    {"abs", "N", [](const llamada& l) -> resultado<valor> { return valor(std::fabs(n(l, 0))); }, false},
    {"int", "N", [](const llamada& l) -> resultado<valor> { return valor(std::trunc(n(l, 0))); }, false},
    {"mod", "NN", [](const llamada& l) -> resultado<valor> {
         // Must come before the division below. With floor, mod(-7, 3) is -7 - 3 * -3 = 2 and
         // mod(7, -3) is 7 - 9 = -2.
         if (n(l, 1) == 0.0) return l.error(QStringLiteral("división por cero"));
         // The result takes the divisor's sign.
         return valor(n(l, 0) - n(l, 1) * std::floor(n(l, 0) / n(l, 1)));
     }, false},
    {"max", "**|******", [](const llamada& l) { return extremo(l, true); }, false},
    {"min", "**|******", [](const llamada& l) { return extremo(l, false); }, false},
    {"day", "D", [](const llamada& l) -> resultado<valor> { return valor(d(l, 0).isValid() ? d(l, 0).day() : 0); }, false},
    {"month", "D", [](const llamada& l) -> resultado<valor> { return valor(d(l, 0).isValid() ? d(l, 0).month() : 0); }, false},
    {"year", "D", [](const llamada& l) -> resultado<valor> { return valor(d(l, 0).isValid() ? d(l, 0).year() : 0); }, false},
    {"date", "", [](const llamada& l) -> resultado<valor> {
         return valor(l.am.programa() ? l.am.programa()->hoy() : QDate::currentDate());
     }, false},
    {"ctod", "T", [](const llamada& l) -> resultado<valor> { return valor(desde_dma(t(l, 0))); }, false},
    {"dtoc", "D", [](const llamada& l) -> resultado<valor> { return valor(fecha_dma(d(l, 0))); }, false},
    {"dtos", "D", [](const llamada& l) -> resultado<valor> {
         // An empty date gives eight blanks, so the text keeps its width and sorts before any real
         // date.
         return valor(d(l, 0).isValid() ? d(l, 0).toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char(' ')));
     }, false},
    {"empty", "*", [](const llamada& l) -> resultado<valor> { return valor(vacio(l.args[0])); }, false},
    // The program's own routines, also reachable from SQL queries.
    {"f_cambio", "DTT", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) { return f_cambio(e, d(l, 0), t(l, 1), t(l, 2)); });
     }, true},
    {"eliva", "DT", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) { return eliva(e, d(l, 0), t(l, 1)); });
     }, true},
    {"f_eliva", "DT", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) { return f_eliva(e, d(l, 0), t(l, 1)); });
     }, true},
    {"el_mes", "*", [](const llamada& l) -> resultado<valor> { return valor(el_mes(l.args[0].fecha())); }, true},
    {"f_mes", "*", [](const llamada& l) -> resultado<valor> { return valor(f_mes(l.args[0].fecha())); }, true},
    {"f_fecha", "D", [](const llamada& l) -> resultado<valor> { return valor(f_fecha(d(l, 0))); }, true},
    {"f_lafecha", "|D", f_lafecha_expr, false},
    {"f_hora", "|L", f_hora_expr, false},
    {"diasemana", "N", diasemana_expr, false},
    {"aviso_rif", "T", aviso_rif_expr, false},
    {"siguiente", "TN", siguiente_expr, false},
    {"f_centrado", "NN", f_centrado_expr, false},
    {"micolor", "N", micolor_expr, false},
    {"obtener", "T*T|N", obtener_expr, false},
    {"f_nivel", "TN", [](const llamada& l) -> resultado<valor> { return valor(f_nivel(t(l, 0), entero(n(l, 1)))); }, true},
    {"f_ctapa", "T", [](const llamada& l) -> resultado<valor> { return valor(f_ctapa(t(l, 0))); }, false},
    {"f_contar", "TT", [](const llamada& l) -> resultado<valor> { return valor(f_contar(t(l, 0), t(l, 1))); }, false},
    {"f_elmenor", "**", [](const llamada& l) -> resultado<valor> {
         // The signature "**" accepts any two types and cannot ask that they match, so the body
         // does.
         if (l.args[0].tipo() != l.args[1].tipo()) return l.error(QStringLiteral("los argumentos deben ser del mismo tipo"));
         return f_elmenor(l.args[0], l.args[1]);
     }, false},
    // Readers of the support library: they read tables, never write them.
    {"f_loscampos", "T", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) { return f_loscampos(e, t(l, 0)); });
     }, false},
    {"f_dato", "TT", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) -> resultado<valor> {
             // Evaluated by this scope's child, so the nesting limit still holds.
             auto evalua = [&](const QString& alias, const QString& texto) -> resultado<valor> {
                 // f owns the row and must live until evaluar returns, since hijo is built on a
                 // reference to it. An alias that cannot be opened returns its own error.
                 auto f = fila_de_alias::abrir(e, alias);
                 if (!f) return f.error();
                 ambito hijo(l.am, alias, *f.valor());
                 return hijo.evaluar(texto);
             };
             return f_dato(e, t(l, 0), t(l, 1), evalua);
         });
     }, false},
    {"f_ubicar_registro", "TT*", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) { return f_ubicar_registro(e, t(l, 0), t(l, 1), l.args[2]); });
     }, false},
    {"validarcuentaemail", "T", [](const llamada& l) -> resultado<valor> { return valor(ValidarCuentaEmail(t(l, 0))); }, false},
    {"f_stod", "T", [](const llamada& l) {
         return en_programa(l, [&](entorno& e) { return f_stod(e, t(l, 0)); });
     }, false},
};

QString nombre_clase(QChar k) {
    switch (k.unicode()) {
    case 'T': return QStringLiteral("un texto");
    case 'N': return QStringLiteral("un número");
    case 'D': return QStringLiteral("una fecha");
    case 'L': return QStringLiteral("un valor lógico");
    }
    return QStringLiteral("un valor");
}

// A date argument may come as a date or as a text (day/month/year, or ISO
// as SQL keeps dates).
bool a_fecha(valor& v) {
    // Converts v in place, so a body whose signature says D receives a date whichever form came
    // in.
    if (v.es_fecha()) return true;
    if (!v.es_texto()) return false;
    const QString s = v.texto().trimmed();
    if (s.isEmpty()) {
        // A blank text is the empty date and succeeds; only a text that is neither blank nor a
        // date fails.
        v = valor(QDate());
        return true;
    }
    QDate f = desde_iso(s);
    if (!f.isValid()) f = desde_dma(s);
    if (!f.isValid()) return false;
    v = valor(f);
    return true;
}

}  // namespace

std::span<const funcion> funciones() { return tabla; }

// Case does not matter, and an unknown name gives -1. That must be caught before funcion_de, which
// indexes the table without a check.
int buscar_funcion(const QString& nombre) {
    const QString k = nombre.toLower();
    for (size_t i = 0; i < std::size(tabla); ++i)
        if (k == QLatin1String(tabla[i].nombre)) return static_cast<int>(i);
    return -1;
}

const funcion& funcion_de(int indice) { return tabla[static_cast<size_t>(indice)]; }

int minimo_argumentos(const funcion& f) {
    const char* barra = std::strchr(f.firma, '|');
    // The place of the bar equals the number of letters before it: 2 for "TN|N", 0 for "|T".
    // Without a bar every argument is required.
    return static_cast<int>(barra ? barra - f.firma : std::strlen(f.firma));
}

int maximo_argumentos(const funcion& f) {
    return static_cast<int>(std::strlen(f.firma)) - (std::strchr(f.firma, '|') ? 1 : 0);
}

// Arguments are copied into propios, so turning a text into a date does not touch the caller's
// values.
resultado<valor> llamar(const funcion& f, ambito& am, std::span<const valor> args, int pos) {
    std::array<valor, 8> propios;
    const size_t cuantos = std::min(args.size(), propios.size());
    const int minimo = minimo_argumentos(f);
    // Built before the checks so that l.error can be used by them; its span looks at propios,
    // which the loop fills afterwards.
    llamada l{am, std::span<const valor>(propios.data(), cuantos), pos, f.nombre};
    // The count is settled first, because the loop below stops at the shorter of signature and
    // arguments and would not notice a difference.
    if (static_cast<int>(args.size()) < minimo || static_cast<int>(args.size()) > maximo_argumentos(f))
        return l.error(QStringLiteral("número de argumentos incorrecto"));
    size_t i = 0;
    for (const char* p = f.firma; *p && i < cuantos; ++p) {
        // The bar takes no argument, so i stays where it is.
        if (*p == '|') continue;
        valor v = args[i];
        const QChar k = QLatin1Char(*p);
        // A null in an optional place passes whatever its letter and reaches the body as null; in
        // a required place T, N, D and L refuse it.
        const bool opcional = static_cast<int>(i) >= minimo && v.es_nulo();
        bool bien = true;
        switch (*p) {
        case 'T': bien = v.es_texto(); break;
        case 'N': bien = v.es_numero(); break;
        case 'D': bien = a_fecha(v); break;
        case 'L': bien = v.es_logico(); break;
        default: break;
        }
        if (!bien && !opcional)
            return l.error(QStringLiteral("el argumento %1 debe ser %2").arg(i + 1).arg(nombre_clase(k)));
        propios[i++] = std::move(v);
    }
    return f.cuerpo(l);
}

}  // namespace core::expr
