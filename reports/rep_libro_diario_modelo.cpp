/*
 * Joins the journal headers with their lines into p1, then copies p1 into p2 with an account name
 * added to each row. The column lists are worked out from the tables at run time, and the same
 * ordered list of names drives both inserts. Both tables are rebuilt in one transaction, and p2 is
 * opened after the commit.
 */
#include "reports/rep_libro_diario_modelo.h"

#include <vector>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "ledger/sentencias.h"
#include "reports/lineas_reporte.h"

namespace reports {

namespace {

const QString tabla_p1 = QStringLiteral("p1");
const QString tabla_p2 = QStringLiteral("p2");

// "name TYPE" of every column of a table but its record number.
core::resultado<QStringList> columnas_tabla(core::entorno& e, const QString& tabla) {
    auto st = ledger::consulta(e, QStringLiteral("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid"), {core::valor(tabla)});
    if (!st) return st.error();
    QStringList c;
    while (st.valor().paso())
        if (st.valor().texto(0) != QLatin1String("recno")) c << st.valor().texto(0) + QLatin1Char(' ') + st.valor().texto(1);
    if (st.valor().falla()) return *st.valor().falla();
    return c;
}

// Takes the text before the first space: "cuenta CHAR(100)" gives "cuenta". A column name with a
// space in it would be cut short.
QString nombre_de(const QString& definicion) { return definicion.section(QLatin1Char(' '), 0, 0); }

// The two lists run in parallel: the expression at a position fills the column defined at that
// position, so each addition must go to both.
struct columnas_union {
    QStringList defs;      // p1's definitions
    QStringList origen;    // the select's expressions, h. or l.
};

core::resultado<columnas_union> columnas_de(core::entorno& e) {
    auto cab = columnas_tabla(e, QStringLiteral("libro"));
    if (!cab) return cab.error();
    auto lin = columnas_tabla(e, QStringLiteral("libror"));
    if (!lin) return lin.error();
    columnas_union u;
    QStringList nombres;
    for (const QString& c : cab.valor()) {
        nombres << nombre_de(c);
        u.defs << c;
        u.origen << QStringLiteral("h.") + nombre_de(c);
    }
    for (const QString& c : lin.valor()) {
        const QString n = nombre_de(c);
        // A header that has no lines leaves its line columns empty, not null.
        const QString tipo = c.section(QLatin1Char(' '), 1);
        // Picks the filler by declared type: 0 for NUMERIC and LOGICAL, an empty text for the
        // rest. COALESCE applies it to a null stored in a real line as well.
        const bool numerico = tipo.contains(QLatin1String("NUMERIC")) || tipo == QLatin1String("LOGICAL");
        const QString vacio = numerico ? QStringLiteral("0") : QStringLiteral("''");
        // Only the name in p1 changes: a shared numero is stored as numero_r but still read from
        // l.numero.
        const QString propio = nombres.contains(n) ? n + QStringLiteral("_r") : n;
        u.defs << propio + QLatin1Char(' ') + tipo;
        u.origen << QStringLiteral("COALESCE(l.%1, %2)").arg(n, vacio);
    }
    return u;
}

}  // namespace

core::resultado<std::int64_t> genera_libro_diario(core::entorno& e, const parametros_diario& p) {
    auto u = columnas_de(e);
    if (!u) return u.error();
    QStringList nombres;
    for (const QString& c : u.valor().defs) nombres << nombre_de(c);
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (auto h = crea_resultado(e, tabla_p1, u.valor().defs); !h) return h.error();
    QString estado;
    if (p.filtro == seleccion_asientos::actuales) estado = QStringLiteral(" AND h.actual <> 0");
    if (p.filtro == seleccion_asientos::diferidos) estado = QStringLiteral(" AND h.actual = 0");
    // One ordered join: the headers by date and number, each with its lines in stored order.
    const QString sql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM libro h LEFT JOIN libror l ON l.fecha = h.fecha "
                                       "AND l.numero = h.numero WHERE (?1 = '' OR h.fecha >= ?1) AND (?2 = '' OR h.fecha <= ?2)%4 "
                                       "ORDER BY h.fecha, h.numero, h.recno, l.recno")
                            .arg(tabla_p1, nombres.join(QStringLiteral(", ")), u.valor().origen.join(QStringLiteral(", ")), estado);
    // An empty date text switches its bound off, so a range with only a start runs to the last
    // entry.
    if (auto h = ledger::ejecuta_sql(e, sql, {core::valor(core::fecha_iso(p.desde)), core::valor(core::fecha_iso(p.hasta))}); !h)
        return h.error();
    QStringList defs2 = u.valor().defs;
    // The account name goes last, matching the insert, which lists the shared names first and then
    // cuenta.
    defs2 << QStringLiteral("cuenta CHAR(100)");
    if (auto h = crea_resultado(e, tabla_p2, defs2); !h) return h.error();
    // The chart's first row of a repeated code names it; a header alone has no code to name.
    const QString sql2 = QStringLiteral("INSERT INTO main.%1 (%2, cuenta) SELECT %2, COALESCE((SELECT c.nombre FROM cuenta c "
                                        "WHERE c.codigo = p.codigo AND p.codigo <> '' ORDER BY c.recno LIMIT 1), '') "
                                        "FROM main.%3 p ORDER BY p.recno")
                             .arg(tabla_p2, nombres.join(QStringLiteral(", ")), tabla_p1);
    // The name comes from a subquery limited to one row, so a code repeated in the chart cannot
    // multiply journal rows as a join would. A code missing from the chart gives an empty name and
    // keeps its row.
    if (auto h = ledger::ejecuta_sql(e, sql2, {}); !h) return h.error();
    auto n = db.escalar(QStringLiteral("SELECT count(*) FROM main.%1").arg(tabla_p2));
    if (!n) return n.error();
    if (auto h = tx.confirma(); !h) return h.error();
    // If p2 cannot be opened the run reports a cancelled failure, although the new rows are
    // already committed.
    if (!e.datos.abrir(tabla_p2)) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return static_cast<std::int64_t>(n.valor().numero());
}

}  // namespace reports
