/*
 * Keeps one chart's rows in memory for the window and carries out the marking, copying and
 * deleting on them. cargar reads the rows of plan_ into filas_, normally after a balance run, and
 * marca keeps the ends of the range in desde_ and hasta_. The revisa methods give a refusal before
 * the user is asked; the copy and the deletions test again inside their own transaction. Deletions
 * do not touch filas_, so cargar must run after them before the list is used again.
 */
#include "ledger/cuentas/contab_cuentas_modelo.h"

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/saldos.h"
#include "core/varios/busqueda.h"

namespace ledger {

using core::hacer_fallo;

namespace {

// The columns cuenta, presupuesto and zmodelo share, in their order.
const QString columnas_plan = QStringLiteral("codigo, nombre, saldo, debe, haber, detalle, nivel");

}  // namespace

core::hecho contab_cuentas_modelo::carga_periodos() {
    auto r = lista_periodos(e_);
    if (!r) return r.error();
    periodos_ = std::move(r.valor());
    publica_periodo(e_.g, periodos_.front());
    return {};
}

void contab_cuentas_modelo::elige_periodo(int i) {
    // An index outside the list, such as -1 for no selection, leaves the published period as it
    // was.
    if (i >= 0 && i < static_cast<int>(periodos_.size())) publica_periodo(e_.g, periodos_[static_cast<size_t>(i)]);
}

// The marks are codes of the previous chart and would select unrelated accounts in the new one.
// filas_ still holds the previous chart's rows until cargar runs, and their record numbers do not
// belong to the new table.
void contab_cuentas_modelo::pon_plan(plan p) {
    plan_ = p;
    desde_.clear();
    hasta_.clear();
}

core::hecho contab_cuentas_modelo::cargar(const QString& buscando, bool recalcular) {
    // Emptied first, so a failed balance run or query leaves no old rows on show.
    filas_.clear();
    const QString tabla = tabla_plan(plan_);
    // The run stores the figures in the table that is read below, so it has to finish before the
    // SELECT.
    if (recalcular && !core::f_saldo_cuentas(e_, tabla, campo_lineas(plan_)))
        return hacer_fallo(core::clase_fallo::datos, QStringLiteral("No se pudieron calcular los saldos"), tabla);
    auto t = sql_de(e_, tabla);
    if (!t) return t.error();
    // The accounting chart takes literal zeros for the two budget figures, which keeps the columns
    // at the same positions for both charts in the loop below.
    const QString cifras = plan_ == plan::contable ? QStringLiteral("0, 0") : QStringLiteral("pre_eje, pre_ini");
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT recno, codigo, nombre, saldo, %1 FROM %2 ORDER BY codigo, recno").arg(cifras, t.valor()));
    if (!st) return st.error();
    const QString buscado = buscando.trimmed();
    core::sentencia& s = st.valor();
    while (s.paso()) {
        fila_plan f{s.entero(0), core::recorta_derecha(s.texto(1)), core::recorta_derecha(s.texto(2)),
                    a_centimos(s.numero(3)), a_centimos(s.numero(4)), a_centimos(s.numero(5))};
        // The code padded to its width keeps it a word apart from the name.
        if (buscado.isEmpty() || core::f_compara(buscado, core::ajusta(f.codigo, 20) + f.nombre))
            filas_.push_back(std::move(f));
    }
    if (const auto* f = s.falla()) return *f;
    return {};
}

int contab_cuentas_modelo::fila_de(std::int64_t registro) const {
    for (size_t i = 0; i < filas_.size(); ++i)
        if (filas_[i].registro == registro) return static_cast<int>(i);
    // 0 is also the index of the first row, so a caller cannot tell a match there from no match; a
    // record that has gone simply leads to the top of the list.
    return 0;
}

// Each click moves, sets or clears one end. From nothing, 1.03 then 1.01 gives the range 1.01 to
// 1.03; 1.05 stretches it to 1.05, and 1.02 shortens it to 1.02. Clicking an end removes that end
// and leaves the other as a single mark.
void contab_cuentas_modelo::marca(const QString& codigo) {
    const QString c = core::recorta_derecha(codigo);
    QString& d = desde_;
    QString& h = hasta_;
    // Both ends are equal when a lone hasta_ was clicked again, which makes a range of one code.
    // The next click treats it as a single mark, so clicking that code once more clears
    // everything.
    if (!d.isEmpty() && !h.isEmpty() && d == h) h.clear();
    if (d.isEmpty()) {
        d = c;
    } else if (h.isEmpty()) {
        if (c != d)
            h = c;
        else
            d.clear();
    } else if (c < d) {
        d = c;
    } else if (c == d) {
        d.clear();
    } else if (c != h) {
        h = c;
    } else {
        h.clear();
    }
    // Needed when the second click is below the first, or when a new desde_ lands above a hasta_
    // that stood alone. marcada and borra_rango rely on desde_ not being greater.
    if (!d.isEmpty() && !h.isEmpty() && d > h) std::swap(d, h);
}

bool contab_cuentas_modelo::marcada(const QString& codigo) const {
    const QString c = core::recorta_derecha(codigo);
    // Codes compare as text, so a range from 1.01 to 1.03 also takes in 1.02.07. With one end set,
    // only that exact code is marked.
    if (!desde_.isEmpty() && !hasta_.isEmpty()) return desde_ <= c && c <= hasta_;
    if (!desde_.isEmpty()) return c == desde_;
    if (!hasta_.isEmpty()) return c == hasta_;
    return false;
}

core::resultado<bool> contab_cuentas_modelo::vacia(const QString& tabla) {
    auto t = sql_de(e_, tabla);
    if (!t) return t.error();
    auto r = e_.datos.db().escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.valor()));
    if (!r) return r.error();
    return r.valor().numero() == 0;
}

