/*
 * Fills a test company with plain SQL, so the closing and entry tests start from rows that the
 * code under test did not write. Each insert goes through one routine that opens the table, binds
 * the values in order and fails the test on an error. Amounts come in as cents and are stored as
 * units; header totals are not touched. Two readers turn query results into text or a number for
 * comparison.
 */
#include "tests/ledger/cierres/apoyo_cierres.h"

#include "core/base/fecha.h"

namespace prueba {

namespace {

// A failed ASSERT leaves only this function: the test is marked as failed, but the caller goes on.
void corre(banco& b, const QString& tabla, const QString& sql, std::initializer_list<core::valor> valores) {
    ASSERT_TRUE(b.e->datos.abrir(tabla));
    auto st = b.db().prepara(sql);
    ASSERT_TRUE(st.ok()) << sql.toStdString();
    int i = 1;
    for (const core::valor& v : valores) st.valor().liga_valor(i++, v);
    ASSERT_TRUE(st.valor().ejecuta().ok()) << sql.toStdString();
}

}  // namespace

void pon_periodos(banco& b, const std::vector<fila_periodo>& lista) {
    corre(b, QStringLiteral("periodo"), QStringLiteral("DELETE FROM periodo"), {});
    for (const fila_periodo& p : lista)
        corre(b, QStringLiteral("periodo"), QStringLiteral("INSERT INTO periodo (desde, hasta, cerrado) VALUES (?1, ?2, ?3)"),
              {p.desde, p.hasta, p.cerrado});
}

// Changes only the session's values; the periodo table is left alone.
void selecciona(banco& b, QDate desde, QDate hasta, bool cerrado) {
    b.e->g.c_periodo_inicio = desde;
    b.e->g.c_periodo_final = hasta;
    b.e->g.c_periodo_cerrado = cerrado;
}

void pon_cuenta_cierre(banco& b, const QString& codigo) {
    corre(b, QStringLiteral("cuenta"), QStringLiteral("INSERT INTO cuenta (codigo, nombre) VALUES (?1, ?2)"),
          {codigo, QStringLiteral("CUENTA ") + codigo});
}

std::int64_t pon_cabecera(banco& b, const QString& numero, QDate fecha, bool cierre) {
    corre(b, QStringLiteral("libro"),
          QStringLiteral("INSERT INTO libro (numero, fecha, nombre, referencia, actual, cierre) VALUES (?1, ?2, ?3, 'REF', 1, ?4)"),
          {numero, fecha, QStringLiteral("ASIENTO ") + numero, cierre});
    // Must follow the insert directly, as it reads the connection's last record.
    return b.db().ultimo_id();
}

void pon_renglon_cierre(banco& b, const QString& numero, QDate fecha, const QString& codigo, std::int64_t centimos,
                        bool cierre) {
    corre(b, QStringLiteral("libror"),
          QStringLiteral("INSERT INTO libror (numero, fecha, codigo, monto, actual, cierre) VALUES (?1, ?2, ?3, ?4, 1, ?5)"),
          {numero, fecha, codigo, static_cast<double>(centimos) / 100.0, cierre});
}

QStringList filas(banco& b, const QString& sql) {
    QStringList v;
    auto st = b.db().prepara(sql);
    EXPECT_TRUE(st.ok()) << sql.toStdString();
    if (!st) return v;
    while (st.valor().paso()) {
        QStringList c;
        for (int i = 0; i < st.valor().columnas(); ++i) c << st.valor().texto(i);
        v << c.join(QLatin1Char('|'));
    }
    return v;
}

std::int64_t cuenta(banco& b, const QString& sql) {
    auto r = b.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString();
    // A failed query gives -1, which no count can equal.
    return r ? static_cast<std::int64_t>(r.valor().numero()) : -1;
}

}  // namespace prueba
