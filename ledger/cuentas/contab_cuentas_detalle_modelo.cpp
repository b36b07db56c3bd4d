/*
 * Reads the posted lines of a code range, optionally between two dates, and answers the window's
 * questions about them. The constructor settles the range once, and cargar replaces lineas_ on
 * every call. The positions given to revisa_editar therefore refer to the latest load.
 */
#include "ledger/cuentas/contab_cuentas_detalle_modelo.h"

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/derechos.h"
#include "core/rutinas/periodo.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

contab_cuentas_detalle_modelo::contab_cuentas_detalle_modelo(core::entorno& e, const QString& codigo1,
                                                             const QString& codigo2)
    : e_(e), c1_(codigo1.trimmed()), c2_(codigo2.trimmed()) {
    // One code fills in for the other: "101" and an empty code become "101" and "101". If both are
    // empty they stay so, and cargar adds no condition on codes.
    if (c1_.isEmpty()) c1_ = c2_;
    if (c2_.isEmpty()) c2_ = c1_;
}

// The old lines go first. A failure before the reading starts leaves the list empty, and one
// during it leaves the lines read so far.
core::hecho contab_cuentas_detalle_modelo::cargar(QDate desde, QDate hasta) {
    lineas_.clear();
    auto t = sql_de(e_, QStringLiteral("libror"));
    if (!t) return t.error();
    // Only the success matters here; nombre_cuenta later queries this table by its name.
    if (auto c = sql_de(e_, QStringLiteral("cuenta")); !c) return c.error();
    QString sql = QStringLiteral("SELECT recno, fecha, numero, codigo, referencia, concepto, monto FROM %1 "
                                 "WHERE actual <> 0")
                      .arg(t.valor());
    // Codes through the index on (codigo, fecha); dates as "+fecha", since
    // against the DATE column's numeric affinity SQLite would convert the
    // bound text on every row.
    if (!c1_.isEmpty()) sql += QStringLiteral(" AND codigo >= ?1 AND codigo < ?2");
    if (desde.isValid()) sql += QStringLiteral(" AND +fecha >= ?3");
    if (hasta.isValid()) sql += QStringLiteral(" AND +fecha <= ?4");
    // recno settles the order of lines that share date and number.
    sql += QStringLiteral(" ORDER BY fecha, numero, recno");
    auto st = e_.datos.db().prepara(sql);
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    // The numbered parameters keep their places whichever conditions are present, so each bind
    // must repeat the test that added its condition. With only an end date, just ?4 is bound.
    if (!c1_.isEmpty()) {
        const tramo r = tramo_rango(c1_, c2_);
        s.liga(1, r.desde).liga(2, r.hasta);
    }
    if (desde.isValid()) s.liga(3, core::fecha_iso(desde));
    if (hasta.isValid()) s.liga(4, core::fecha_iso(hasta));
    // The columns follow the SELECT and the fields of linea_mov, so the three must change
    // together.
    while (s.paso())
        lineas_.push_back({s.entero(0), core::desde_iso(s.texto(1)), core::recorta_derecha(s.texto(2)),
                           core::recorta_derecha(s.texto(3)), core::recorta_derecha(s.texto(4)),
                           core::recorta_derecha(s.texto(5)), a_centimos(s.numero(6))});
    // The loop also ends when a step fails, so the failure has to be asked for afterwards.
    if (const auto* f = s.falla()) return *f;
    return {};
}

// A failed query and an unknown code both give an empty name.
QString contab_cuentas_detalle_modelo::nombre_cuenta(const QString& codigo) {
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT nombre FROM cuenta WHERE codigo = ?1 LIMIT 1"));
    if (!st) return {};
    st.valor().liga(1, core::recorta_derecha(codigo));
    return st.valor().paso() ? core::recorta_derecha(st.valor().texto(0)) : QString();
}

std::optional<rechazo> contab_cuentas_detalle_modelo::revisa_editar(int i) const {
    if (core::f_negada(e_, QStringLiteral("contab_asiento"))) return rechazo{QStringLiteral("No autorizado...")};
    // The position is checked before the next test uses it to reach the line's date.
    if (i < 0 || i >= static_cast<int>(lineas_.size()) || lineas_[static_cast<size_t>(i)].registro == 0)
        return rechazo{QStringLiteral("Seleccione un registro para Editar el Asiento Contable...")};
    if (!core::f_verifica_periodo(e_, lineas_[static_cast<size_t>(i)].fecha))
        return rechazo{QStringLiteral("La Fecha debe ser del periodo actual...")};
    return std::nullopt;
}

}  // namespace ledger
