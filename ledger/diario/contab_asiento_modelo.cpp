/*
 * Keeps two work tables and a vector in step with one entry of libro and libror. abrir makes the
 * tables, looks for the posted header and ends in recargar, which copies the posted lines into
 * t_asi and from there into lineas_. The window shows lineas_, while the line card is given the
 * table names through argumento and relies on the row pon_actual has chosen. Changes go to libror
 * itself, so recargar must follow them before lineas_ is used again.
 */
#include "ledger/diario/contab_asiento_modelo.h"

#include <QStringList>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "ledger/sentencias.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

// These names go to duplica, f_reubica and the card's parameter, but the SQL texts below spell
// main.t_liba and main.t_asi out; a new name has to be changed in both places.
const QString t_liba = QStringLiteral("t_liba");
const QString t_asi = QStringLiteral("t_asi");

}  // namespace

// The number goes through numero_asiento once here, so the queries below compare the same form of
// it.
contab_asiento_modelo::contab_asiento_modelo(core::entorno& e, QDate fecha, const QString& numero)
    : e_(e), fecha_(fecha), numero_(numero_asiento(numero)) {}

core::hecho contab_asiento_modelo::abrir() {
    if (auto h = abre_tablas(e_, {"libro", "libror", "cuenta"}); !h) return h;
    if (!e_.datos.duplica(QStringLiteral("libro"), t_liba)) return sin_trabajo(t_liba);
    if (!e_.datos.duplica(QStringLiteral("libror"), t_asi, 1)) return sin_trabajo(t_asi);
    // Set back before the search, so that a failure on the way out leaves the entry as not posted.
    asentado_ = false;
    auto st = consulta(e_, QStringLiteral("SELECT recno FROM libro WHERE numero = ?1 AND fecha = ?2 AND actual <> 0 LIMIT 1"),
                       {numero_, fecha_});
    if (!st) return st.error();
    // paso gives false both at the end of the rows and on a failure, so 0 alone does not say that
    // the header is missing; falla tells the two apart.
    const std::int64_t fila = st.valor().paso() ? st.valor().entero(0) : 0;
    if (const auto* f = st.valor().falla()) return *f;
    // A missing header is not an error: t_liba gets no row, asentado_ stays false, and
    // revisa_nuevo will refuse new lines.
    if (fila != 0) {
        auto c = lee_cabecera(e_, fila);
        if (!c) return c.error();
        cabeza_ = c.valor();
        asentado_ = true;
        // The same column list serves the INSERT and the SELECT, so values land under their own
        // names whatever order the two tables have.
        auto cols = columnas_trabajo(e_, t_liba);
        if (!cols) return cols.error();
        if (auto h = ejecuta_sql(e_,
                                 QStringLiteral("INSERT INTO main.t_liba (%1) SELECT %1 FROM libro WHERE recno = ?1")
                                     .arg(cols.valor()),
                                 {fila_id(fila)});
            !h)
            return h;
        // The copy has a row number of its own, so it is read back to stand t_liba on the header.
        auto primera = e_.datos.db().escalar(QStringLiteral("SELECT MIN(recno) FROM main.t_liba"));
        if (primera) e_.datos.f_reubica(t_liba, static_cast<std::int64_t>(primera.valor().numero()));
    }
    return recargar();
}

