/*
 * Lets an expression list a table's fields, read a value from it or move it to a matching row. The
 * shared state is the set of open aliases in the environment, each with its current row, plus the
 * one selected. f_dato puts the selection back and closes what it opened, while f_ubicar_registro
 * leaves the table open and selected, since the new position is its result.
 */
#include "core/soporte/lectores.h"

#include <QStringList>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/estructura.h"

namespace core {

namespace {

// Opens a table of the data store under its own name; outside files by
// path are not for stored texts to name.
bool abre_tabla(entorno& e, const QString& tabla) {
    const QString t = tabla.trimmed();
    if (t.isEmpty()) return false;
    // An open table is only selected, not opened again, so it keeps its current row and order.
    if (e.datos.alias(t)) return e.datos.seleccionar(t);
    // Has to come before abrir, which would otherwise be handed the outside path.
    if (e.datos.ubicar(t).lugar == lugar_tabla::externa) return false;
    return e.datos.abrir(t);
}

}  // namespace

QString f_loscampos(entorno& e, const QString& alias) {
    const alias_abierto* a = e.datos.alias(alias);
    if (!a) return {};
    auto campos = estructura(e.datos.db(), a->esquema, a->tabla);
    if (!campos) return {};
    QStringList nombres;
    // Leaves out the integer record number column; a field called recno of another type is still
    // listed.
    for (const campo& c : campos.valor())
        if (c.tipo != tipo_campo::entero || c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0)
            nombres << c.nombre;
    return nombres.join(QStringLiteral(", "));
}

valor f_dato(entorno& e, const QString& tabla, const QString& expresion, const evalua_en_alias& evalua) {
    const QString previo = e.datos.seleccionado();
    const QString a = alias_por_defecto(tabla.trimmed());
    // Noted before abre_tabla, because afterwards the table is open in either case and nobody
    // could tell who opened it.
    const bool estaba = e.datos.alias(a) != nullptr;
    valor v{QString()};
    if (abre_tabla(e, tabla)) {
        alias_abierto* ab = e.datos.alias(a);
        // A table that was already open is left on the caller's row.
        if (!estaba && ab) {
            // A table just opened stands on its first row, in its order.
            const QString orden = ab->orden.isEmpty() ? QStringLiteral("recno") : ab->orden + QStringLiteral(", recno");
            auto r = e.datos.db().escalar(QStringLiteral("SELECT recno FROM %1 ORDER BY %2 LIMIT 1")
                                              .arg(e.datos.nombre_sql(a), orden));
            // An empty table returns no record number, and the alias then keeps the position it
            // had after opening.
            if (r && !r.valor().es_nulo()) ab->recno = static_cast<std::int64_t>(r.valor().numero());
        }
        if (evalua)
            if (auto r = evalua(a, expresion)) v = r.valor();
        if (!estaba) e.datos.f_cerrar(a);
    }
    // Comes after the close, so the caller's alias is what ends up selected.
    if (!previo.isEmpty()) e.datos.seleccionar(previo);
    return v;
}

bool f_ubicar_registro(entorno& e, const QString& tabla, const QString& nombre_campo, const valor& buscado) {
    if (!abre_tabla(e, tabla)) return false;
    const QString a = alias_por_defecto(tabla.trimmed());
    alias_abierto* ab = e.datos.alias(a);
    if (!ab) return false;
    auto campos = estructura(e.datos.db(), ab->esquema, ab->tabla);
    if (!campos) return false;
    // The column name that enters the SQL is taken from the table's structure, not from the
    // caller's text; a name that matches no field ends the search with false.
    const campo* c = nullptr;
    for (const campo& x : campos.valor())
        if (x.nombre.compare(nombre_campo.trimmed(), Qt::CaseInsensitive) == 0) c = &x;
    if (!c) return false;

    auto st = e.datos.db().prepara(QStringLiteral("SELECT recno FROM %1 WHERE %2 = ?1 ORDER BY recno LIMIT 1")
                                       .arg(e.datos.nombre_sql(a), ident(c->nombre)));
    if (!st) return false;
    if (c->tipo == tipo_campo::caracter || c->tipo == tipo_campo::memo) {
        // A number or a date never equals a text field.
        if (!buscado.es_texto()) return false;
        // Trailing blanks are cut from the sought text, so "ABC  " looks for "ABC".
        st.valor().liga(1, recorta_derecha(buscado.texto()));
    }
    else
        st.valor().liga_valor(1, valor_para_campo(*c, buscado));
    if (!st.valor().paso()) return false;
    // The row moves only on a match; the earlier returns leave it untouched.
    ab->recno = st.valor().entero(0);
    return true;
}

}  // namespace core
