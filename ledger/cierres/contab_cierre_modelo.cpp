/*
 * Turns the balances of the income and expense accounts into one balanced entry and moves the
 * periods along with it. abrir fixes the closing date and number that the other steps rely on, and
 * grabar calls it when no valid date is held yet. grabar then checks the values through revisa,
 * writes the header, replaces the lines, and updates the periods inside a single transaction. The
 * members that describe the stored entry change only after that transaction is confirmed.
 */
#include "ledger/cierres/contab_cierre_modelo.h"

#include <vector>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/saldos.h"
#include "ledger/asientos.h"
#include "ledger/sentencias.h"
#include "ledger/periodos.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

// Trims before cutting, so leading blanks do not use up the column's width.
QString limpio(const QString& t, int ancho) { return core::corta(core::a_mayusculas(t.trimmed()), ancho); }

// One account's balance in whole cents, so that adding up many accounts gathers no rounding error.
struct suma_codigo {
    QString codigo;
    std::int64_t centimos = 0;
};

// An ordinary entry holds the closing's key: the closing takes none of it.
core::fallo ajeno(const QString& numero, QDate fecha) {
    return negado(rechazo{QStringLiteral("El asiento %1 del %2 no es un Asiento de Cierre: cambie su número para "
                                         "generar el cierre...")
                              .arg(numero, core::fecha_dma(fecha))},
                  QStringLiteral("libro"));
}

}  // namespace

// A date in 2024 gives CIE-2024, and the year is padded to four digits. The number depends on the
// year alone, so two closing dates in one year share it and the date tells their entries apart.
QString numero_cierre(QDate fecha) {
    return QStringLiteral("CIE-") + QString::number(fecha.year()).rightJustified(4, QLatin1Char('0'));
}

core::hecho contab_cierre_modelo::abrir() {
    if (auto h = abre_tablas(e_, {"periodo", "libro", "libror", "cuenta"}); !h) return h;
    // First means lowest recno, not earliest date.
    auto p = consulta(e_, QStringLiteral("SELECT hasta FROM periodo WHERE cerrado = 0 ORDER BY recno LIMIT 1"), {});
    if (!p) return p.error();
    if (!p.valor().paso()) {
        if (const auto* f = p.valor().falla()) return *f;
        return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Seleccione un Periodo No Cerrado..."),
                                 QStringLiteral("periodo"));
    }
    fecha_ = core::desde_iso(p.valor().texto(0));
    numero_ = numero_cierre(fecha_);
    // The expression put in for %1 becomes column 7, read below as the sign that the row really is
    // a closing entry. Adding a column before it shifts that index.
    auto st = consulta(e_,
                       QStringLiteral("SELECT recno, nombre, referencia, ingresos, egresos, resultado, cierre, %1 "
                                      "FROM libro WHERE numero = ?1 AND fecha = ?2 LIMIT 1")
                           .arg(sql_marcas_cierre()),
                       {numero_, fecha_});
    if (!st) return st.error();
    // Cleared before the row is read, so a second call that finds no entry does not keep the
    // earlier one's data.
    registro_ = 0;
    datos = {};
    if (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        if (!s.logico(7)) return ajeno(numero_, fecha_);
        registro_ = s.entero(0);
        datos = {core::recorta_derecha(s.texto(1)), core::recorta_derecha(s.texto(2)), core::recorta_derecha(s.texto(3)),
                 core::recorta_derecha(s.texto(4)), core::recorta_derecha(s.texto(5)), s.logico(6)};
    }
    if (const auto* f = st.valor().falla()) return *f;
    return {};
}

