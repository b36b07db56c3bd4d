/*
 * Supplies the periods a user can choose from and publishes the chosen one in the globals.
 * lista_periodos also writes: on an empty table it first stores the current calendar year as an
 * open period. Each entry carries its dates, its closed flag and the label made by rotula.
 */
#include "ledger/plan_periodos.h"

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

// Both endings are three characters long, so open and closed periods get labels of equal length.
periodo_lista rotula(QDate desde, QDate hasta, bool cerrado) {
    return {desde, hasta, cerrado,
            core::fecha_dma(desde) + QStringLiteral(" - ") + core::fecha_dma(hasta) +
                (cerrado ? QStringLiteral(" C ") : QStringLiteral("   "))};
}

}  // namespace

core::resultado<std::vector<periodo_lista>> lista_periodos(core::entorno& e) {
    auto t = sql_de(e, QStringLiteral("periodo"));
    if (!t) return t.error();
    core::conexion& db = e.datos.db();
    const int anio = e.hoy().year();
    const QDate inicio(anio, 1, 1), fin(anio, 12, 31);
    auto cuantos = db.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.valor()));
    if (!cuantos) return cuantos.error();
    if (cuantos.valor().numero() == 0) {
        auto st = db.prepara(QStringLiteral("INSERT INTO %1 (desde, hasta, cerrado) VALUES (?1, ?2, 0)").arg(t.valor()));
        if (!st) return st.error();
        if (auto h = st.valor().liga(1, core::fecha_iso(inicio)).liga(2, core::fecha_iso(fin)).ejecuta(); !h)
            return h.error();
    }
    // Comparing cerrado with 0 reduces it to 0 or 1 before DISTINCT, so rows differing only in a
    // nonzero value merge. The 3 sorts by that column, placing open before closed when the dates
    // are equal.
    auto st = db.prepara(QStringLiteral("SELECT DISTINCT desde, hasta, cerrado <> 0 FROM %1 "
                                        "ORDER BY desde DESC, hasta DESC, 3")
                             .arg(t.valor()));
    if (!st) return st.error();
    std::vector<periodo_lista> v;
    while (st.valor().paso())
        v.push_back(rotula(core::desde_iso(st.valor().texto(0)), core::desde_iso(st.valor().texto(1)),
                           st.valor().logico(2)));
    if (const auto* f = st.valor().falla()) return *f;
    // Covers a table found empty again at the second read; this entry exists only in the list and
    // is not stored.
    if (v.empty()) v.push_back(rotula(inicio, fin, false));
    return v;
}

// The three values belong together: changing one alone would pair the dates with another period's
// closed flag.
void publica_periodo(core::globales& g, const periodo_lista& p) {
    g.c_periodo_inicio = p.desde;
    g.c_periodo_final = p.hasta;
    g.c_periodo_cerrado = p.cerrado;
}

}  // namespace ledger
