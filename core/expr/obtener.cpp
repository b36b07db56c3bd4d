#include "core/expr/obtener.h"

#include <QRegularExpression>

#include "core/base/texto.h"
#include "core/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/arbol.h"

namespace core::expr {

namespace {

struct tabla_buscada {
    QString alias;  // the data store's alias
    QString sql;    // "esquema"."tabla"
    std::vector<campo> campos;
};

// Only bare table names: a stored text never names a path.
bool nombre_tabla_valido(const QString& n) {
    static const QRegularExpression re(QStringLiteral("^[a-z0-9_]{1,60}$"));
    return re.match(n).hasMatch();
}

resultado<tabla_buscada> tabla_de(const llamada& l, const QString& nombre) {
    entorno* e = l.am.programa();
    if (!e) return l.error(QStringLiteral("no está disponible aquí"));
    QString alias = nombre.trimmed().toLower();
    // A source plugged under that alias (ORI, AR1) is searched in the table behind it.
    if (auto f = l.am.fuente_de(alias, l.pos); f) {
        alias = f.valor()->alias_almacen();
        if (alias.isEmpty()) return l.error(QStringLiteral("no se puede buscar en %1").arg(nombre.trimmed().toUpper()));
    } else if (!nombre_tabla_valido(alias)) {
        return l.error(QStringLiteral("nombre de tabla no válido: %1").arg(nombre.trimmed()));
    } else if (!e->datos.alias(alias) && !e->datos.abrir(alias)) {
        // abrir has shown its own boxes.
        return l.error(QStringLiteral("no se pudo abrir la tabla %1").arg(alias.toUpper()));
    }
    const alias_abierto* a = e->datos.alias(alias);
    if (!a) return l.error(QStringLiteral("la tabla %1 no está abierta").arg(alias.toUpper()));
    auto campos = estructura(e->datos.db(), a->esquema, a->tabla);
    if (!campos) return l.error(campos.error().mensaje);
    return tabla_buscada{alias, e->datos.nombre_sql(alias), std::move(campos.valor())};
}

// The key as a plain field of the table ("codigo", "cuenta.codigo"), which
// SQL can search; -1 for any other expression.
int campo_clave(const expresion& x, const tabla_buscada& t, const QString& pedido) {
    const arbol& a = x.a();
    const nodo& raiz = a.nodos[static_cast<size_t>(a.raiz)];
    if (raiz.tipo != tipo_nodo::nombre) return -1;
    const nombre_ref& n = a.nombres[static_cast<size_t>(raiz.indice)];
    if (!n.alias.isEmpty() && n.alias != t.alias && n.alias != pedido) return -1;
    for (size_t i = 0; i < t.campos.size(); ++i)
        if (t.campos[i].nombre.compare(n.campo, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// The record number of the first row in key order whose key field equals
// the value; 0 when none.
resultado<std::int64_t> por_campo(const llamada& l, const tabla_buscada& t, const campo& c, const valor& v) {
    conexion& db = l.am.programa()->datos.db();
    const QString k = ident(c.nombre);
    QString condicion;
    auto incompatible = [&] {
        return l.error(QStringLiteral("el valor buscado no es del tipo del campo %1").arg(c.nombre.toUpper()));
    };
    switch (c.tipo) {
    case tipo_campo::caracter:
    case tipo_campo::memo:
        if (!v.es_texto()) return incompatible();
        // The stored key padded to its width, cut where the shorter ends;
        // every match begins with the value's unpadded text, and that range
        // lets SQLite walk the key's index instead of the whole table.
        condicion = QStringLiteral("%1 >= ?4 AND %1 < ?5 AND "
                                   "substr(%1 || ?1, 1, min(max(length(%1), ?2), length(?3))) = "
                                   "substr(?3, 1, min(max(length(%1), ?2), length(?3)))")
                        .arg(k);
        break;
    case tipo_campo::numerico:
    case tipo_campo::entero:
        if (!v.es_numero()) return incompatible();
        condicion = QStringLiteral("%1 BETWEEN ?3 - 0.0000001 AND ?3 + 0.0000001").arg(k);
        break;
    case tipo_campo::fecha:
        if (!v.es_fecha()) return incompatible();
        condicion = QStringLiteral("%1 = ?3").arg(k);
        break;
    case tipo_campo::logico:
        if (!v.es_logico()) return incompatible();
        condicion = QStringLiteral("%1 = ?3").arg(k);
        break;
    }
    auto st = db.prepara(QStringLiteral("SELECT recno FROM %1 WHERE %2 ORDER BY %3, recno LIMIT 1")
                             .arg(t.sql, condicion, k));
    if (!st) return l.error(st.error().mensaje);
    sentencia& s = st.valor();
    const bool es_texto = c.tipo == tipo_campo::caracter || c.tipo == tipo_campo::memo;
    const int ancho = c.tipo == tipo_campo::caracter ? c.ancho : 0;
    s.liga(1, QString(ancho, QLatin1Char(' '))).liga(2, ancho);
    if (es_texto) {
        // A memo is not padded: a stored text shorter than the value may
        // match, so it gets no range.
        const QString base = ancho > 0 ? recorta_derecha(v.texto().left(ancho)) : QString();
        s.liga(3, v.texto()).liga(4, base).liga(5, base + QString::fromUcs4(U"\U0010FFFF"));
    }
    else if (v.es_numero()) s.liga(3, v.numero());
    else s.liga_valor(3, v);
    if (s.paso()) return s.entero(0);
    if (s.falla()) return l.error(s.falla()->mensaje);
    return std::int64_t{0};
}

resultado<valor> en_fila(const llamada& l, const tabla_buscada& t, std::int64_t recno, fila_en_memoria& fila) {
    auto st = l.am.programa()->datos.db().prepara(
        QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(lista_columnas(t.campos), t.sql));
    if (!st) return l.error(st.error().mensaje);
    st.valor().liga(1, recno);
    if (!st.valor().paso()) return l.error(QStringLiteral("la fila %1 ya no existe").arg(recno));
    fila.desde(st.valor());
    fila.pon_recno(recno);
    return valor();
}

}  // namespace

resultado<valor> f_obtener_expr(const llamada& l) {
    const QString pedido = l.args[0].texto().trimmed().toLower();
    auto t = tabla_de(l, l.args[0].texto());
    if (!t) return t.error();
    auto clave = l.am.compilado(l.args[1].texto());
    if (!clave) return clave.error();
    auto retorno = l.am.compilado(l.args[3].texto());
    if (!retorno) return retorno.error();
    const valor& buscado = l.args[2];

    fila_en_memoria fila(t.valor().campos);
    fila.pon_alias_almacen(t.valor().alias);
    // The row under both the alias asked for and the table's own alias.
    ambito hijo(l.am, t.valor().alias, fila);
    if (pedido != t.valor().alias) hijo.fuente(pedido, fila);
    hijo.modo = modo_texto::hasta_el_menor;

    std::int64_t hallado = 0;
    if (const int i = campo_clave(clave.valor(), t.valor(), pedido); i >= 0) {
        auto r = por_campo(l, t.valor(), t.valor().campos[static_cast<size_t>(i)], buscado);
        if (!r) return r.error();
        hallado = r.valor();
    } else {
        // Any other key: every row, the lowest matching key wins.
        auto st = l.am.programa()->datos.db().prepara(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY recno").arg(lista_columnas(t.valor().campos), t.valor().sql));
        if (!st) return l.error(st.error().mensaje);
        valor menor;
        while (st.valor().paso()) {
            fila.desde(st.valor());
            auto k = hijo.evaluar(clave.valor());
            if (!k) return k.error();
            if (!valores_iguales(k.valor(), buscado, modo_texto::hasta_el_menor)) continue;
            if (hallado != 0 && orden_valores(k.valor(), menor) >= 0) continue;
            hallado = fila.recno();
            menor = k.valor();
        }
        if (st.valor().falla()) return l.error(st.valor().falla()->mensaje);
    }
    if (hallado == 0) return l.args[4];
    if (auto h = en_fila(l, t.valor(), hallado, fila); !h) return h.error();
    hijo.modo = l.am.modo;
    return hijo.evaluar(retorno.valor());
}

}  // namespace core::expr

namespace core {

resultado<valor> f_obtener(entorno& e, const QString& tabla, const QString& clave, const valor& buscado,
                           const QString& retorno, const valor& defecto) {
    expr::ambito am(e);
    const valor args[] = {valor(tabla), valor(clave), buscado, valor(retorno), defecto};
    static const int indice = expr::buscar_funcion(QStringLiteral("f_obtener"));
    return expr::llamar(expr::funcion_de(indice), am, args, 1);
}

}  // namespace core