std::optional<rechazo> contab_cuentas_modelo::revisa_importar() {
    auto v = vacia(QStringLiteral("cuenta"));
    // A count that fails is turned into a refusal as well, so the import is not offered while the
    // state of the chart is unknown.
    if (!v) return rechazo{v.error().mensaje};
    if (!v.valor()) return rechazo{QStringLiteral("El plan de cuentas posee información...")};
    return std::nullopt;
}

std::optional<rechazo> contab_cuentas_modelo::revisa_duplicar() {
    auto v = vacia(QStringLiteral("presupuesto"));
    if (!v) return rechazo{v.error().mensaje};
    if (!v.valor()) return rechazo{QStringLiteral("El plan de Presupuesto contiene información...")};
    return std::nullopt;
}

namespace {

// Appends every row of origen to the empty destino, column for column.
core::hecho copia_plan(core::entorno& e, const QString& origen, const QString& destino, const QString& lleno) {
    auto o = sql_de(e, origen);
    if (!o) return o.error();
    auto d = sql_de(e, destino);
    if (!d) return d.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // Asked again inside the write: a chart filled meanwhile is never mixed.
    auto n = db.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(d.valor()));
    if (!n) return n.error();
    if (n.valor().numero() != 0) return negado(rechazo{lleno});
    // recno is not among the copied columns; ORDER BY recno inserts the rows in the order of the
    // source. Both uses of %2 receive the same list, which keeps source and target columns paired.
    if (auto h = db.ejecuta(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY recno")
                                .arg(d.valor(), columnas_plan, o.valor()));
        !h)
        return h;
    return tx.confirma();
}

}  // namespace

core::hecho contab_cuentas_modelo::importa_modelo() {
    return copia_plan(e_, QStringLiteral("zmodelo"), QStringLiteral("cuenta"),
                      QStringLiteral("El plan de cuentas posee información..."));
}

core::hecho contab_cuentas_modelo::duplica_contable() {
    return copia_plan(e_, QStringLiteral("cuenta"), QStringLiteral("presupuesto"),
                      QStringLiteral("El plan de Presupuesto contiene información..."));
}

