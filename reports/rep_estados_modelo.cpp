#include "reports/rep_estados_modelo.h"

#include <QStringList>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/datos/entorno.h"
#include "core/expr/rutinas_programa.h"
#include "core/rutinas/saldos.h"
#include "ledger/sentencias.h"
#include "reports/lineas_reporte.h"

namespace reports {

namespace {

constexpr int niveles = 10;
constexpr int ancho_cuenta = 40;

struct cuenta_plan {
    QString codigo, nombre;
    int nivel = 0;
};

// A row of c01: the first one or two columns say where it belongs.
struct fila_estado {
    QStringList grupos;
    QString codigo, cuenta;
    bool titulo = false;
    centimos saldo = 0;
};

// Every account in code order. The level comes from the code, not from the
// stored one, which only the balance run and the chart window refresh.
core::resultado<std::vector<cuenta_plan>> lee_plan(core::entorno& e) {
    std::vector<cuenta_plan> plan;
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, nombre FROM cuenta ORDER BY codigo, recno"), {});
    if (!st) return st.error();
    while (st.valor().paso()) {
        const QString codigo = ledger::texto_campo(st.valor(), 0).trimmed();
        plan.push_back({codigo, ledger::texto_campo(st.valor(), 1), core::nivel_cuenta(codigo)});
    }
    if (st.valor().falla()) return *st.valor().falla();
    return plan;
}

// The group a box names: every account whose code begins with the box's
// text, compared exactly (no wildcard, no case folding).
bool en_grupo(const cuenta_plan& c, const QString& caja) { return c.codigo.startsWith(caja.trimmed()); }

void agrega_grupo(std::vector<fila_estado>& filas, const std::vector<cuenta_plan>& plan, const QString& caja, int nivel,
                  const QStringList& grupos) {
    for (const cuenta_plan& c : plan)
        if (c.nivel == nivel && en_grupo(c, caja)) filas.push_back({grupos, c.codigo, c.nombre.left(ancho_cuenta), false, 0});
}

// The first account in code order that the box names; empty without one.
QString nombre_de_caja(const std::vector<cuenta_plan>& plan, const QString& caja) {
    for (const cuenta_plan& c : plan)
        if (en_grupo(c, caja)) return c.nombre.trimmed();
    return {};
}

// One pass over the lines in table order: every line dated up to the date,
// posted or not, by its code; then each listed account takes the codes it
// collects by the chart's rule (a group by prefix, a detail account its own
// code only).
core::hecho pon_saldos(core::entorno& e, QDate hasta, std::vector<fila_estado>& filas) {
    por_codigo<centimos> cuentas;
    for (const fila_estado& f : filas)
        if (!f.titulo && !f.codigo.isEmpty()) cuentas.try_emplace(f.codigo.toStdString(), 0);
    if (cuentas.empty() || !hasta.isValid()) return {};
    const QByteArray h = core::fecha_iso(hasta).toUtf8();
    const std::string_view tope(h.constData(), static_cast<size_t>(h.size()));
    por_codigo<centimos> lineas;
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, fecha, monto FROM libror"), {});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    while (s.paso()) {
        // ISO dates compare as text; an undated line sorts first, as it
        // counts in the trial balance's opening balance.
        const std::string_view fecha = s.utf8(1);
        if (fecha > tope) continue;
        const std::string_view codigo = sin_blancos(s.utf8(0));
        auto it = lineas.find(codigo);
        if (it == lineas.end()) it = lineas.emplace(std::string(codigo), 0).first;
        if (!suma_a(it->second, core::a_centimos(s.numero(2)))) return desborde(QString::fromUtf8(codigo));
    }
    if (s.falla()) return *s.falla();
    for (const auto& [codigo, monto] : lineas) {
        std::string_view fuera;
        core::cuentas_de_linea(codigo, [&](std::string_view c) {
            if (auto it = cuentas.find(c); it != cuentas.end() && !suma_a(it->second, monto)) fuera = c;
        });
        if (!fuera.empty()) return desborde(QString::fromUtf8(fuera.data(), static_cast<qsizetype>(fuera.size())));
    }
    for (fila_estado& f : filas) {
        if (f.titulo || f.codigo.isEmpty()) continue;
        f.saldo = cuentas.find(f.codigo.toStdString())->second;
        if (auto ok = core::verifica_importe(f.saldo, QStringLiteral("la cuenta %1").arg(f.codigo)); !ok) return ok;
    }
    return {};
}

struct forma_estado {
    QStringList grupos;  // c01's leading column definitions
    int primer_nivel;    // p3's first level column: 2 when nivel01 is the section
};

QStringList columnas_c01(const forma_estado& f) {
    return f.grupos + QStringList{QStringLiteral("codigo CHAR(20)"), QStringLiteral("cuenta CHAR(40)"),
                                  QStringLiteral("titulo LOGICAL"), QStringLiteral("saldo NUMERIC(17,2)")};
}

QStringList columnas_p3(const forma_estado& f) {
    QStringList l = columnas_c01(f);
    const QStringList n = columnas_nivel("nivel", "CHAR(20)", niveles);
    l += n.mid(f.primer_nivel - 1);
    l += columnas_nivel("cuenta", "CHAR(40)", niveles);
    return l;
}

core::hecho escribe(core::entorno& e, const forma_estado& forma, const std::vector<fila_estado>& filas,
                    const QHash<QString, QString>& nombre) {
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    for (const QString& tabla : {QStringLiteral("c01"), QStringLiteral("p3")}) {
        const bool p3 = tabla == QLatin1String("p3");
        const QStringList columnas = p3 ? columnas_p3(forma) : columnas_c01(forma);
        if (auto h = crea_resultado(e, tabla, columnas); !h) return h;
        auto ins = inserta_en(e, tabla, columnas);
        if (!ins) return ins.error();
        core::sentencia& s = ins.valor();
        for (const fila_estado& f : filas) {
            s.reinicia();
            int i = 1;
            for (const QString& g : f.grupos) s.liga(i++, g);
            s.liga(i, f.codigo).liga(i + 1, f.cuenta).liga(i + 2, f.titulo).liga(i + 3, core::a_monto(f.saldo));
            i += 4;
            if (p3) {
                // The group code at each level above the account, and its name.
                QString grupo[niveles];
                for (int k = forma.primer_nivel; k <= niveles; ++k) {
                    grupo[k - 1] = core::f_nivel(f.codigo, k - forma.primer_nivel + 1).trimmed();
                    s.liga(i++, grupo[k - 1]);
                }
                for (int k = 0; k < niveles; ++k)
                    s.liga(i++, grupo[k].isEmpty() ? QString() : nombre.value(grupo[k]).left(ancho_cuenta));
            }
            if (auto h = s.ejecuta(); !h) return h;
        }
    }
    if (auto h = tx.confirma(); !h) return h;
    if (!e.datos.abrir(QStringLiteral("p3"))) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return {};
}

core::resultado<bool> genera(core::entorno& e, QDate hasta, const forma_estado& forma, const std::vector<cuenta_plan>& plan,
                             std::vector<fila_estado> filas) {
    if (auto h = pon_saldos(e, hasta, filas); !h) return h.error();
    QHash<QString, QString> nombre;
    for (auto it = plan.rbegin(); it != plan.rend(); ++it) nombre.insert(it->codigo, it->nombre);
    if (auto h = escribe(e, forma, filas, nombre); !h) return h.error();
    return true;
}

}  // namespace