core::resultado<std::optional<rechazo>> contab_cierre_modelo::revisa(const asiento_cierre& a) {
    // All five texts are required, and one holding only blanks counts as missing.
    for (const QString* t : {&a.referencia, &a.nombre, &a.ingresos, &a.egresos, &a.resultado})
        if (t->trimmed().isEmpty()) return std::optional(rechazo{QStringLiteral("Error de Datos. ")});
    // The net result must land on an account the balances and reports know.
    auto st = consulta(e_, QStringLiteral("SELECT 1 FROM cuenta WHERE codigo = ?1 LIMIT 1"), {a.resultado.trimmed()});
    if (!st) return st.error();
    const bool hay = st.valor().paso();
    if (const auto* f = st.valor().falla()) return *f;
    // Being in the chart is not enough: the code must also be a detail account.
    if (!hay || !core::es_detalle(a.resultado.trimmed()))
        return std::optional(rechazo{QStringLiteral("La Cuenta Resultado debe ser una cuenta de detalle del plan de cuentas...")});
    return std::optional<rechazo>();
}

core::hecho contab_cierre_modelo::grabar(const asiento_cierre& a) {
    if (auto h = abre_tablas(e_, {"periodo", "libro", "libror", "cuenta"}); !h) return h;
    if (!fecha_.isValid())
        if (auto h = abrir(); !h) return h;
    auto r = revisa(a);
    if (!r) return r.error();
    if (r.valor()) return negado(*r.valor(), QStringLiteral("libro"));
    const QString nombre = limpio(a.nombre, 50);
    const QString referencia = limpio(a.referencia, 12);
    const QString ingresos = limpio(a.ingresos, 5);
    const QString egresos = limpio(a.egresos, 5);
    const QString resultado = core::corta(a.resultado.trimmed(), 20);
    // ISO text sorts in date order, which the <= comparison in the sum below relies on.
    const QString d = core::fecha_iso(fecha_);

    core::transaccion tx(e_.datos.db());
    if (!tx.valida()) return *tx.falla();
    // Decided inside the transaction: another station may have saved it.
    auto previo = consulta(e_,
                           QStringLiteral("SELECT recno, %1 FROM libro WHERE numero = ?1 AND fecha = ?2 LIMIT 1")
                               .arg(sql_marcas_cierre()),
                           {numero_, fecha_});
    if (!previo) return previo.error();
    std::int64_t fila = 0;
    if (previo.valor().paso()) {
        if (!previo.valor().logico(1)) return ajeno(numero_, fecha_);
        fila = previo.valor().entero(0);
    }
    if (const auto* f = previo.valor().falla()) return *f;
    // Zero means no header exists yet. Either branch leaves fila holding the header's recno, which
    // is kept in registro_ after the commit.
    if (fila == 0) {
        if (auto h = ejecuta_sql(e_,
                                 QStringLiteral("INSERT INTO libro (numero, fecha, nombre, referencia, ingresos, egresos, "
                                                "resultado, cierre, actual) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1)"),
                                 {numero_, fecha_, nombre, referencia, ingresos, egresos, resultado, a.cierre});
            !h)
            return h;
        fila = e_.datos.db().ultimo_id();
    } else {
        if (auto h = ejecuta_sql(e_,
                                 QStringLiteral("UPDATE libro SET nombre = ?1, referencia = ?2, ingresos = ?3, egresos = ?4, "
                                                "resultado = ?5, cierre = ?6 WHERE recno = ?7"),
                                 {nombre, referencia, ingresos, egresos, resultado, a.cierre, fila_id(fila)});
            !h)
            return h;
        // The old lines must go before the balances are summed. If an income account stood at
        // -1000.00 and its earlier closing line of +1000.00 were still there, the sum would be 0
        // and the new entry would close nothing.
        if (auto h = ejecuta_sql(e_, QStringLiteral("DELETE FROM libror WHERE numero = ?1 AND fecha = ?2"), {numero_, fecha_}); !h)
            return h;
    }

    // Only lines up to the closing date: a later year's movements belong
    // to that year's result.
    const QString s = ingresos + egresos;
    std::vector<suma_codigo> sumas;
    {
        // There is no lower date limit. Closing lines of earlier years are summed too and offset
        // the movements they closed, so what remains is the balance still open. The unary plus on
        // fecha keeps SQLite from using an index on that column for this condition.
        auto st = consulta(e_,
                           QStringLiteral("SELECT codigo, ROUND(SUM(monto), 2) FROM libror "
                                          "WHERE +fecha <= ?1 AND codigo <> '' AND instr(?2, substr(codigo, 1, 1)) > 0 "
                                          "GROUP BY codigo ORDER BY codigo"),
                           {d, s});
        if (!st) return st.error();
        while (st.valor().paso()) sumas.push_back({core::recorta_derecha(st.valor().texto(0)), a_centimos(st.valor().numero(1))});
        if (const auto* f = st.valor().falla()) return *f;
    }
    const QString linea = QStringLiteral(
        "INSERT INTO libror (numero, fecha, codigo, referencia, concepto, monto, actual, cierre) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1, ?7)");
    // Every figure is checked before the first line goes in.
    std::int64_t total = 0;
    for (const suma_codigo& g : sumas) {
        if (auto h = core::verifica_importe(g.centimos, QStringLiteral("la cuenta %1").arg(g.codigo)); !h) return h;
        // The builtin detects overflow instead of letting the sum wrap, and INT64_MAX stands in
        // for the figure that does not fit.
        if (__builtin_add_overflow(total, g.centimos, &total)) total = INT64_MAX;
    }
    if (auto h = core::verifica_importe(total, QStringLiteral("la cuenta %1").arg(resultado.trimmed())); !h) return h;
    // Each account gets its balance with the sign reversed, and the result account takes the plain
    // total, so the entry adds up to zero. Balances of -1000.00 and 600.00 give lines of 1000.00
    // and -600.00, and -400.00 on the result account. An account whose balance is zero still gets
    // a line.
    for (const suma_codigo& g : sumas)
        if (auto h = ejecuta_sql(e_, linea, {numero_, fecha_, g.codigo, referencia, nombre, a_monto(-g.centimos), a.cierre}); !h)
            return h;
    if (auto h = ejecuta_sql(e_, linea, {numero_, fecha_, resultado, referencia, nombre, a_monto(total), a.cierre}); !h)
        return h;

    const QDate siguiente = fecha_.addDays(1);
    // The period is looked up by its last day. If none ends on that date, periodo stays 0 and no
    // period is changed or added.
    auto r1 = consulta(e_, QStringLiteral("SELECT recno FROM periodo WHERE hasta = ?1 ORDER BY recno LIMIT 1"), {fecha_});
    if (!r1) return r1.error();
    const std::int64_t periodo = r1.valor().paso() ? r1.valor().entero(0) : 0;
    if (const auto* f = r1.valor().falla()) return *f;
    if (periodo != 0) {
        // Saving without the confirmation writes 0 here, so the period stays open and the entry
        // can be generated again; the next period is still appended below.
        if (auto h = ejecuta_sql(e_, QStringLiteral("UPDATE periodo SET cerrado = ?1 WHERE recno = ?2"), {a.cierre, fila_id(periodo)}); !h)
            return h;
        // Regenerating an entry passes through here again, and this test prevents a second copy of
        // the next period. A closing on 31/12/2024 looks for one that starts on 01/01/2025.
        auto r2 = consulta(e_, QStringLiteral("SELECT 1 FROM periodo WHERE desde = ?1 LIMIT 1"), {siguiente});
        if (!r2) return r2.error();
        const bool hay = r2.valor().paso();
        if (const auto* f = r2.valor().falla()) return *f;
        if (!hay)
            if (auto h = ejecuta_sql(e_, QStringLiteral("INSERT INTO periodo (desde, hasta, cerrado) VALUES (?1, ?2, 0)"),
                                     {siguiente, fin_periodo(siguiente)});
                !h)
                return h;
    }
    if (auto h = tx.confirma(); !h) return h;
    // fecha_ and numero_ are not moved on, so another grabar on this object rewrites the same
    // closing.
    registro_ = fila;
    datos = {nombre, referencia, ingresos, egresos, resultado, a.cierre};
    return {};
}

}  // namespace ledger
