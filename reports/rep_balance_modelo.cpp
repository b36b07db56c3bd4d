#include "reports/rep_balance_modelo.h"

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/base/importe.h"
#include "core/entorno.h"
#include "core/expr/rutinas_programa.h"
#include "ledger/sentencias.h"
#include "reports/rangos.h"

namespace reports {

namespace {

using centimos = std::int64_t;

struct fila_mes {
    QString codigo;
    centimos debe = 0, haber = 0;
};

core::fallo desborde(const QString& codigo) {
    return core::hacer_fallo(core::clase_fallo::formato,
                             QStringLiteral("Los montos exceden la capacidad de los saldos en la cuenta %1").arg(codigo));
}

QString columnas_nivel(const char* prefijo, const char* tipo) {
    QStringList l;
    for (int k = 1; k <= niveles_balance; ++k)
        l << QStringLiteral("%1%2 %3 NOT NULL DEFAULT ''").arg(QLatin1String(prefijo)).arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(tipo));
    return l.join(QStringLiteral(", "));
}

core::hecho crea_p5(core::entorno& e) {
    e.datos.f_cerrar(QStringLiteral("p5"));
    return e.datos.db().ejecuta(
        QStringLiteral("DROP TABLE IF EXISTS main.p5; CREATE TABLE main.p5 (recno INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "codigo CHAR(20) NOT NULL DEFAULT '', cuenta CHAR(100) NOT NULL DEFAULT '', "
                       "anterior NUMERIC(17,2) NOT NULL DEFAULT 0, sdebe NUMERIC(17,2) NOT NULL DEFAULT 0, "
                       "shaber NUMERIC(17,2) NOT NULL DEFAULT 0, saldo NUMERIC(17,2) NOT NULL DEFAULT 0, %1, %2)")
            .arg(columnas_nivel("nivel", "CHAR(20)"), columnas_nivel("cuenta", "CHAR(100)")));
}

// The posted, non-zero lines of the month in the range, summed by code in
// code order (p1 and p2 in one grouped pass).
core::resultado<std::vector<fila_mes>> movimientos_del_mes(core::entorno& e, const parametros_balance& p) {
    std::vector<fila_mes> filas;
    if (!p.hasta.isValid()) return filas;  // an empty date finds no line
    const condicion_sql rango = rango_cuentas(QStringLiteral("codigo"), p.cuenta1, p.cuenta2, 3);
    std::vector<core::valor> valores{core::valor(inicio_de_mes(p.hasta)), core::valor(p.hasta)};
    valores.insert(valores.end(), rango.valores.begin(), rango.valores.end());
    auto st = ledger::consulta(
        e,
        QStringLiteral("SELECT codigo, ROUND(SUM(CASE WHEN monto > 0 THEN monto ELSE 0 END), 2), "
                       "ROUND(SUM(CASE WHEN monto < 0 THEN monto ELSE 0 END), 2) FROM libror "
                       "WHERE fecha >= ?1 AND fecha <= ?2 AND fecha <> '' AND codigo <> '' AND actual <> 0 AND monto <> 0%1 "
                       "GROUP BY codigo ORDER BY codigo")
            .arg(rango.sql.isEmpty() ? QString() : QStringLiteral(" AND ") + rango.sql),
        valores);
    if (!st) return st.error();
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        filas.push_back({ledger::texto_campo(s, 0), core::a_centimos(s.numero(1)), core::a_centimos(s.numero(2))});
    }
    if (st.valor().falla()) return *st.valor().falla();
    return filas;
}

// Every line before the month, posted or not, summed by code in one pass.
core::resultado<QHash<QString, centimos>> anteriores(core::entorno& e, QDate desde) {
    QHash<QString, centimos> por;
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, ROUND(SUM(monto), 2) FROM libror WHERE fecha < ?1 GROUP BY codigo"),
                               {core::valor(desde)});
    if (!st) return st.error();
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        por.insert(ledger::texto_campo(s, 0), core::a_centimos(s.numero(1)));
    }
    if (st.valor().falla()) return *st.valor().falla();
    return por;
}

core::resultado<QHash<QString, QString>> nombres(core::entorno& e) {
    QHash<QString, QString> por;
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, nombre FROM cuenta ORDER BY recno DESC"), {});
    if (!st) return st.error();
    // Read backwards, so the first row of a repeated code is the one kept.
    while (st.valor().paso()) por.insert(ledger::texto_campo(st.valor(), 0), ledger::texto_campo(st.valor(), 1));
    if (st.valor().falla()) return *st.valor().falla();
    return por;
}

}  // namespace

QDate inicio_de_mes(QDate f) { return f.isValid() ? f.addDays(1 - f.day()) : QDate(); }

core::resultado<int> genera_p5(core::entorno& e, const parametros_balance& p) {
    auto mes = movimientos_del_mes(e, p);
    if (!mes) return mes.error();
    QHash<QString, centimos> antes;
    QHash<QString, QString> nombre;
    if (!mes.valor().empty()) {
        auto a = anteriores(e, inicio_de_mes(p.hasta));
        if (!a) return a.error();
        antes = std::move(a).valor();
        auto n = nombres(e);
        if (!n) return n.error();
        nombre = std::move(n).valor();
    }

    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (auto h = crea_p5(e); !h) return h.error();
    QStringList columnas{QStringLiteral("codigo"), QStringLiteral("cuenta"), QStringLiteral("anterior"),
                         QStringLiteral("sdebe"), QStringLiteral("shaber"), QStringLiteral("saldo")};
    for (const char* pre : {"nivel", "cuenta"})
        for (int k = 1; k <= niveles_balance; ++k)
            columnas << QStringLiteral("%1%2").arg(QLatin1String(pre)).arg(k, 2, 10, QLatin1Char('0'));
    QStringList marcas;
    for (int i = 1; i <= columnas.size(); ++i) marcas << QStringLiteral("?%1").arg(i);
    auto ins = db.prepara(QStringLiteral("INSERT INTO main.p5 (%1) VALUES (%2)").arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    if (!ins) return ins.error();
    core::sentencia& s = ins.valor();
    for (const fila_mes& f : mes.valor()) {
        const centimos anterior = antes.value(f.codigo, 0);
        centimos saldo = 0;
        if (__builtin_add_overflow(anterior, f.debe, &saldo) || __builtin_add_overflow(saldo, f.haber, &saldo) ||
            !core::importe_cabe(saldo) || !core::importe_cabe(anterior))
            return desborde(f.codigo);
        s.reinicia();
        s.liga(1, f.codigo);
        s.liga(2, nombre.value(f.codigo));
        int i = 3;
        for (const centimos c : {anterior, f.debe, f.haber, saldo}) s.liga(i++, core::a_monto(c));
        QString niveles[niveles_balance];
        for (int k = 0; k < niveles_balance; ++k) {
            niveles[k] = core::f_nivel(f.codigo, k + 1).trimmed();
            s.liga(i++, niveles[k]);
        }
        // A blank level has no name; a group missing from the chart an empty one.
        for (int k = 0; k < niveles_balance; ++k) s.liga(i++, niveles[k].isEmpty() ? QString() : nombre.value(niveles[k]));
        if (auto h = s.ejecuta(); !h) return h.error();
    }
    if (auto h = tx.confirma(); !h) return h.error();
    if (!e.datos.abrir(QStringLiteral("p5"))) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return static_cast<int>(mes.valor().size());
}

}  // namespace reports
