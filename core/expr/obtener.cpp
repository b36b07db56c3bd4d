/*
 * Finds one row of a table by key or by condition and evaluates a result text on it. The f_*_expr
 * functions each pair an argument layout with a hallador, a strategy that picks the record number,
 * and hand both to buscar, which opens the table, loads the row and evaluates. obtener_expr
 * follows a path of its own over an alias that is already open. The plain C++ functions at the end
 * pack their parameters as language arguments and go through por_el_lenguaje, so both kinds of
 * caller meet the same checks.
 */
#include "core/expr/obtener.h"

#include <QStringList>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/arbol.h"
#include "core/expr/busqueda_tabla.h"

namespace core::expr {

namespace {

// Finds the row a look-up takes: its record number, 0 when none.
using hallador = std::function<resultado<std::int64_t>(filas_de_tabla&, const tabla_buscada&, const QString& pedido)>;

// The shape every look-up shares: the table, the row, the result on it,
// and what a fault becomes.
resultado<valor> buscar(const llamada& l, apertura modo, size_t i_retorno, size_t i_defecto, const hallador& hallar) {
    // An omitted or null default gives a null valor.
    const valor defecto = l.hay(i_defecto) ? l.args[i_defecto] : valor();
    // The lambda gathers every fault in one place, so that informa alone decides: with a program
    // it shows the box and gives defecto, without one it returns the fault.
    auto r = [&]() -> resultado<valor> {
        const QString pedido = l.args[0].texto().trimmed().toLower();
        auto t = tabla_de(l, l.args[0].texto(), modo);
        if (!t) return t.error();
        // No table and no fault means the default is given without going through informa.
        if (!t.valor()) return defecto;
        // Compiled before the search, so a wrong result text is a fault even when no row would be
        // found.
        auto retorno = l.am.compilado(l.args[i_retorno].texto());
        if (!retorno) return retorno.error();
        filas_de_tabla f(l, *t.valor(), pedido);
        auto h = hallar(f, *t.valor(), pedido);
        if (!h) return h.error();
        if (h.valor() == 0) return defecto;
        // The search yields only a record number; the row is loaded here so that the result is
        // evaluated on the chosen row, not on the last one tried.
        if (auto c = f.cargar(h.valor()); !c) return c.error();
        return f.evaluar(retorno.valor());
    }();
    if (!r) return informa(l, r.error(), defecto);
    return r;
}

// Rows whose key (args[1]) equals the value (args[2]): SQL filters a plain
// field; any other key is evaluated row by row. en_orden_de_clave: the
// lowest key wins, else the first in record order.
hallador por_clave(const llamada& l, bool en_orden_de_clave) {
    // The lambda keeps l by reference, so a hallador must not outlive the call it was made for.
    return [&l, en_orden_de_clave](filas_de_tabla& f, const tabla_buscada& t,
                                   const QString& pedido) -> resultado<std::int64_t> {
        auto clave = l.am.compilado(l.args[1].texto());
        if (!clave) return clave.error();
        const valor& buscado = l.args[2];
        if (const int i = campo_simple(clave.valor(), t, pedido); i >= 0) {
            const campo& c = t.campos[static_cast<size_t>(i)];
            auto filtro = igual_a(l, c, buscado);
            if (!filtro) return filtro.error();
            // The SQL filter has already compared the key, so the row test accepts whatever comes.
            return primera_fila(f, filtro.valor(), en_orden_de_clave ? ident(c.nombre) : QString(),
                                [] { return resultado<bool>(true); });
        }
        auto igual = [&]() -> resultado<bool> {
            auto k = f.evaluar_clave(clave.valor());
            if (!k) return k.error();
            // Texts are compared only as far as the shorter one reaches: a key ABC equals the
            // value AB.
            return valores_iguales(k.valor(), buscado, modo_texto::hasta_el_menor);
        };
        // A computed key cannot be ordered by a column, so the expression itself is passed to rank
        // the matching rows; nullptr leaves them in record order.
        return primera_fila(f, {}, {}, igual, en_orden_de_clave ? &clave.valor() : nullptr);
    };
}

// Rows meeting the condition args[i_condicion], first in the order of the
// text args[i_orden] (none: record order), descending with mayor.
hallador por_condicion(const llamada& l, size_t i_condicion, std::optional<size_t> i_orden, bool mayor) {
    return [&l, i_condicion, i_orden, mayor](filas_de_tabla& f, const tabla_buscada& t,
                                             const QString& pedido) -> resultado<std::int64_t> {
        auto cond = texto_de(l, i_condicion);
        if (!cond) return cond.error();
        auto cumple = [&] { return f.cumple(cond.valor()); };
        if (!i_orden) return primera_fila(f, {}, {}, cumple);
        auto orden = l.am.compilado(l.args[*i_orden].texto());
        if (!orden) return orden.error();
        // Ordering by a plain field is left to SQL, and the first row that meets the condition
        // wins. A computed order goes to primera_fila as an expression, with the direction apart.
        if (const int i = campo_simple(orden.valor(), t, pedido); i >= 0) {
            const QString col = ident(t.campos[static_cast<size_t>(i)].nombre);
            return primera_fila(f, {}, mayor ? col + QStringLiteral(" DESC") : col, cumple);
        }
        return primera_fila(f, {}, {}, cumple, &orden.valor(), mayor);
    };
}

// The empty value of a result's kind, for a row not found; a date reads
// as the text of an empty date.
valor vacio_de(const valor& v) {
    // A null result falls in the default branch and gives an empty text.
    switch (v.tipo()) {
    case tipo_valor::numero: return valor(0.0);
    case tipo_valor::logico: return valor(false);
    case tipo_valor::fecha: return valor(fecha_dma(QDate()));
    default: return valor(QString());
    }
}

// The fields of the alias's current tag, in its order.
resultado<std::vector<size_t>> campos_del_indice(const llamada& l, const tabla_buscada& t, const QString& orden) {
    std::vector<size_t> r;
    for (const QString& columna : orden.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        size_t i = 0;
        while (i < t.campos.size() && ident(t.campos[i].nombre) != columna) ++i;
        // Reading stops at the first piece that is no field of the table: from "a, b, x" with only
        // a and b as fields, the positions of a and b come back. An empty order yields no fields
        // and ends in the fault below.
        if (i == t.campos.size()) break;
        r.push_back(i);
    }
    if (r.empty()) return l.error(QStringLiteral("la tabla %1 no tiene un índice activo").arg(t.alias.toUpper()));
    return r;
}

// The key of a tag on several fields: the fields joined, each as a key
// writes it (texts padded, dates as year-month-day, numbers at their width).
QString clave_compuesta(const tabla_buscada& t, const std::vector<size_t>& campos) {
    // Returns an expression in the language, still to be compiled. A date field f1 followed by a
    // numeric f2 of width 6 without decimals gives DTOS(f1) + STR(f2, 6, 0). A number with no
    // width takes 10.
    QStringList partes;
    for (size_t i : campos) {
        const campo& c = t.campos[i];
        switch (c.tipo) {
        case tipo_campo::fecha: partes << QStringLiteral("DTOS(%1)").arg(c.nombre); break;
        case tipo_campo::numerico:
        case tipo_campo::entero:
            partes << QStringLiteral("STR(%1, %2, %3)").arg(c.nombre).arg(c.ancho > 0 ? c.ancho : 10).arg(c.decimales);
            break;
        case tipo_campo::logico: partes << QStringLiteral("IIF(%1, 'T', 'F')").arg(c.nombre); break;
        default: partes << c.nombre; break;
        }
    }
    return partes.join(QStringLiteral(" + "));
}

}  // namespace

resultado<valor> obtener_expr(const llamada& l) {
    // A missing or null mode counts as 1.
    const bool por_indice = !l.hay(3) || l.args[3].numero() == 1.0;
    auto r = [&]() -> resultado<valor> {
        const QString pedido = l.args[0].texto().trimmed().toLower();
        // This look-up never opens a table: an alias that is not open gives an empty text.
        auto t = tabla_de(l, l.args[0].texto(), apertura::nunca);
        if (!t) return t.error();
        if (!t.valor()) return valor(QString());
        const tabla_buscada& tb = *t.valor();
        const alias_abierto* a = l.am.programa()->datos.alias(tb.alias);
        // An empty order is a fault when seeking by key, but with a condition it just means record
        // order.
        const QString orden = a ? a->orden : QString();
        auto retorno = l.am.compilado(l.args[2].texto());
        if (!retorno) return retorno.error();
        filas_de_tabla f(l, tb, pedido);
        // The alias's record and the selected table are left alone: the
        // row is read aside.
        resultado<std::int64_t> h = std::int64_t{0};
        if (por_indice) {
            auto campos = campos_del_indice(l, tb, orden);
            if (!campos) return campos.error();
            // A text key is tested row by row against the joined fields, in the tag's order. As
            // the shorter text sets the length, a key 0012 also matches a joined key 0012 followed
            // by more fields, and the first such row wins.
            if (campos.valor().size() > 1 && l.args[1].es_texto()) {
                auto clave = l.am.compilado(clave_compuesta(tb, campos.valor()));
                if (!clave) return clave.error();
                h = primera_fila(f, {}, orden, [&]() -> resultado<bool> {
                    auto k = f.evaluar_clave(clave.valor());
                    if (!k) return k.error();
                    return valores_iguales(k.valor(), l.args[1], modo_texto::hasta_el_menor);
                });
            } else {
                // A key of another kind is sought in the tag's first field.
                auto filtro = igual_a(l, tb.campos[campos.valor().front()], l.args[1]);
                if (!filtro) return filtro.error();
                h = primera_fila(f, filtro.valor(), orden, [] { return resultado<bool>(true); });
            }
        } else {
            if (!l.args[1].es_texto()) return l.error(QStringLiteral("el argumento 2 debe ser un texto"));
            auto cond = texto_de(l, 1);
            if (!cond) return cond.error();
            h = primera_fila(f, {}, orden, [&] { return f.cumple(cond.valor()); });
        }
        if (!h) return h.error();
        // The result is evaluated on a blank row only to learn its kind; the value itself is
        // dropped. A result such as saldo + 1 therefore gives 0 when no row is found, whatever it
        // came to on the blank row.
        if (h.valor() == 0) {
            f.fila().en_blanco();
            auto v = f.evaluar(retorno.valor());
            if (!v) return v.error();
            return vacio_de(v.valor());
        }
        if (auto c = f.cargar(h.valor()); !c) return c.error();
        return f.evaluar(retorno.valor());
    }();
    // There is no default argument here, so after the error box a fault gives an empty text.
    if (!r) return informa(l, r.error(), valor(QString()));
    return r;
}

resultado<valor> f_obtener_expr(const llamada& l) {
    // The two numbers are the positions of the result text and the default in args; they must
    // agree with the argument order the C++ wrappers below build.
    return buscar(l, apertura::si_no_esta, 3, 4, por_clave(l, true));
}

resultado<valor> f_obtener_condicion_expr(const llamada& l) {
    return buscar(l, apertura::si_no_esta, 3, 4, por_condicion(l, 2, 1, false));
}

resultado<valor> f_obtener_valor_expr(const llamada& l) {
    return buscar(l, apertura::siempre, 3, 4, por_clave(l, false));
}

resultado<valor> f_valor_condicion_expr(const llamada& l) {
    return buscar(l, apertura::siempre, 1, 3, por_condicion(l, 2, std::nullopt, false));
}

resultado<valor> f_elmayor_expr(const llamada& l) {
    const bool mayor = !l.hay(4) || l.args[4].logico();
    // Argument 1 serves both as the order and as the result, so the first row that meets the
    // condition holds the wanted value: with 3, 9 and 5, descending order gives 9 and ascending 3.
    // An omitted fifth argument means the largest.
    return buscar(l, apertura::si_no_esta, 1, 2, por_condicion(l, 3, 1, mayor));
}

// nombre must be in the function list, in lower case, because the index found goes straight to
// funcion_de without a test for -1.
valor por_el_lenguaje(entorno& e, const char* nombre, std::span<const valor> args, const valor& si_falla) {
    ambito am(e);
    auto r = llamar(funcion_de(buscar_funcion(QString::fromLatin1(nombre))), am, args, 1);
    return r ? r.valor() : si_falla;
}

}  // namespace core::expr