core::resultado<bool> genera_situacion(core::entorno& e, const parametros_situacion& p) {
    auto plan = lee_plan(e);
    if (!plan) return plan.error();
    if (plan.valor().empty()) return false;
    const auto& c = p.cuentas;
    const std::vector<cuenta_plan>& pl = plan.valor();
    std::vector<fila_estado> filas;
    agrega_grupo(filas, pl, c[0], p.nivel, {QStringLiteral("1")});
    agrega_grupo(filas, pl, c[5], 1, {QStringLiteral("2")});
    const QString cabeza = nombre_de_caja(pl, c[1]) + QStringLiteral(" Y ") + nombre_de_caja(pl, c[2]);
    filas.push_back({{QStringLiteral("3")}, {}, cabeza.left(ancho_cuenta), true, 0});
    agrega_grupo(filas, pl, c[1], p.nivel, {QStringLiteral("3")});
    agrega_grupo(filas, pl, c[2], p.nivel, {QStringLiteral("3")});
    agrega_grupo(filas, pl, c[6], 1, {QStringLiteral("4")});
    return genera(e, p.fecha, {{QStringLiteral("nivel01 CHAR(20)")}, 2}, pl, std::move(filas));
}

core::resultado<bool> genera_resultados(core::entorno& e, const parametros_resultados& p) {
    auto plan = lee_plan(e);
    if (!plan) return plan.error();
    if (plan.valor().empty()) return false;
    const auto& c = p.cuentas;
    const std::vector<cuenta_plan>& pl = plan.valor();
    std::vector<fila_estado> filas;
    const QString uno = QStringLiteral("1"), dos = QStringLiteral("2");
    filas.push_back({{uno, QString()}, {}, QStringLiteral("RESULTADO DEL EJERCICIO"), true, 0});
    agrega_grupo(filas, pl, c[0], p.nivel, {uno, uno});
    if (!c[1].trimmed().isEmpty()) agrega_grupo(filas, pl, c[1], p.nivel, {uno, uno});
    agrega_grupo(filas, pl, c[2], p.nivel, {uno, dos});
    if (!c[3].trimmed().isEmpty()) agrega_grupo(filas, pl, c[3], p.nivel, {uno, dos});
    return genera(e, p.hasta, {{QStringLiteral("grupo1 CHAR(1)"), QStringLiteral("grupo2 CHAR(1)")}, 1}, pl,
                  std::move(filas));
}

}  // namespace reports
