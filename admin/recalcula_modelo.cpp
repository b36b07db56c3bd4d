/*
 * Computes the new prices in memory first and writes them afterwards in one locked batch. The
 * table is opened and locked, the marked rows are copied out, and the compiled formula is
 * evaluated over the values of each row. The results wait in a list until that loop is over; then
 * one prepared UPDATE runs once per result and the lock is confirmed. A return of 0 stands both
 * for nothing to do and for a failure on the way.
 */
#include "admin/recalcula_modelo.h"

#include <cmath>
#include <vector>

#include "core/datos/estructura.h"
#include "core/expr/ambito.h"
#include "core/rutinas/tasas.h"

namespace admin {

namespace {

const QString tabla = QStringLiteral("almacen");

struct articulo {
    std::int64_t recno = 0;
    double costo = 0, factor = 0, promocion = 0;
    QString moneda, cambio, iva;
};

// The marked articles in storage order, read whole before any formula runs:
// a look-up may open or install another table meanwhile.
core::resultado<std::vector<articulo>> marcados(core::almacen& d) {
    auto st = d.db().prepara(
        QStringLiteral("SELECT recno, costo_act, moneda, cambio, f_gprecio, iva, promocion FROM %1 "
                       "WHERE recalc ORDER BY recno")
            .arg(d.nombre_sql(tabla)));
    if (!st) return st.error();
    std::vector<articulo> v;
    core::sentencia& s = st.valor();
    // The loop ends at the last row and also on a read error, so falla() is asked before the list
    // is handed out; a partly read list is returned as an error.
    while (s.paso()) {
        articulo a;
        a.recno = s.entero(0);
        a.costo = s.numero(1);
        a.moneda = s.texto(2);
        a.cambio = s.texto(3);
        a.factor = s.numero(4);
        a.iva = s.texto(5);
        a.promocion = s.numero(6);
        v.push_back(std::move(a));
    }
    if (s.falla()) return *s.falla();
    return v;
}

// The price column as declared, for its decimals.
core::campo campo_precio(core::almacen& d) {
    // Without the alias, its structure or the column, the fallback declares two decimals, so the
    // result can still be fitted to a field.
    const core::alias_abierto* a = d.alias(tabla);
    if (a)
        if (auto cs = core::estructura(d.db(), a->esquema, a->tabla))
            for (const core::campo& c : cs.valor())
                if (c.nombre == QLatin1String("precio")) return c;
    return core::leer_tipo(QStringLiteral("precio"), QStringLiteral("NUMERIC(16,2)"));
}

}  // namespace

int recalcula_precios(core::entorno& e) {
    core::almacen& d = e.datos;
    if (!d.abrir(tabla)) return 0;
    // All prices or none, under one lock: a refused lock or a failed write
    // leaves every price; the look-ups then read without locking each time.
    auto cerrojo = d.j_bloqueo(tabla);
    if (!cerrojo) return 0;
    auto lista = marcados(d);
    if (!lista || lista.valor().empty()) return 0;
    const core::campo precio = campo_precio(d);
    const QDate hoy = e.hoy();
    // Unreadable rates do not stop the run: the articles are then calculated with a rate of 0.
    auto tasas = core::tasas_iva::lee(e);

    core::expr::ambito am(e);
    // The date is the same for the whole run and is set once; the other variables are declared
    // here and filled per article through the index kept.
    am.variable(QStringLiteral("xfecha"), hoy);
    const int xcosto = am.variable(QStringLiteral("xcosto"));
    const int xmoneda = am.variable(QStringLiteral("xmoneda"));
    const int xcambio = am.variable(QStringLiteral("xcambio"));
    const int xfactor = am.variable(QStringLiteral("xfactor"));
    const int xiva = am.variable(QStringLiteral("xiva"));
    const int xfiva = am.variable(QStringLiteral("xfiva"));
    const int xpromo = am.variable(QStringLiteral("xpromo"));
    // Compiled once, after its variables are declared, and evaluated many times. A formula that
    // does not compile ends the run before any write.
    auto formula = am.compilado(e.g.c_formulaprecio);
    if (!formula) return 0;

    std::vector<std::pair<std::int64_t, core::valor>> nuevos;
    nuevos.reserve(lista.valor().size());
    for (const articulo& a : lista.valor()) {
        const double iva = tasas ? tasas.valor().tasa(hoy, a.iva) : 0.0;
        am.pon(xcosto, a.costo);
        am.pon(xmoneda, a.moneda);
        am.pon(xcambio, a.cambio);
        am.pon(xfactor, a.factor);
        am.pon(xiva, iva);
        am.pon(xfiva, iva);
        // The discount percent becomes a multiplier: 20 gives (100 - 20) / 100 = 0.8, and 0 gives
        // 1.
        am.pon(xpromo, (100.0 - a.promocion) / 100.0);
        auto r = am.evaluar(formula.valor());
        // Only a finite number is a price; anything else keeps the old one.
        if (!r || !r.valor().es_numero() || !std::isfinite(r.valor().numero())) continue;
        nuevos.emplace_back(a.recno, core::valor_para_campo(precio, r.valor()));
    }
    if (nuevos.empty()) return 0;

    auto st = d.db().prepara(QStringLiteral("UPDATE %1 SET precio = ?1 WHERE recno = ?2").arg(d.nombre_sql(tabla)));
    if (!st) return 0;
    for (const auto& [recno, v] : nuevos) {
        // The statement is reused, so it is reset before new values are bound.
        st.valor().reinicia();
        st.valor().liga(1, v.numero()).liga(2, recno);
        // Leaving here skips confirma(), which is what makes the earlier updates of this loop
        // count.
        if (!st.valor().ejecuta()) return 0;
    }
    if (!cerrojo.confirma()) return 0;
    return static_cast<int>(nuevos.size());
}

}  // namespace admin
