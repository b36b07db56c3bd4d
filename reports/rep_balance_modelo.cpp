#include "reports/rep_balance_modelo.h"

#include <QHash>
#include <string>
#include <string_view>
#include <unordered_map>
#include <algorithm>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/datos/entorno.h"
#include "core/expr/rutinas_programa.h"
#include "ledger/sentencias.h"
#include "reports/rangos.h"

namespace reports {

namespace {

using centimos = std::int64_t;

struct sumas_codigo {
    centimos anterior = 0, debe = 0, haber = 0;
    bool en_mes = false;
    bool visto = false;  // the range was tested for this code
    bool fuera = false;  // outside the account range
};

struct hash_texto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// By code as UTF-8, trailing blanks off: a line's code is looked up without
// copying it.
using por_codigo = std::unordered_map<std::string, sumas_codigo, hash_texto, std::equal_to<>>;

std::string_view sin_blancos(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

struct fila_mes {
    QString codigo;
    sumas_codigo s;
};

core::fallo desborde(const QString& codigo) {
    return core::hacer_fallo(core::clase_fallo::formato,
                             QStringLiteral("Los montos exceden la capacidad de los saldos en la cuenta %1").arg(codigo));
}

bool suma_a(centimos& total, centimos c) { return !__builtin_add_overflow(total, c, &total); }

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
    por_codigo por;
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
    auto mes = movimientos(e, p);
    if (!mes) return mes.error();
    QHash<QString, QString> nombre;
    if (!mes.valor().empty()) {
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
