/*
 * Turns a table name into its alias, SQL name and columns, and walks the rows of that table so
 * that expressions can be evaluated on each one. A searched value becomes an SQL condition plus a
 * function that binds its values, and recorrer() applies both. primera_fila() drives that walk and
 * keeps only a record number. Each filas_de_tabla has a single row buffer, overwritten at every
 * step, so whatever must outlast a row has to be copied out before the next.
 */
#include "core/expr/busqueda_tabla.h"

#include <QRegularExpression>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/expr/arbol.h"

namespace core::expr {

namespace {

// Only bare table names: a stored text never names a path.
bool nombre_tabla_valido(const QString& n) {
    // tabla_de() trims and lowers the name first, so capitals need no place here. Dots, slashes,
    // quotes and inner blanks fail, as does an empty name.
    static const QRegularExpression re(QStringLiteral("^[a-z0-9_]{1,60}$"));
    return re.match(n).hasMatch();
}

}  // namespace

// Ends in one of three ways: a table, a fault, or an empty optional, which arises only when abrir
// fails for a bare name. With si_no_esta, abrir runs only if the alias is not open yet; with
// siempre it runs even then.
resultado<std::optional<tabla_buscada>> tabla_de(const llamada& l, const QString& nombre, apertura modo) {
    entorno* e = l.am.programa();
    if (!e) return l.error(QStringLiteral("no está disponible aquí"));
    QString alias = nombre.trimmed().toLower();
    // A source plugged under that alias (ORI, AR1) is searched in the table behind it.
    if (auto f = l.am.fuente_de(alias, l.pos); f) {
        alias = f.valor()->alias_almacen();
        if (alias.isEmpty()) return l.error(QStringLiteral("no se puede buscar en %1").arg(nombre.trimmed().toUpper()));
        if (modo == apertura::siempre) e->datos.abrir(alias);
    } else if (!nombre_tabla_valido(alias)) {
        return l.error(QStringLiteral("nombre de tabla no válido: %1").arg(nombre.trimmed()));
    } else if (modo == apertura::nunca) {
        if (!e->datos.alias(alias)) return l.error(QStringLiteral("la tabla %1 no está abierta").arg(alias.toUpper()));
    } else if ((modo == apertura::siempre || !e->datos.alias(alias)) && !e->datos.abrir(alias)) {
        return std::optional<tabla_buscada>();
    }
    const alias_abierto* a = e->datos.alias(alias);
    if (!a) return l.error(QStringLiteral("la tabla %1 no está abierta").arg(alias.toUpper()));
    auto campos = estructura(e->datos.db(), a->esquema, a->tabla);
    if (!campos) return l.error(campos.error().mensaje);
    return std::optional<tabla_buscada>(tabla_buscada{alias, e->datos.nombre_sql(alias), std::move(campos.valor())});
}

// x must hold a tree, so the empty expression texto_de() gives for a blank text has to be sorted
// out before. Aliases are compared exactly and those in the tree are lower-case, so pedido must be
// too.
int campo_simple(const expresion& x, const tabla_buscada& t, const QString& pedido) {
    const arbol& a = x.a();
    const nodo& raiz = a.nodos[static_cast<size_t>(a.raiz)];
    if (raiz.tipo != tipo_nodo::nombre) return -1;
    const nombre_ref& n = a.nombres[static_cast<size_t>(raiz.indice)];
    if (!n.alias.isEmpty() && n.alias != t.alias && n.alias != pedido) return -1;
    // A secret column is no key or order: evaluated per row, it is refused.
    for (size_t i = 0; i < t.campos.size(); ++i)
        if (t.campos[i].nombre.compare(n.campo, Qt::CaseInsensitive) == 0) return t.campos[i].secreto ? -1 : static_cast<int>(i);
    return -1;
}

resultado<expresion> texto_de(const llamada& l, size_t i) {
    if (!l.hay(i) || l.args[i].texto().trimmed().isEmpty()) return expresion();
    return l.am.compilado(l.args[i].texto());
}

resultado<filtro_sql> igual_a(const llamada& l, const campo& c, const valor& v) {
    const QString k = ident(c.nombre);
    auto incompatible = [&] {
        return l.error(QStringLiteral("el valor buscado no es del tipo del campo %1").arg(c.nombre.toUpper()));
    };
    filtro_sql f;
    switch (c.tipo) {
    case tipo_campo::caracter:
    case tipo_campo::memo: {
        // With width 10, a stored "ABC" matches the value "AB" on 2 characters. A stored "AB" does
        // not match "ABC", because its padding gives "AB " on 3, yet it does match "AB " with a
        // trailing blank; that is why the range starts from the trimmed value.
        if (!v.es_texto()) return incompatible();
        // The stored key padded to its width, cut where the shorter ends;
        // every match begins with the value's unpadded text, and that range
        // lets SQLite walk the key's index instead of the whole table.
        f.donde = QStringLiteral("%1 >= ?4 AND %1 < ?5 AND "
                                 "substr(%1 || ?1, 1, min(max(length(%1), ?2), length(?3))) = "
                                 "substr(?3, 1, min(max(length(%1), ?2), length(?3)))")
                      .arg(k);
        const int ancho = c.tipo == tipo_campo::caracter ? c.ancho : 0;
        // A memo is not padded: a stored text shorter than the value may
        // match, so it gets no range.
        const QString base = ancho > 0 ? recorta_derecha(v.texto().left(ancho)) : QString();
        const QString texto = v.texto();
        // Captures copies, because the binding runs later, in recorrer(), when v may be gone.
        f.liga = [ancho, base, texto](sentencia& s) {
            s.liga(1, QString(ancho, QLatin1Char(' '))).liga(2, ancho).liga(3, texto).liga(4, base);
            s.liga(5, base + QString::fromUcs4(U"\U0010FFFF"));
        };
        return f;
    }
    case tipo_campo::numerico:
    case tipo_campo::entero: {
        if (!v.es_numero()) return incompatible();
        // A tolerance instead of equality, as the values are doubles: 12.5 finds anything from
        // 12.4999999 to 12.5000001.
        f.donde = QStringLiteral("%1 BETWEEN ?1 - 0.0000001 AND ?1 + 0.0000001").arg(k);
        const double n = v.numero();
        f.liga = [n](sentencia& s) { s.liga(1, n); };
        return f;
    }
    case tipo_campo::fecha:
        if (!v.es_fecha()) return incompatible();
        break;
    case tipo_campo::logico:
        if (!v.es_logico()) return incompatible();
        break;
    }
    f.donde = QStringLiteral("%1 = ?1").arg(k);
    f.liga = [v](sentencia& s) { s.liga_valor(1, v); };
    return f;
}

// am_ refers to fila_, so fila_ must stay declared before it. l and t are kept by reference and
// must outlive this object.
filas_de_tabla::filas_de_tabla(const llamada& l, const tabla_buscada& t, const QString& pedido)
    : l_(l), t_(t), fila_(t.campos), am_(l.am, t.alias, fila_) {
    fila_.pon_alias_almacen(t.alias);
    if (!pedido.isEmpty() && pedido != t.alias) am_.fuente(pedido, fila_);
}

resultado<bool> filas_de_tabla::cumple(const expresion& condicion) {
    if (!condicion.valida()) return true;
    auto r = evaluar_clave(condicion);
    if (!r) return r.error();
    if (!r.valor().es_logico()) {
        const arbol& a = condicion.a();
        return fallo_expresion(QStringLiteral("La condición no da un valor lógico"),
                               a.nodos[static_cast<size_t>(a.raiz)].pos);
    }
    return r.valor().logico();
}

resultado<valor> filas_de_tabla::evaluar(const expresion& x) {
    // Set on every call, since evaluar_clave() leaves the same scope in its own mode.
    am_.modo = l_.am.modo;
    return am_.evaluar(x);
}

resultado<valor> filas_de_tabla::evaluar_clave(const expresion& x) {
    am_.modo = modo_texto::hasta_el_menor;
    return am_.evaluar(x);
}

hecho filas_de_tabla::recorrer(const filtro_sql& filtro, const QString& orden,
                               const std::function<resultado<bool>()>& cada) {
    const QString donde = filtro.donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro.donde;
    // recno as the last key settles ties, so the same rows come in the same order each time.
    const QString por = orden.isEmpty() ? QStringLiteral("recno") : orden + QStringLiteral(", recno");
    auto st = l_.am.programa()->datos.db().prepara_guardada(
        QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4").arg(lista_columnas(t_.campos), t_.sql, donde, por));
    if (!st) return l_.error(st.error().mensaje);
    if (filtro.liga) filtro.liga(st.valor());
    while (st.valor().paso()) {
        fila_.desde(st.valor());
        auto seguir = cada();
        if (!seguir) return seguir.error();
        if (!seguir.valor()) return {};
    }
    // paso() also ends the loop on a fault, which would otherwise pass for the end of the rows.
    if (st.valor().falla()) return l_.error(st.valor().falla()->mensaje);
    return {};
}

// Brings back a row known by its number, for instance the one primera_fila() chose: after a ranked
// walk the buffer holds the last row read, not the best.
hecho filas_de_tabla::cargar(std::int64_t recno) {
    auto st = l_.am.programa()->datos.db().prepara_guardada(
        QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(lista_columnas(t_.campos), t_.sql));
    if (!st) return l_.error(st.error().mensaje);
    st.valor().liga(1, recno);
    if (!st.valor().paso()) return l_.error(QStringLiteral("la fila %1 ya no existe").arg(recno));
    fila_.desde(st.valor());
    fila_.pon_recno(recno);
    return {};
}

// A hallado of 0 means nothing found yet, so it relies on no row being numbered 0. Ranking lowest
// first, keys 5, 3, 3 on records 1, 2, 3 give record 2: the strict comparison lets the row met
// first keep its place on a tie.
resultado<std::int64_t> primera_fila(filas_de_tabla& f, const filtro_sql& filtro, const QString& orden,
                                     const std::function<resultado<bool>()>& cumple, const expresion* ordenar,
                                     bool mayor) {
    std::int64_t hallado = 0;
    valor mejor;
    auto h = f.recorrer(filtro, orden, [&]() -> resultado<bool> {
        auto c = cumple();
        if (!c) return c.error();
        if (!c.valor()) return true;
        if (!ordenar) {
            hallado = f.fila().recno();
            return false;
        }
        auto k = f.evaluar_clave(*ordenar);
        if (!k) return k.error();
        // mejor has no key to compare with until a first row has been taken.
        const int cmp = hallado == 0 ? -1 : orden_valores(k.valor(), mejor);
        if (hallado == 0 || (mayor ? cmp > 0 : cmp < 0)) {
            hallado = f.fila().recno();
            mejor = k.valor();
        }
        return true;
    });
    if (!h) return h.error();
    return hallado;
}

}  // namespace core::expr
