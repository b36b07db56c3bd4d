/*
 * Fills a result table from the chart of accounts with one INSERT and SELECT, so the filter, the
 * selection and the order are all applied by the database. Rebuild, insert and count share one
 * transaction, and the table is opened only after the commit.
 */
#include "reports/rep_cuentas_modelo.h"

#include "core/datos/entorno.h"
#include "ledger/sentencias.h"
#include "reports/lineas_reporte.h"

namespace reports {

core::resultado<std::int64_t> genera_repcuenta1(core::entorno& e, const parametros_cuentas& p) {
    const QString tabla = QStringLiteral("repcuenta1");
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (auto h = crea_resultado(e, tabla, {QStringLiteral("codigo CHAR(20)"), QStringLiteral("nombre CHAR(100)"),
                                           QStringLiteral("saldo NUMERIC(17,2)")});
        !h)
        return h.error();
    // The filter is a bound value, never part of the statement.
    const QString sql = QStringLiteral("INSERT INTO main.%1 (codigo, nombre, saldo) SELECT codigo, nombre, saldo FROM cuenta "
                                       "WHERE (?1 = '' OR tarvo_compara(?1, nombre))%2 ORDER BY %3, recno")
                            .arg(tabla, p.solo_con_saldo ? QStringLiteral(" AND saldo <> 0") : QString(),
                                 p.por_nombre ? QStringLiteral("nombre") : QStringLiteral("codigo"));
    // One bound value serves both uses of ?1: a filter of blanks trims to '' and lets every name
    // pass, while " caja " arrives as "CAJA".
    if (auto h = ledger::ejecuta_sql(e, sql, {core::valor(p.filtro.trimmed().toUpper())}); !h) return h.error();
    auto n = db.escalar(QStringLiteral("SELECT count(*) FROM main.%1").arg(tabla));
    if (!n) return n.error();
    if (auto h = tx.confirma(); !h) return h.error();
    // A failure here returns a cancelled fault although the rows are already committed.
    if (!e.datos.abrir(tabla)) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return static_cast<std::int64_t>(n.valor().numero());
}

}  // namespace reports
