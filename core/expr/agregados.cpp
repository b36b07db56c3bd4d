/*
 * Computes sums and counts over the rows of an open alias, and finds its current record number.
 * Sums and counts share agregado, which notes the current record, walks the rows with
 * filas_de_tabla and then sets the alias's recno again, because that position is shared with
 * whoever else uses the alias. The core functions at the end pack their arguments and reach the
 * same code by name through por_el_lenguaje. A fault is handed to informa together with a 0.
 */
#include "core/expr/agregados.h"

#include <cmath>

#include "core/datos/entorno.h"
#include "core/expr/busqueda_tabla.h"
#include "core/expr/obtener.h"

namespace core::expr {

namespace {

// Sums run in ten-thousandths, exactly: doubles drift over many rows.
constexpr double unidades = 10000.0;

// recno as the last key settles ties, so first and last row are well defined: an order of
// \"nombre\" becomes \"nombre, recno\".
QString orden_de(const alias_abierto& a) {
    return a.orden.isEmpty() ? QStringLiteral("recno") : a.orden + QStringLiteral(", recno");
}

// Runs a query that yields one record number; 0 means that no row came back. A liga of 0 means
// there is nothing to bind, so a query with ?1 needs a nonzero one.
resultado<std::int64_t> un_recno(const llamada& l, const QString& sql, std::int64_t liga = 0) {
    auto st = l.am.programa()->datos.db().prepara(sql);
    if (!st) return l.error(st.error().mensaje);
    if (liga != 0) st.valor().liga(1, liga);
    if (st.valor().paso()) return st.valor().entero(0);
    // paso gives false both at the end of the rows and on a failure; falla tells them apart.
    if (st.valor().falla()) return l.error(st.valor().falla()->mensaje);
    return std::int64_t{0};
}

resultado<std::int64_t> primera_en_orden(const llamada& l, const tabla_buscada& t, const alias_abierto& a) {
    return un_recno(l, QStringLiteral("SELECT recno FROM %1 ORDER BY %2 LIMIT 1").arg(t.sql, orden_de(a)));
}

// The current row's record number. A fresh alias (0) stands on its first
// row; a number that is no row stands past the last one, and moves there.
resultado<std::int64_t> registro_actual(const llamada& l, const tabla_buscada& t, alias_abierto& a) {
    if (a.recno == 0) return primera_en_orden(l, t, a);
    auto esta = un_recno(l, QStringLiteral("SELECT recno FROM %1 WHERE recno = ?1").arg(t.sql), a.recno);
    // Returns here both when the query failed and when the row exists; only a missing row goes on
    // to the last one.
    if (!esta || esta.valor() != 0) return esta;
    // With 5 rows the offset is 4. With none, max keeps it at 0 instead of -1, the query finds
    // nothing and the answer is 0.
    auto ultima = un_recno(l, QStringLiteral("SELECT recno FROM %1 ORDER BY %2 LIMIT 1 OFFSET "
                                             "(SELECT max(count(*) - 1, 0) FROM %1)")
                                  .arg(t.sql, orden_de(a)));
    if (ultima && ultima.valor() != 0) a.recno = ultima.valor();
    return ultima;
}

resultado<alias_abierto*> alias_de(const llamada& l, const tabla_buscada& t) {
    alias_abierto* a = l.am.programa()->datos.alias(t.alias);
    if (!a) return l.error(QStringLiteral("la tabla %1 no está abierta").arg(t.alias.toUpper()));
    return a;
}

// f_sumar and f_cuenta: every row of the alias meeting the condition, with
// the alias put back where it stood.
resultado<valor> agregado(const llamada& l, bool contar) {
    // The inner lambda lets each early return carry its fault to the single informa call at the
    // end.
    auto r = [&]() -> resultado<valor> {
        const QString pedido = l.args[0].texto().trimmed().toLower();
        auto t = tabla_de(l, l.args[0].texto(), apertura::nunca);
        if (!t) return t.error();
        const tabla_buscada& tb = *t.valor();
        auto x = l.am.compilado(l.args[1].texto());
        if (!x) return x.error();
        auto cond = texto_de(l, 2);
        if (!cond) return cond.error();
        auto a = alias_de(l, tb);
        if (!a) return a.error();
        // Read before the walk, since the position to go back to must be known by then. This may
        // itself move an alias that stood past its last row.
        auto recno = registro_actual(l, tb, *a.valor());
        if (!recno) return recno.error();
        if (recno.valor() == 0) return valor(0.0);

        filas_de_tabla f(l, tb, pedido);
        std::int64_t total = 0;
        bool es_numero = true;
        // The walk's result is kept in h and looked at only after the alias has been repositioned;
        // returning a fault at once would skip that step.
        auto h = f.recorrer({}, {}, [&]() -> resultado<bool> {
            auto c = f.cumple(cond.valor());
            if (!c) return c.error();
            if (!c.valor()) return true;
            auto v = f.evaluar(x.valor());
            if (!v) return v.error();
            if (contar) {
                // Any value that is not null counts, so a 0 or a text does too.
                if (!v.valor().es_nulo()) ++total;
                return true;
            }
            if (!v.valor().es_numero()) return true;
            // Each row is rounded to four decimals before it is added: 12.34567 becomes 123457
            // units, which is 12.3457.
            const double n = v.valor().numero() * unidades;
            // The range is tested before llround because a result that does not fit has no defined
            // value. 9.0e18 lies just under the 64-bit limit, so one row may reach about 9.0e14.
            // The builtin catches a total that overflows.
            if (!std::isfinite(n) || std::fabs(n) >= 9.0e18 ||
                __builtin_add_overflow(total, static_cast<std::int64_t>(std::llround(n)), &total))
                es_numero = false;
            return es_numero;
        });
        // Back where it stood, even after a fault: the original went on
        // after its error box.
        if (auto b = alias_de(l, tb); b) {
            if (recno.valor() > 1) {
                b.valor()->recno = recno.valor();
            } else if (auto p = primera_en_orden(l, tb, *b.valor()); p) {
                b.valor()->recno = p.valor();
            }
        }
        if (!h) return h.error();
        if (contar) return valor(static_cast<double>(total));
        // A sum that went out of range gives 0 as a whole, not the part added so far, and reports
        // no fault.
        return valor(es_numero ? static_cast<double>(total) / unidades : 0.0);
    }();
    if (!r) return informa(l, r.error(), valor(0.0));
    return r;
}

}  // namespace

resultado<valor> f_sumar_expr(const llamada& l) { return agregado(l, false); }

resultado<valor> f_cuenta_expr(const llamada& l) { return agregado(l, true); }

// Not a pure query: registro_actual writes the alias's recno when it stood on a number that is no
// row.
resultado<valor> f_obtener_registro_expr(const llamada& l) {
    auto r = [&]() -> resultado<valor> {
        auto t = tabla_de(l, l.args[0].texto(), apertura::nunca);
        if (!t) return t.error();
        auto a = alias_de(l, *t.valor());
        if (!a) return a.error();
        auto recno = registro_actual(l, *t.valor(), *a.valor());
        if (!recno) return recno.error();
        return valor(static_cast<double>(recno.valor()));
    }();
    if (!r) return informa(l, r.error(), valor(0.0));
    return r;
}

}  // namespace core::expr

namespace core {

double f_sumar(entorno& e, const QString& alias, const QString& expresion, const QString& condicion) {
    // The order matters: agregado reads alias, expression and condition by position.
    const valor args[] = {valor(alias), valor(expresion), valor(condicion)};
    return expr::por_el_lenguaje(e, "f_sumar", args, valor(0.0)).numero();
}

std::int64_t f_cuenta(entorno& e, const QString& alias, const QString& expresion, const QString& condicion) {
    const valor args[] = {valor(alias), valor(expresion), valor(condicion)};
    // The count travels as a double, which holds whole numbers exactly up to 2^53.
    return static_cast<std::int64_t>(expr::por_el_lenguaje(e, "f_cuenta", args, valor(0.0)).numero());
}

std::int64_t f_obtener_registro(entorno& e, const QString& alias) {
    const valor args[] = {valor(alias)};
    return static_cast<std::int64_t>(expr::por_el_lenguaje(e, "f_obtener_registro", args, valor(0.0)).numero());
}

}  // namespace core