namespace core {

valor f_obtener(entorno& e, const QString& tabla, const QString& clave, const valor& buscado, const QString& retorno,
                const valor& defecto) {
    // defecto travels twice: as an argument it answers for a row not found, and as si_falla for a
    // call that fails, such as one whose arguments do not fit the signature.
    const valor args[] = {valor(tabla), valor(clave), buscado, valor(retorno), defecto};
    return expr::por_el_lenguaje(e, "f_obtener", args, defecto);
}

valor f_obtener_condicion(entorno& e, const QString& tabla, const QString& orden, const QString& condicion,
                          const QString& retorno, const valor& defecto) {
    const valor args[] = {valor(tabla), valor(orden), valor(condicion), valor(retorno), defecto};
    return expr::por_el_lenguaje(e, "f_obtener_condicion", args, defecto);
}

valor f_obtener_valor(entorno& e, const QString& tabla, const QString& campo, const valor& buscado,
                      const QString& retorno, const valor& defecto) {
    const valor args[] = {valor(tabla), valor(campo), buscado, valor(retorno), defecto};
    return expr::por_el_lenguaje(e, "f_obtener_valor", args, defecto);
}

valor f_valor_condicion(entorno& e, const QString& tabla, const QString& retorno, const QString& condicion,
                        const valor& defecto) {
    // Here the result comes before the condition and there is no order text, so the default is the
    // fourth argument.
    const valor args[] = {valor(tabla), valor(retorno), valor(condicion), defecto};
    return expr::por_el_lenguaje(e, "f_valor_condicion", args, defecto);
}

valor f_elmayor(entorno& e, const QString& tabla, const QString& campo, const valor& defecto, const QString& condicion,
                bool mayor) {
    // The default sits third, before the condition, unlike in the other look-ups.
    const valor args[] = {valor(tabla), valor(campo), defecto, valor(condicion), valor(mayor)};
    return expr::por_el_lenguaje(e, "f_elmayor", args, defecto);
}

}  // namespace core
