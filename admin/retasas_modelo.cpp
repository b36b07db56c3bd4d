/*
 * Runs one UPDATE by date under a table lock, and one query for the earliest date, reporting
 * failures as results instead of showing messages.
 */
#include "admin/retasas_modelo.h"

#include "core/base/fecha.h"

namespace admin {

namespace {

const QString tabla = QStringLiteral("facturas");

core::fallo sin_tabla() {
    return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se pudo abrir facturas"), tabla);
}

}  // namespace

core::resultado<int> asigna_tasa(core::entorno& e, QDate fecha, double tasa) {
    core::almacen& d = e.datos;
    if (!d.abrir(tabla)) return sin_tabla();
    auto cerrojo = d.j_bloqueo(tabla);
    if (!cerrojo) return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Facturas en uso"), tabla);
    auto st = d.db().prepara(QStringLiteral("UPDATE %1 SET tasa = ?1 WHERE fecha = ?2").arg(d.nombre_sql(tabla)));
    if (!st) return st.error();
    st.valor().liga(1, tasa).liga(2, core::fecha_iso(fecha));
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    // The count is taken right after the UPDATE, before another statement can replace it; invoices
    // that already had this rate are included.
    const int n = d.db().cambios();
    if (auto h = cerrojo.confirma(); !h) return h.error();
    return n;
}

core::resultado<QDate> primera_sin_tasa(core::entorno& e) {
    core::almacen& d = e.datos;
    if (!d.abrir(tabla)) return sin_tabla();
    // Undated invoices are left out, since an empty text would sort before any real date and win
    // the minimum.
    auto v = d.db().escalar(
        QStringLiteral("SELECT min(fecha) FROM %1 WHERE cambio = 0 AND fecha <> ''").arg(d.nombre_sql(tabla)));
    if (!v) return v.error();
    return core::desde_iso(v.valor().texto());
}

}  // namespace admin
