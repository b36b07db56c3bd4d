#include "reports/rep_balance_modelo.h"

#include <algorithm>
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

struct sumas_codigo {
    centimos anterior = 0, debe = 0, haber = 0;
    bool en_mes = false;
    bool visto = false;  // the range was tested for this code
    bool fuera = false;  // outside the account range
};

struct fila_mes {
    QString codigo;
    sumas_codigo s;
};

QStringList columnas_p5() {
    return QStringList{QStringLiteral("codigo CHAR(20)"),          QStringLiteral("cuenta CHAR(100)"),
                       QStringLiteral("anterior NUMERIC(17,2)"), QStringLiteral("sdebe NUMERIC(17,2)"),
                       QStringLiteral("shaber NUMERIC(17,2)"),   QStringLiteral("saldo NUMERIC(17,2)")}
           + columnas_nivel("nivel", "CHAR(20)", niveles_balance) + columnas_nivel("cuenta", "CHAR(100)", niveles_balance);
}

// One pass over every line in table order: the month's posted, non-zero
// lines in the range by code (p1, p2), and every line before the month,
// posted or not, into anterior (p3). Reading the table once in its own
// order keeps a million lines fast: a grouped query walks the code index
// and fetches each line apart.
core::resultado<std::vector<fila_mes>> movimientos(core::entorno& e, const parametros_balance& p) {
    std::vector<fila_mes> filas;
    if (!p.hasta.isValid()) return filas;  // an empty date finds no line
    const QByteArray desde = core::fecha_iso(inicio_de_mes(p.hasta)).toUtf8();
    const QByteArray hasta = core::fecha_iso(p.hasta).toUtf8();
    const std::string_view d(desde.constData(), static_cast<size_t>(desde.size()));
    const std::string_view h(hasta.constData(), static_cast<size_t>(hasta.size()));
    por_codigo<sumas_codigo> por;
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, fecha, monto, actual FROM libror"), {});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    while (s.paso()) {
        // ISO dates compare as text; the empty date sorts first.
        const std::string_view fecha = s.utf8(1);
        const bool antes = fecha < d;
        if (!antes && fecha > h) continue;
        const centimos monto = core::a_centimos(s.numero(2));
        const std::string_view codigo = sin_blancos(s.utf8(0));
        if (!antes && (fecha.empty() || codigo.empty() || !s.logico(3) || monto == 0)) continue;
        auto it = por.find(codigo);
        if (it == por.end()) it = por.emplace(std::string(codigo), sumas_codigo{}).first;
        sumas_codigo& x = it->second;
        if (antes) {
            if (!suma_a(x.anterior, monto)) return desborde(QString::fromUtf8(codigo));
            continue;
        }
        if (x.fuera) continue;
        if (!x.visto) {
            x.visto = true;
            x.fuera = !en_rango(QString::fromUtf8(codigo), p.cuenta1, p.cuenta2);
            if (x.fuera) continue;
        }
        x.en_mes = true;
        if (!suma_a(monto > 0 ? x.debe : x.haber, monto)) return desborde(QString::fromUtf8(codigo));
    }
    if (s.falla()) return *s.falla();
    for (const auto& [codigo, x] : por)
        if (x.en_mes) filas.push_back({QString::fromStdString(codigo), x});
    // Codes compared as text, as the chart sorts them.
    std::sort(filas.begin(), filas.end(), [](const fila_mes& a, const fila_mes& b) { return a.codigo < b.codigo; });
    return filas;
}

}  // namespace

QDate inicio_de_mes(QDate f) { return f.isValid() ? f.addDays(1 - f.day()) : QDate(); }

core::resultado<int> genera_p5(core::entorno& e, const parametros_balance& p) {
    auto mes = movimientos(e, p);
    if (!mes) return mes.error();
    QHash<QString, QString> nombre;
    if (!mes.valor().empty()) {
        auto n = nombres_cuentas(e);
        if (!n) return n.error();
        nombre = std::move(n).valor();
    }

    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (auto h = crea_resultado(e, QStringLiteral("p5"), columnas_p5()); !h) return h.error();
    auto ins = inserta_en(e, QStringLiteral("p5"), columnas_p5());
    if (!ins) return ins.error();
    core::sentencia& s = ins.valor();
    for (const fila_mes& f : mes.valor()) {
        const centimos anterior = f.s.anterior;
        centimos saldo = 0;
        if (__builtin_add_overflow(anterior, f.s.debe, &saldo) || __builtin_add_overflow(saldo, f.s.haber, &saldo) ||
            !core::importe_cabe(saldo) || !core::importe_cabe(anterior))
            return desborde(f.codigo);
        s.reinicia();
        s.liga(1, f.codigo);
        s.liga(2, nombre.value(f.codigo));
        int i = 3;
        for (const centimos c : {anterior, f.s.debe, f.s.haber, saldo}) s.liga(i++, core::a_monto(c));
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