core::hecho contab_asiento_modelo::recargar() {
    // Emptied first, so a failure leaves an empty list and not the lines of the previous load.
    lineas_.clear();
    auto cols = columnas_trabajo(e_, t_asi);
    if (!cols) return cols.error();
    // Emptying and refilling t_asi form one transaction, and confirma is reached when both worked.
    core::transaccion tx(e_.datos.db());
    if (!tx.valida()) return *tx.falla();
    if (auto h = e_.datos.db().ejecuta(QStringLiteral("DELETE FROM main.t_asi")); !h) return h;
    // Only posted lines: the entry's header decides what the editor shows.
    if (auto h = ejecuta_sql(e_,
                             QStringLiteral("INSERT INTO main.t_asi (%1, registro) SELECT %1, recno FROM libror "
                                            "WHERE numero = ?1 AND fecha = ?2 AND actual <> 0 ORDER BY codigo, recno")
                                 .arg(cols.valor()),
                             {numero_, fecha_});
        !h)
        return h;
    if (auto h = tx.confirma(); !h) return h;
    // Reading by recno counts on the insert having numbered the rows in its own order, by code and
    // then by libror row.
    auto st = consulta(e_, QStringLiteral("SELECT registro, codigo, referencia, concepto, monto FROM main.t_asi ORDER BY recno"), {});
    if (!st) return st.error();
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        lineas_.push_back({s.entero(0), core::recorta_derecha(s.texto(1)), core::recorta_derecha(s.texto(2)),
                           core::recorta_derecha(s.texto(3)), a_centimos(s.numero(4))});
    }
    // The loop also ends when a step fails; without this check a partial list would pass for a
    // full one.
    if (const auto* f = st.valor().falla()) return *f;
    if (!lineas_.empty()) pon_actual(lineas_.front().registro);
    return {};
}

// Amounts are whole hundredths, so the sum has no rounding drift: 10000 and -25000 give -15000,
// shown as "-150.00". An empty entry sums to 0.
QString contab_asiento_modelo::diferencia() const {
    std::int64_t suma = 0;
    for (const linea_asiento& l : lineas_) suma += l.monto;
    return texto_diferencia(suma);
}

// Gives for example "EDITAR,t_liba,t_asi,-150.00". The order of the parts is fixed, and no part
// may hold a comma, since it would read as a separator.
QString contab_asiento_modelo::argumento(const QString& modo) const {
    return QStringList{modo, t_liba, t_asi, diferencia()}.join(QLatin1Char(','));
}

std::optional<rechazo> contab_asiento_modelo::revisa_nuevo() const {
    if (!asentado_ || numero_.isEmpty() || !fecha_.isValid())
        return rechazo{QStringLiteral("El asiento no está actualizado: no se pueden agregar renglones...")};
    return std::nullopt;
}

// registro is the row in libror, while f_reubica needs the row in t_asi, so the query translates
// one into the other. It gives false when the line is not in the work table or the query fails.
bool contab_asiento_modelo::pon_actual(std::int64_t registro) {
    auto st = consulta(e_, QStringLiteral("SELECT recno FROM main.t_asi WHERE registro = ?1 LIMIT 1"), {fila_id(registro)});
    if (!st || !st.valor().paso()) return false;
    return e_.datos.f_reubica(t_asi, st.valor().entero(0));
}

core::hecho contab_asiento_modelo::borra(std::int64_t registro) {
    core::transaccion tx(e_.datos.db());
    if (!tx.valida()) return *tx.falla();
    // Only a line of this entry: a stale row id must not hit another one.
    if (auto h = ejecuta_sql(e_, QStringLiteral("DELETE FROM libror WHERE recno = ?1 AND numero = ?2 AND fecha = ?3"),
                             {fila_id(registro), numero_, fecha_});
        !h)
        return h;
    // Runs before confirma, so the line and the totals that counted it change together. A failure
    // here returns without confirming the deletion.
    if (auto h = recalcula(); !h) return h;
    return tx.confirma();
}

// Without a posted header there are no stored totals to bring up to date, and this counts as
// success.
core::hecho contab_asiento_modelo::recalcula() {
    if (!asentado_) return {};
    return recalcula_totales(e_, numero_, fecha_);
}

// A blank code, an unknown account and a failed query all give an empty text, so the caller just
// shows a blank name.
QString contab_asiento_modelo::nombre_cuenta(const QString& codigo) const {
    if (codigo.trimmed().isEmpty()) return {};
    auto st = consulta(e_, QStringLiteral("SELECT nombre FROM cuenta WHERE codigo = ?1 LIMIT 1"), {codigo.trimmed()});
    if (!st || !st.valor().paso()) return {};
    return core::recorta_derecha(st.valor().texto(0));
}

}  // namespace ledger