// Three outcomes: an error when the tests could not be made, a refusal when one applies, and an
// empty optional when the account may go. Balance, lines and sub-accounts are tested in that order
// and the first hit gives the message.
core::resultado<std::optional<rechazo>> contab_cuentas_modelo::motivo_borrar(const fila_plan& f) {
    core::conexion& db = e_.datos.db();
    auto t = sql_de(e_, tabla_plan(plan_));
    if (!t) return t.error();
    auto lineas = sql_de(e_, QStringLiteral("libror"));
    if (!lineas) return lineas.error();
    // The stored row, not the listed copy: the figures may have moved.
    auto st = db.prepara(QStringLiteral("SELECT saldo FROM %1 WHERE recno = ?1").arg(t.valor()));
    if (!st) return st.error();
    st.valor().liga(1, f.registro);
    if (!st.valor().paso()) return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La cuenta ya no existe..."));
    if (a_centimos(st.valor().numero(0)) != 0) return std::optional(rechazo{QStringLiteral("La cuenta con Saldo, no se puede eliminar...")});
    // The span runs from desde up to but not including hasta, and serves both the search for lines
    // and the count of sub-accounts.
    const tramo r = tramo_cuenta(f.codigo);
    const QString col = core::ident(campo_lineas(plan_));
    auto mov = db.prepara(QStringLiteral("SELECT 1 FROM %1 WHERE %2 <> '' AND %2 >= ?1 AND %2 < ?2 LIMIT 1")
                              .arg(lineas.valor(), col));
    if (!mov) return mov.error();
    mov.valor().liga(1, r.desde).liga(2, r.hasta);
    if (mov.valor().paso()) return std::optional(rechazo{QStringLiteral("La cuenta posee movimientos, no se puede eliminar...")});
    if (const auto* x = mov.valor().falla()) return *x;
    auto sub = db.prepara(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE codigo >= ?1 AND codigo < ?2").arg(t.valor()));
    if (!sub) return sub.error();
    sub.valor().liga(1, r.desde).liga(2, r.hasta);
    // The account itself falls within its span, so a count of 1 means it stands alone. A group
    // "1." with one account "1.01" under it counts 2 and is refused.
    if (sub.valor().paso() && sub.valor().entero(0) > 1)
        return std::optional(rechazo{QStringLiteral("La cuenta posee sub-cuentas, no se puede eliminar...")});
    return std::optional<rechazo>();
}

std::optional<rechazo> contab_cuentas_modelo::revisa_borrar(int i) {
    if (filas_.empty()) return rechazo{QStringLiteral("NO hay registros para eliminar...")};
    // The bounds are tested before the row is read, and a row with record number 0 has no stored
    // account behind it.
    if (i < 0 || i >= static_cast<int>(filas_.size()) || filas_[static_cast<size_t>(i)].registro == 0)
        return rechazo{QStringLiteral("Seleccione una Cuenta para eliminar...")};
    auto m = motivo_borrar(filas_[static_cast<size_t>(i)]);
    if (!m) return rechazo{m.error().mensaje};
    return m.valor();
}

core::hecho contab_cuentas_modelo::borra(std::int64_t registro) {
    auto t = sql_de(e_, tabla_plan(plan_));
    if (!t) return t.error();
    core::conexion& db = e_.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // The code is read again by record number, since it may have changed after the list was loaded
    // and the tests for lines and sub-accounts depend on it. motivo_borrar uses only the record
    // and the code, so the other fields can stay empty.
    auto cod = db.prepara(QStringLiteral("SELECT codigo FROM %1 WHERE recno = ?1").arg(t.valor()));
    if (!cod) return cod.error();
    cod.valor().liga(1, registro);
    if (!cod.valor().paso()) return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La cuenta ya no existe..."));
    // The refusals hold at the moment of the write too.
    auto m = motivo_borrar({registro, core::recorta_derecha(cod.valor().texto(0)), {}, 0, 0, 0});
    if (!m) return m.error();
    if (m.valor()) return negado(*m.valor());
    auto st = db.prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(t.valor()));
    if (!st) return st.error();
    if (auto h = st.valor().liga(1, registro).ejecuta(); !h) return h;
    return tx.confirma();
}

core::resultado<int> contab_cuentas_modelo::borra_rango() {
    // One mark alone is not a range: nothing is deleted and the result is 0, not an error.
    if (desde_.isEmpty() || hasta_.isEmpty()) return 0;
    auto t = sql_de(e_, tabla_plan(plan_));
    if (!t) return t.error();
    core::conexion& db = e_.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    auto st = db.prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(t.valor()));
    if (!st) return st.error();
    int borradas = 0;
    for (const fila_plan& f : filas_) {
        if (f.codigo < desde_ || f.codigo > hasta_) continue;
        // Each test is made when its row is reached: a group comes before
        // its sub-accounts, so it still has them and stays.
        auto m = motivo_borrar(f);
        if (!m) return m.error();
        // An account that may not go is passed over and the run continues, whereas an error ends
        // it before confirma. With "1." and its only sub-account "1.01" marked, "1." stays and
        // "1.01" can go; "1." needs another run after a reload.
        if (m.valor()) continue;
        // The one prepared DELETE serves all rows, and SQLite accepts new bindings only after a
        // statement that has run is reset.
        st.valor().reinicia();
        if (auto h = st.valor().liga(1, f.registro).ejecuta(); !h) return h.error();
        borradas += db.cambios();
    }
    if (auto h = tx.confirma(); !h) return h.error();
    return borradas;
}

}  // namespace ledger
