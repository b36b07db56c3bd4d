/*
 * Reads one account of either chart into public fields and lists, checks the edited copy and
 * writes it back as a whole. abrir fills the fields once and keeps the stored code in anterior_;
 * the add methods then change only memory until grabar. registro_ decides between insert and
 * update, and plan_ decides which tables and which list take part. A refusal leaves grabar through
 * negado and a database failure as its own error, in both cases before tx.confirma.
 */
#include "ledger/cuentas/contab_cuentas_ficha_modelo.h"

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/saldos.h"
#include "ledger/sentencias.h"

namespace ledger {

using core::hacer_fallo;

namespace {

// The duplicate check and the save both pass the code through here, so the text tested is the text
// stored: " 1.01 " is looked up and written as "1.01".
QString limpio(const QString& codigo) { return core::corta(codigo.trimmed(), 20); }

}  // namespace

contab_cuentas_ficha_modelo::contab_cuentas_ficha_modelo(core::entorno& e, plan p, std::int64_t registro)
    : e_(e), plan_(p), registro_(registro) {}

core::hecho contab_cuentas_ficha_modelo::abrir() {
    // The names that sql_de returns are not used; the loop is there so that a table that cannot be
    // resolved stops the card here, because the later statements name these tables directly.
    for (const char* t : {"libror", "conta_presu", "periodo_pre", "presupuesto", "cuenta"})
        if (auto r = sql_de(e_, QString::fromLatin1(t)); !r) return r.error();
    if (nuevo()) return {};
    core::conexion& db = e_.datos.db();
    auto st = db.prepara(QStringLiteral("SELECT codigo, nombre FROM %1 WHERE recno = ?1").arg(tabla_plan(plan_)));
    if (!st) return st.error();
    st.valor().liga(1, registro_);
    if (!st.valor().paso()) return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La cuenta ya no existe..."));
    codigo = core::recorta_derecha(st.valor().texto(0));
    nombre = core::recorta_derecha(st.valor().texto(1));
    // grabar finds the account's lines and links under this code, so it must keep the stored value
    // while codigo follows the edit.
    anterior_ = codigo;
    if (plan_ == plan::contable) {
        auto v = db.prepara(QStringLiteral("SELECT presupu, nombre FROM conta_presu WHERE codigo = ?1 ORDER BY recno"));
        if (!v) return v.error();
        v.valor().liga(1, codigo);
        while (v.valor().paso())
            vinculos.push_back({core::recorta_derecha(v.valor().texto(0)), core::recorta_derecha(v.valor().texto(1))});
        // paso gives false both after the last row and on a failure, so falla has to be asked
        // before the list counts as complete.
        if (const auto* f = v.valor().falla()) return *f;
    } else {
        auto r = db.prepara(
            QStringLiteral("SELECT desde, hasta, monto FROM periodo_pre WHERE presupu = ?1 ORDER BY recno"));
        if (!r) return r.error();
        r.valor().liga(1, codigo);
        while (r.valor().paso())
            rangos.push_back({core::desde_iso(r.valor().texto(0)), core::desde_iso(r.valor().texto(1)),
                              a_centimos(r.valor().numero(2))});
        if (const auto* f = r.valor().falla()) return *f;
    }
    return {};
}

QString contab_cuentas_ficha_modelo::codigo_propuesto() {
    // The proposal is a code already in the chart, meant as a start for typing: saved unchanged on
    // a new card, revisa_codigo refuses it as registered. An empty chart and a failed query both
    // end in "1.".
    auto r = e_.datos.db().escalar(
        QStringLiteral("SELECT codigo FROM %1 ORDER BY codigo DESC LIMIT 1").arg(tabla_plan(plan_)));
    const QString alto = r ? core::recorta_derecha(r.valor().texto()) : QString();
    return alto.trimmed().isEmpty() ? QStringLiteral("1.") : alto;
}

std::optional<rechazo> contab_cuentas_ficha_modelo::revisa_codigo(const QString& c) {
    const QString cod = limpio(c);
    if (cod.isEmpty()) return rechazo{QStringLiteral("el Código no puede estar en blanco...")};
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT 1 FROM %1 WHERE codigo = ?1 AND recno <> ?2 LIMIT 1").arg(tabla_plan(plan_)));
    if (!st) return rechazo{st.error().mensaje};
    // Leaving out registro_ lets an edited account keep its own code. On a new card the value is
    // 0, which stands for no row, so every stored code counts.
    st.valor().liga(1, cod).liga(2, registro_);
    if (st.valor().paso()) return rechazo{QStringLiteral("Código de Cuenta ya registrado...")};
    if (const auto* f = st.valor().falla()) return rechazo{f->mensaje};
    return std::nullopt;
}

bool contab_cuentas_ficha_modelo::agrega_vinculo(const QString& presupu) {
    const QString cod = limpio(presupu);
    if (cod.isEmpty()) return false;
    // The name is copied from the budget chart into the link, so an unknown or nameless account
    // gives false and adds nothing. A failed query gives the same false, without a message.
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT nombre FROM presupuesto WHERE codigo = ?1 LIMIT 1"));
    if (!st) return false;
    st.valor().liga(1, cod);
    if (!st.valor().paso()) return false;
    const QString n = core::recorta_derecha(st.valor().texto(0));
    if (n.trimmed().isEmpty()) return false;
    vinculos.push_back({cod, n});
    return true;
}

void contab_cuentas_ficha_modelo::agrega_rango(QDate hoy) {
    // The range covers the whole year of hoy: 17 May 2024 gives 1 January to 31 December 2024,
    // with an amount of zero to fill in.
    rangos.push_back({QDate(hoy.year(), 1, 1), QDate(hoy.year(), 12, 31), 0});
}

// The code comes as a parameter, not from codigo, so the answer can follow a code that has not
// been saved yet.
bool contab_cuentas_ficha_modelo::muestra_vinculos(const QString& c) const {
    return plan_ == plan::contable && core::es_detalle(c.trimmed());
}

bool contab_cuentas_ficha_modelo::muestra_rangos(const QString& c) const {
    return plan_ == plan::presupuesto && core::es_detalle(c.trimmed());
}

core::resultado<int> contab_cuentas_ficha_modelo::grabar() {
    const QString cod = limpio(codigo);
    // A click on "Guardar" may come without the code box ever losing the focus.
    if (auto m = revisa_codigo(cod)) return negado(*m);
    const bool detalle = core::es_detalle(cod);
    const QString nom = core::corta(detalle ? nombre : core::a_mayusculas(nombre), 100);
    // Ranges count only for a detail code of the budget chart. Both dates must be valid and in
    // order; a range of a single day passes, since only desde later than hasta is refused.
    const bool con_rangos = muestra_rangos(cod);
    if (con_rangos)
        for (const rango_presu& r : rangos)
            if (!r.desde.isValid() || !r.hasta.isValid() || r.desde > r.hasta)
                return negado(rechazo{QStringLiteral("Verifique las fechas de los periodos presupuestados...")});
    // For a new account this equals the new code, so the deletes below clear rows already stored
    // under that code before the card's own list goes in.
    const QString antes = nuevo() ? cod : anterior_;
    core::conexion& db = e_.datos.db();
    const QString t = tabla_plan(plan_);
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (nuevo()) {
        if (auto h = ejecuta_sql(e_, QStringLiteral("INSERT INTO %1 (codigo, nombre, detalle, nivel) VALUES (?1, ?2, ?3, ?4)").arg(t),
                           {cod, nom, detalle, core::nivel_cuenta(cod)});
            !h)
            return h.error();
    } else {
        if (antes != cod) {
            // The account's own lines follow it to its new code.
            const QString sql = plan_ == plan::contable
                                    ? QStringLiteral("UPDATE libror SET codigo = ?1 WHERE codigo = ?2")
                                    : QStringLiteral("UPDATE libror SET presupu = ?1 WHERE presupu = ?2");
            if (auto h = ejecuta_sql(e_, sql, {cod, antes}); !h) return h.error();
            // Accounting accounts refer to a budget account by its code in conta_presu, so a
            // renamed budget account must be renamed in their links too or they would point at the
            // old code.
            if (plan_ == plan::presupuesto)
                if (auto h = ejecuta_sql(e_, QStringLiteral("UPDATE conta_presu SET presupu = ?1 WHERE presupu = ?2"), {cod, antes}); !h)
                    return h.error();
        }
        if (auto h = ejecuta_sql(e_, QStringLiteral("UPDATE %1 SET codigo = ?1, nombre = ?2, detalle = ?3, nivel = ?4 "
                                          "WHERE recno = ?5")
                               .arg(t),
                           {cod, nom, detalle, core::nivel_cuenta(cod), static_cast<double>(registro_)});
            !h)
            return h.error();
        // No changed row means the account was deleted after the card was opened. Returning here
        // leaves the renamed lines above unconfirmed.
        if (db.cambios() != 1) return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La cuenta ya no existe..."));
    }
    if (plan_ == plan::contable) {
        // The list is replaced, not compared: rows under the old code go and the card's rows enter
        // under the new one. This drops removed links and moves the rest along with a changed
        // code.
        if (auto h = ejecuta_sql(e_, QStringLiteral("DELETE FROM conta_presu WHERE codigo = ?1"), {antes}); !h) return h.error();
        for (const vinculo_presu& v : vinculos)
            if (auto h = ejecuta_sql(e_, QStringLiteral("INSERT INTO conta_presu (codigo, presupu, nombre) VALUES (?1, ?2, ?3)"),
                               {cod, v.presupu, core::corta(v.nombre, 100)});
                !h)
                return h.error();
    } else if (con_rangos) {
        if (auto h = ejecuta_sql(e_, QStringLiteral("DELETE FROM periodo_pre WHERE presupu = ?1"), {antes}); !h) return h.error();
        // All amounts are checked before the first insert. The delete has already run by then, but
        // a refused amount returns before confirma.
        for (const rango_presu& r : rangos)
            if (auto h = core::verifica_importe(r.monto, QStringLiteral("un monto presupuestado de la cuenta %1").arg(cod)); !h)
                return h.error();
        for (const rango_presu& r : rangos)
            if (auto h = ejecuta_sql(e_, QStringLiteral("INSERT INTO periodo_pre (presupu, desde, hasta, monto) "
                                              "VALUES (?1, ?2, ?3, ?4)"),
                               {cod, core::fecha_iso(r.desde), core::fecha_iso(r.hasta), a_monto(r.monto)});
                !h)
                return h.error();
    }
    const std::int64_t guardado = nuevo() ? db.ultimo_id() : registro_;
    if (auto h = tx.confirma(); !h) return h.error();
    // nuevo() tests registro_, so the result must be taken before registro_ is assigned, or a
    // creation would report 2.
    const int resultado = nuevo() ? 1 : 2;
    registro_ = guardado;
    anterior_ = cod;
    codigo = cod;
    nombre = nom;
    return resultado;
}

}  // namespace ledger
