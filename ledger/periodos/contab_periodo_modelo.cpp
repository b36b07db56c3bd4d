/*
 * Proposes, permits and stores the first accounting period. The window asks periodo_fijable before
 * it opens, takes its dates from abre_periodo_inicial and saves through graba_periodo_inicial. The
 * end date is never received from outside: both reading and saving derive it from the start with
 * fin_periodo.
 */
#include "ledger/periodos/contab_periodo_modelo.h"

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "ledger/periodos.h"
#include "ledger/rechazo.h"

namespace ledger {

namespace {

const QString tabla = QStringLiteral("periodo");

}  // namespace

periodo_inicial abre_periodo_inicial(core::entorno& e) {
    const QDate hoy = e.hoy();
    if (!e.datos.abrir(tabla)) return {hoy, hoy, false};
    auto st = e.datos.db().prepara(
        QStringLiteral("SELECT desde FROM %1 ORDER BY recno DESC LIMIT 1").arg(e.datos.nombre_sql(tabla)));
    if (!st) return {hoy, hoy, false};
    // paso is also false on a failure, so the 1 January chosen here stands only once falla has
    // been tested below. On an empty table in 2025 the proposal runs from 1 January to 31 December
    // 2025.
    const QDate inicio = st.valor().paso() ? core::desde_iso(st.valor().texto(0)) : QDate(hoy.year(), 1, 1);
    if (st.valor().falla()) return {hoy, hoy, false};
    return {inicio, fin_periodo(inicio), true};
}

core::resultado<bool> periodo_fijable(core::entorno& e) {
    if (!e.datos.abrir(tabla)) return false;
    auto cuantos = e.datos.db().escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(e.datos.nombre_sql(tabla)));
    if (!cuantos) return cuantos.error();
    return cuantos.valor().numero() <= 1;
}

// An invalid date answers false, just as an unopened table does; neither case starts a
// transaction.
core::resultado<bool> graba_periodo_inicial(core::entorno& e, QDate inicio) {
    if (!inicio.isValid()) return false;
    if (!e.datos.abrir(tabla)) return false;
    const QString t = e.datos.nombre_sql(tabla);
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // Counted inside the transaction, so the choice between INSERT and UPDATE rests on the same
    // state that is then written.
    auto cuantos = db.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
    if (!cuantos) return cuantos.error();
    auto st = cuantos.valor().numero() == 0
                  ? db.prepara(QStringLiteral("INSERT INTO %1 (desde, hasta, cerrado) VALUES (?1, ?2, 0)").arg(t))
                  : db.prepara(QStringLiteral("UPDATE %1 SET desde = ?1, hasta = ?2 WHERE cerrado = 0").arg(t));
    if (!st) return st.error();
    // Both statements use ?1 for the start and ?2 for the end, so the bindings do not depend on
    // which was prepared.
    st.valor().liga(1, core::fecha_iso(inicio)).liga(2, core::fecha_iso(fin_periodo(inicio)));
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    // Closed periods keep their dates: with no open row nothing was saved,
    // and the user must not be told otherwise.
    if (db.cambios() == 0)
        return negado(rechazo{QStringLiteral("No existe un periodo abierto para actualizar...")}, tabla);
    if (auto h = tx.confirma(); !h) return h.error();
    return true;
}

}  // namespace ledger
