/*
 * Writes accounts and entry lines into the tables with plain SQL, so a test can set up its rows
 * without passing through the models it checks. Both writers open their table first, bind the
 * row's values as parameters and return the id of the new row; the readers run the SQL text they
 * are given. Failures are recorded as non-fatal expectations, so the calling test carries on after
 * them.
 */
#include "tests/ledger/cuentas/apoyo_cuentas.h"

#include "core/base/fecha.h"

namespace prueba {

std::int64_t pon_cuenta(banco& b, const QString& tabla, const QString& codigo, const QString& nombre) {
    EXPECT_TRUE(b.e->datos.abrir(tabla));
    auto st = b.db().prepara(QStringLiteral("INSERT INTO %1 (codigo, nombre) VALUES (?1, ?2)").arg(tabla));
    EXPECT_TRUE(st.ok());
    EXPECT_TRUE(st.valor().liga(1, codigo).liga(2, nombre.isEmpty() ? QStringLiteral("CUENTA ") + codigo : nombre).ejecuta().ok());
    return b.db().ultimo_id();
}

std::int64_t pon_linea(banco& b, const QString& codigo, QDate fecha, std::int64_t centimos, bool actual,
                       const QString& numero, const QString& presupu) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("libror")));
    auto st = b.db().prepara(
        QStringLiteral("INSERT INTO libror (numero, fecha, codigo, concepto, monto, actual, presupu) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    EXPECT_TRUE(st.ok());
    EXPECT_TRUE(st.valor()
                    .liga(1, numero)
                    .liga(2, core::fecha_iso(fecha))
                    .liga(3, codigo)
                    .liga(4, QStringLiteral("LINEA ") + codigo)
                    .liga(5, static_cast<double>(centimos) / 100.0)
                    .liga(6, actual)
                    .liga(7, presupu)
                    .ejecuta()
                    .ok());
    return b.db().ultimo_id();
}

QStringList columna(banco& b, const QString& sql) {
    QStringList v;
    auto st = b.db().prepara(sql);
    EXPECT_TRUE(st.ok());
    // The expectation above does not end the function, so a failed prepare must leave here before
    // it is stepped.
    if (!st) return v;
    while (st.valor().paso()) v << st.valor().texto(0);
    return v;
}

std::int64_t cuenta_filas(banco& b, const QString& sql) {
    auto r = b.db().escalar(sql);
    EXPECT_TRUE(r.ok());
    // -1 cannot be a count, so a failed query is not taken for an empty table.
    return r ? static_cast<std::int64_t>(r.valor().numero()) : -1;
}

void periodo_2024(banco& b) {
    b.e->g.c_periodo_inicio = QDate(2024, 1, 1);
    b.e->g.c_periodo_final = QDate(2024, 12, 31);
    b.e->g.c_periodo_cerrado = false;
}

}  // namespace prueba
