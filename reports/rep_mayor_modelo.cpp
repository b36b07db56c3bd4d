#include "reports/rep_mayor_modelo.h"

#include <QStringList>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/datos/entorno.h"
#include "core/expr/rutinas_programa.h"
#include "ledger/sentencias.h"
#include "reports/lineas_reporte.h"
#include "reports/rangos.h"

namespace reports {

namespace {

const QString tabla = QStringLiteral("rep_mayor1");
const QString cuentas_mayor = QStringLiteral("t_mayor_cuentas");

QStringList columnas_mayor() {
    return {QStringLiteral("fecha DATE"),          QStringLiteral("numero CHAR(10)"),    QStringLiteral("codigo CHAR(20)"),
            QStringLiteral("referencia CHAR(12)"), QStringLiteral("concepto CHAR(100)"), QStringLiteral("monto NUMERIC(15,2)"),
            QStringLiteral("presupu CHAR(20)"),    QStringLiteral("cuenta CHAR(100)"),   QStringLiteral("saldoant NUMERIC(17,2)"),
            QStringLiteral("aldia DATE"),          QStringLiteral("hastadia DATE"),      QStringLiteral("grupomes CHAR(6)"),
            QStringLiteral("elmes CHAR(10)")};
}

// One pass over the lines in table order: by exact code, every line dated
// before the range, posted or not, whatever its amount (an undated line
// sorts first).
core::resultado<por_codigo<centimos>> saldos_anteriores(core::entorno& e, QDate desde) {
    por_codigo<centimos> por;
    if (!desde.isValid()) return por;  // no lower bound: nothing lies before
    const QByteArray d = core::fecha_iso(desde).toUtf8();
    const std::string_view tope(d.constData(), static_cast<size_t>(d.size()));
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, fecha, monto FROM libror"), {});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    while (s.paso()) {
        if (s.utf8(1) >= tope) continue;
        const std::string_view codigo = sin_blancos(s.utf8(0));
        auto it = por.find(codigo);
        if (it == por.end()) it = por.emplace(std::string(codigo), 0).first;
        if (!suma_a(it->second, core::a_centimos(s.numero(2)))) return desborde(QString::fromUtf8(codigo));
    }
    if (s.falla()) return *s.falla();
    return por;
}

// Name and opening balance of every code the rows may carry, keyed by code,
// for the rows' query to join.
core::hecho escribe_cuentas(core::entorno& e, const por_codigo<centimos>& anteriores) {
    auto nombres = nombres_cuentas(e);
    if (!nombres) return nombres.error();
    core::conexion& db = e.datos.db();
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE IF EXISTS temp.%1; CREATE TEMP TABLE %1 (codigo TEXT PRIMARY KEY, "
                                           "nombre TEXT NOT NULL, saldoant NUMERIC NOT NULL)")
                                .arg(cuentas_mayor));
        !h)
        return h;
    auto ins = db.prepara(QStringLiteral("INSERT INTO temp.%1 (codigo, nombre, saldoant) VALUES (?1, ?2, ?3)").arg(cuentas_mayor));
    if (!ins) return ins.error();
    core::sentencia& s = ins.valor();
    auto pon = [&](const QString& codigo, const QString& nombre, centimos saldo) {
        s.reinicia();
        s.liga(1, codigo).liga(2, nombre).liga(3, core::a_monto(saldo));
        return s.ejecuta();
    };
    for (const auto& [codigo, saldo] : anteriores) {
        const QString c = QString::fromStdString(codigo);
        if (auto h = core::verifica_importe(saldo, QStringLiteral("la cuenta %1").arg(c)); !h) return h;
        if (auto h = pon(c, nombres.valor().value(c), saldo); !h) return h;
    }
    for (auto it = nombres.valor().cbegin(); it != nombres.valor().cend(); ++it)
        if (!anteriores.contains(it.key().toStdString()))
            if (auto h = pon(it.key(), it.value(), 0); !h) return h;
    return {};
}

}  // namespace

core::resultado<std::int64_t> genera_mayor(core::entorno& e, const parametros_mayor& p) {
    auto anteriores = saldos_anteriores(e, p.desde);
    if (!anteriores) return anteriores.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (auto h = escribe_cuentas(e, anteriores.valor()); !h) return h.error();
    const QStringList columnas = columnas_mayor();
    if (auto h = crea_resultado(e, tabla, columnas); !h) return h.error();

    // ?1..?4 the dates, ?5..?16 the months' names, then the account range.
    std::vector<core::valor> v{core::valor(core::fecha_iso(p.desde)), core::valor(core::fecha_iso(p.hasta)),
                               core::valor(p.desde.isValid() ? p.desde.addDays(-1) : QDate()), core::valor(p.hasta)};
    QString meses;
    for (int m = 1; m <= 12; ++m) {
        meses += QStringLiteral(" WHEN '%1' THEN ?%2").arg(m, 2, 10, QLatin1Char('0')).arg(4 + m);
        v.emplace_back(core::f_mes(QDate(2000, m, 1)));
    }
    const condicion_sql rango = rango_cuentas(QStringLiteral("l.codigo"), p.cuenta1, p.cuenta2, 17);
    for (const core::valor& x : rango.valores) v.push_back(x);
    QStringList nombres;
    for (const QString& c : columnas) nombres << c.section(QLatin1Char(' '), 0, 0);
    // An empty "Desde" binds '' and drops the lower bound; an empty "Hasta"
    // binds '' and finds nothing.
    const QString sql =
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT l.fecha, l.numero, l.codigo, l.referencia, l.concepto, l.monto, "
                       "l.presupu, COALESCE(k.nombre, ''), COALESCE(k.saldoant, 0), ?3, ?4, "
                       "substr(l.fecha, 1, 4) || substr(l.fecha, 6, 2), CASE substr(l.fecha, 6, 2)%3 ELSE '' END "
                       "FROM libror l LEFT JOIN temp.%4 k ON k.codigo = l.codigo "
                       "WHERE l.actual <> 0 AND l.fecha <> '' AND l.fecha >= ?1 AND l.fecha <= ?2 AND l.codigo <> '' "
                       "AND l.monto <> 0%5 ORDER BY l.codigo, l.fecha, l.numero, l.recno")
            .arg(tabla, nombres.join(QStringLiteral(", ")), meses, cuentas_mayor,
                 rango.sql.isEmpty() ? QString() : QStringLiteral(" AND ") + rango.sql);
    if (auto h = ledger::ejecuta_sql(e, sql, v); !h) return h.error();
    auto n = db.escalar(QStringLiteral("SELECT count(*) FROM main.%1").arg(tabla));
    if (!n) return n.error();
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE temp.%1").arg(cuentas_mayor)); !h) return h.error();
    if (auto h = tx.confirma(); !h) return h.error();
    if (!e.datos.abrir(tabla)) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return static_cast<std::int64_t>(n.valor().numero());
}

}  // namespace reports
