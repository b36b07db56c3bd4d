/*
 * Two table routines driven by texts that arrive at run time. Both open the table through the
 * almacen, read its field list, load a row into a fila_en_memoria and let an ambito evaluate
 * expressions against it. f_mayor walks the rows from the largest value down and stops at the
 * first that meets the condition. f_remplaza reads one row, works out all the new values from it,
 * and only then takes the lock and writes. Unknown fields and failing expressions are reported
 * through e.srv.aviso, and the caller gets the default or an empty text.
 */
#include "core/datos_expresiones.h"

#include <QLoggingCategory>
#include <QStringList>

#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/fuentes.h"

Q_LOGGING_CATEGORY(lc_datexp, "tarvo.datos")

namespace core {

namespace {

// Position of a field by name, ignoring case and outer blanks, so " Total" finds TOTAL. It gives
// -1 when there is none; callers must test that before the cast to size_t, which would turn it
// into a huge index.
int indice_campo(const std::vector<campo>& campos, const QString& nombre) {
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

valor f_mayor(entorno& e, const QString& tabla, const QString& campo_pedido, const QString& condicion,
              const valor& defecto) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    // Every exit of f_mayor goes through here, so the table the caller had selected is selected
    // again. With nothing selected before, the selection is left alone.
    auto vuelve = [&](const valor& v) {
        if (!previo.isEmpty()) d.seleccionar(previo);
        return v;
    };
    if (!d.abrir(tabla)) return vuelve(defecto);
    const alias_abierto* a = d.alias(alias_por_defecto(tabla));
    if (!a) return vuelve(defecto);
    auto campos = estructura(d.db(), a->esquema, a->tabla);
    if (!campos) return vuelve(defecto);
    const int i = indice_campo(campos.valor(), campo_pedido);
    if (i < 0) {
        e.srv.aviso(e.g.c_aviso1, QStringLiteral("El campo %1 no existe en la tabla %2").arg(campo_pedido, tabla),
                    icono::exclamacion);
        return vuelve(defecto);
    }
    // The name comes from the table's own field list, not from the caller's text, and is quoted
    // before it goes into the SQL.
    const QString columna = ident(campos.valor()[static_cast<size_t>(i)].nombre);
    // Descending order makes the first accepted row the answer; recno settles ties in favour of
    // the lowest. Rows with '' are left out, but a zero stays in, since SQLite never holds a
    // number equal to ''.
    auto st = d.db().prepara(QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> '' ORDER BY %3 DESC, recno")
                                 .arg(expr::lista_columnas(campos.valor()), d.nombre_sql(a->alias), columna));
    if (!st) return vuelve(defecto);

    const QString cond = condicion.trimmed();
    // Left unset when the condition is blank; the loop then skips the test and takes the first
    // row.
    expr::expresion x;
    if (!cond.isEmpty()) {
        auto c = expr::expresion::compilar(cond);
        if (!c) {
            e.srv.aviso(e.g.c_aviso1, c.error().mensaje, icono::exclamacion);
            return vuelve(defecto);
        }
        x = c.valor();
    }
    expr::fila_en_memoria fila(campos.valor());
    fila.pon_alias_almacen(a->alias);
    expr::ambito am(e);
    am.modo = expr::modo_texto::hasta_el_menor;
    am.fuente(a->alias, fila, true);
    while (st.valor().paso()) {
        fila.desde(st.valor());
        if (x.valida()) {
            auto r = am.evaluar(x);
            if (!r) {
                e.srv.aviso(e.g.c_aviso1, r.error().mensaje, icono::exclamacion);
                return vuelve(defecto);
            }
            if (!r.valor().logico()) continue;
        }
        // i counts fields in campos and here also columns of the SELECT, so lista_columnas must
        // list them in that same order.
        return vuelve(st.valor().columna(i));
    }
    return vuelve(defecto);
}

QString f_remplaza(entorno& e, const QString& tabla, const QString& lista_campos, const QString& lista_valores) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    // The lists are cut at every comma, whatever surrounds it, so a value expression cannot hold
    // one: for a single field, "MAX(1,2)" gives two texts against one name and is refused.
    const QStringList nombres = lista_campos.split(QLatin1Char(','));
    const QStringList textos = lista_valores.split(QLatin1Char(','));
    if (nombres.size() != textos.size()) {
        e.srv.aviso(QStringLiteral("ERROR DE PARAMETROS"),
                    QStringLiteral("La cantidad de campos es %1\nLos valores son %2")
                        .arg(nombres.size(), 2)
                        .arg(textos.size(), 2),
                    icono::alto);
        return {};
    }
    auto sin_acceso = [&] {
        e.srv.aviso(QStringLiteral("ERROR DE ARCHIVO"), QStringLiteral("No tengo acceso al archivo: ") + tabla, icono::alto);
    };
    if (!d.abrir(tabla)) {
        sin_acceso();
        return {};
    }
    alias_abierto* a = d.alias(alias_por_defecto(tabla));
    // A missing alias is turned into a failed result so that both cases leave by the same test;
    // past it, a is not null.
    auto campos = a ? estructura(d.db(), a->esquema, a->tabla) : resultado<std::vector<campo>>(fallo{});
    if (!campos) {
        sin_acceso();
        return {};
    }
    // Every name must be a field of the table; values are evaluated before
    // anything is written, so a failing one changes nothing.
    expr::fila_en_memoria fila(campos.valor());
    fila.pon_alias_almacen(a->alias);
    {
        // A recno of 0 matches every row and LIMIT 1 keeps the lowest: with rows 3 and 7, 0 reads
        // row 3 and 7 reads row 7. The block ends the statement before the lock is asked for.
        auto st = d.db().prepara(QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1 OR ?1 = 0 ORDER BY recno LIMIT 1")
                                     .arg(expr::lista_columnas(campos.valor()), d.nombre_sql(a->alias)));
        if (!st) {
            sin_acceso();
            return {};
        }
        st.valor().liga(1, a->recno);
        if (!st.valor().paso()) return {};
        fila.desde(st.valor());
    }
    const std::int64_t recno = fila.recno();
    expr::ambito am(e);
    am.fuente(a->alias, fila, true);
    std::vector<std::pair<int, valor>> cambios;
    for (qsizetype k = 0; k < nombres.size(); ++k) {
        const int i = indice_campo(campos.valor(), nombres[k]);
        // Fields of type entero are refused with the same message as unknown ones. The -1 test has
        // to come first, as the second one indexes with i.
        if (i < 0 || campos.valor()[static_cast<size_t>(i)].tipo == tipo_campo::entero) {
            e.srv.aviso(QStringLiteral("ERROR DE PARAMETROS"),
                        QStringLiteral("El campo %1 no existe en la tabla %2").arg(nombres[k].trimmed(), tabla), icono::alto);
            return {};
        }
        // Every expression sees the row as it was read, not the values already computed: with A=1
        // and B=2, fields "A,B" and values "B,A" swap them.
        auto r = am.evaluar(textos[k].trimmed());
        if (!r) {
            e.srv.aviso(e.g.c_aviso1, r.error().mensaje, icono::exclamacion);
            return {};
        }
        cambios.emplace_back(i, valor_para_campo(campos.valor()[static_cast<size_t>(i)], r.valor()));
    }
    auto cerrojo = d.j_bloqueo();
    if (!cerrojo) {
        e.srv.aviso(QStringLiteral("ERROR DE ARCHIVO"), QStringLiteral("No logro bloquear el registro del archivo: ") + tabla,
                    icono::alto);
        return {};
    }
    bool bien = true;
    for (const auto& [i, v] : cambios) {
        auto st = d.db().prepara(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE recno = ?2")
                                     .arg(d.nombre_sql(a->alias), ident(campos.valor()[static_cast<size_t>(i)].nombre)));
        if (!st) {
            bien = false;
            break;
        }
        st.valor().liga_valor(1, v).liga(2, recno);
        if (!st.valor().ejecuta()) {
            bien = false;
            break;
        }
    }
    // Confirmed only when every UPDATE ran; the first failure leaves the loop and skips this.
    if (bien) bien = cerrojo.confirma().ok();
    if (!bien) {
        qCWarning(lc_datexp) << "f_remplaza" << tabla;
        sin_acceso();
    }
    if (!previo.isEmpty()) d.seleccionar(previo);
    return {};
}

}  // namespace core
