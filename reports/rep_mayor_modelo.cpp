#include "reports/rep_mayor_modelo.h"

#include <QStringList>
#include <algorithm>
#include <array>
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
constexpr int filas_por_bloque = 64;

QStringList columnas_mayor() {
    return {QStringLiteral("fecha DATE"),          QStringLiteral("numero CHAR(10)"),    QStringLiteral("codigo CHAR(20)"),
            QStringLiteral("referencia CHAR(12)"), QStringLiteral("concepto CHAR(100)"), QStringLiteral("monto NUMERIC(15,2)"),
            QStringLiteral("presupu CHAR(20)"),    QStringLiteral("cuenta CHAR(100)"),   QStringLiteral("saldoant NUMERIC(17,2)"),
            QStringLiteral("aldia DATE"),          QStringLiteral("hastadia DATE"),      QStringLiteral("grupomes CHAR(6)"),
            QStringLiteral("elmes CHAR(10)")};
}

// A line's texts are kept in one buffer, as UTF-8: a million lines as
// QStrings would take several times the memory.
struct texto_ref {
    std::uint32_t ini = 0, largo = 0;
};

struct linea_mayor {
    std::int64_t recno = 0;
    double monto = 0;
    std::uint32_t cuenta = 0;  // index into the codes seen; its rank in text order after sorting
    texto_ref fecha, numero, referencia, concepto, presupu;
};

struct codigo_visto {
    std::string codigo;
    centimos anterior = 0;
    bool fuera = false;  // outside the account range
};

class lineas_mayor {
public:
    std::vector<linea_mayor> filas;
    std::vector<codigo_visto> codigos;

    std::string_view ver(texto_ref t) const { return std::string_view(buf_).substr(t.ini, t.largo); }
    texto_ref guarda(std::string_view s) {
        const texto_ref t{static_cast<std::uint32_t>(buf_.size()), static_cast<std::uint32_t>(s.size())};
        buf_.append(s);
        return t;
    }
    // The code's index, noted the first time it is seen.
    std::uint32_t indice(std::string_view codigo, const parametros_mayor& p) {
        auto it = por_.find(codigo);
        if (it != por_.end()) return it->second;
        const auto i = static_cast<std::uint32_t>(codigos.size());
        const QString c = QString::fromUtf8(codigo.data(), static_cast<qsizetype>(codigo.size()));
        codigos.push_back({std::string(codigo), 0, !en_rango(c, p.cuenta1, p.cuenta2)});
        por_.emplace(std::string(codigo), i);
        return i;
    }

private:
    std::string buf_;
    por_codigo<std::uint32_t> por_;
};

// One pass over the lines in table order: the posted, non-zero lines of the
// range, and, by exact code, every line dated before it, posted or not,
// whatever its amount (an undated line sorts first). Reading the table in
// its own order and sorting here is several times faster than a sorted
// query, which walks the code index and fetches each line apart.
core::hecho lee_lineas(core::entorno& e, const parametros_mayor& p, lineas_mayor& l) {
    const QByteArray d = core::fecha_iso(p.desde).toUtf8(), h = core::fecha_iso(p.hasta).toUtf8();
    const std::string_view desde(d.constData(), static_cast<size_t>(d.size())), hasta(h.constData(), static_cast<size_t>(h.size()));
    auto st = ledger::consulta(
        e, QStringLiteral("SELECT recno, codigo, fecha, numero, referencia, concepto, monto, presupu, actual FROM libror"), {});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    while (s.paso()) {
        const std::string_view fecha = s.utf8(2);
        const bool antes = !desde.empty() && fecha < desde;
        if (!antes && (fecha.empty() || fecha > hasta || !s.logico(8))) continue;
        const std::string_view codigo = sin_blancos(s.utf8(1));
        const centimos monto = core::a_centimos(s.numero(6));
        if (!antes && (codigo.empty() || monto == 0)) continue;
        const std::uint32_t i = l.indice(codigo, p);
        if (antes) {
            if (!suma_a(l.codigos[i].anterior, monto)) return desborde(QString::fromStdString(l.codigos[i].codigo));
            continue;
        }
        if (l.codigos[i].fuera) continue;
        linea_mayor x;
        x.recno = s.entero(0);
        x.monto = s.numero(6);
        x.cuenta = i;
        x.fecha = l.guarda(fecha);
        x.numero = l.guarda(s.utf8(3));
        x.referencia = l.guarda(s.utf8(4));
        x.concepto = l.guarda(s.utf8(5));
        x.presupu = l.guarda(s.utf8(7));
        l.filas.push_back(x);
    }
    if (s.falla()) return *s.falla();
    return {};
}

// By code as text, then date, entry number and stored order.
void ordena(lineas_mayor& l) {
    std::vector<std::uint32_t> orden(l.codigos.size());
    for (std::uint32_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::sort(orden.begin(), orden.end(), [&](auto a, auto b) { return l.codigos[a].codigo < l.codigos[b].codigo; });
    std::vector<std::uint32_t> rango(orden.size());
    for (std::uint32_t r = 0; r < orden.size(); ++r) rango[orden[r]] = r;
    std::sort(l.filas.begin(), l.filas.end(), [&](const linea_mayor& a, const linea_mayor& b) {
        if (a.cuenta != b.cuenta) return rango[a.cuenta] < rango[b.cuenta];
        if (const auto c = l.ver(a.fecha).compare(l.ver(b.fecha)); c != 0) return c < 0;
        if (const auto c = l.ver(a.numero).compare(l.ver(b.numero)); c != 0) return c < 0;
        return a.recno < b.recno;
    });
}

core::hecho escribe(core::entorno& e, const parametros_mayor& p, const lineas_mayor& l) {
    auto nombres = nombres_cuentas(e);
    if (!nombres) return nombres.error();
    // What each code's rows repeat: its name and the balance before the range.
    std::vector<QByteArray> nombre(l.codigos.size());
    std::vector<double> anterior(l.codigos.size());
    for (size_t i = 0; i < l.codigos.size(); ++i) {
        const codigo_visto& c = l.codigos[i];
        if (auto h = core::verifica_importe(c.anterior, QStringLiteral("la cuenta %1").arg(QString::fromStdString(c.codigo))); !h)
            return h;
        nombre[i] = nombres.valor().value(QString::fromStdString(c.codigo)).toUtf8();
        anterior[i] = core::a_monto(c.anterior);
    }
    std::array<QByteArray, 13> meses;  // "ENERO" at 1
    for (int m = 1; m <= 12; ++m) meses[static_cast<size_t>(m)] = core::f_mes(QDate(2000, m, 1)).toUtf8();
    const QByteArray aldia = core::fecha_iso(p.desde.isValid() ? p.desde.addDays(-1) : QDate()).toUtf8();
    const QByteArray hastadia = core::fecha_iso(p.hasta).toUtf8();

    const QStringList columnas = columnas_mayor();
    if (auto h = crea_resultado(e, tabla, columnas); !h) return h;
    // Rows go in by the block: one statement per row costs more than the row.
    auto bloque = inserta_en(e, tabla, columnas, filas_por_bloque);
    auto una = inserta_en(e, tabla, columnas);
    if (!bloque) return bloque.error();
    if (!una) return una.error();
    const std::string_view al(aldia.constData(), static_cast<size_t>(aldia.size()));
    const std::string_view hasta(hastadia.constData(), static_cast<size_t>(hastadia.size()));
    const int n = static_cast<int>(columnas.size());
    std::string grupomes;
    auto liga = [&](core::sentencia& s, int base, const linea_mayor& x) {
        const std::string_view fecha = l.ver(x.fecha);
        const QByteArray& nom = nombre[x.cuenta];
        // The date as eight digits, year first, cut to six; the month by name.
        grupomes.assign(fecha.substr(0, 4)).append(fecha.substr(std::min<size_t>(5, fecha.size()), 2));
        const int mes = fecha.size() >= 7 ? (fecha[5] - '0') * 10 + (fecha[6] - '0') : 0;
        const std::string_view elmes =
            mes >= 1 && mes <= 12 ? std::string_view(meses[static_cast<size_t>(mes)].constData()) : std::string_view();
        s.liga_utf8(base + 1, fecha)
            .liga_utf8(base + 2, l.ver(x.numero))
            .liga_utf8(base + 3, l.codigos[x.cuenta].codigo)
            .liga_utf8(base + 4, l.ver(x.referencia))
            .liga_utf8(base + 5, l.ver(x.concepto))
            .liga(base + 6, x.monto)
            .liga_utf8(base + 7, l.ver(x.presupu))
            .liga_utf8(base + 8, std::string_view(nom.constData(), static_cast<size_t>(nom.size())))
            .liga(base + 9, anterior[x.cuenta])
            .liga_utf8(base + 10, al)
            .liga_utf8(base + 11, hasta)
            .liga_utf8(base + 12, grupomes)
            .liga_utf8(base + 13, elmes);
    };
    size_t i = 0;
    for (; i + filas_por_bloque <= l.filas.size(); i += filas_por_bloque) {
        for (int k = 0; k < filas_por_bloque; ++k) liga(bloque.valor(), k * n, l.filas[i + static_cast<size_t>(k)]);
        if (auto h = bloque.valor().ejecuta(); !h) return h;
        bloque.valor().reinicia();
    }
    for (; i < l.filas.size(); ++i) {
        liga(una.valor(), 0, l.filas[i]);
        if (auto h = una.valor().ejecuta(); !h) return h;
        una.valor().reinicia();
    }
    return {};
}

}  // namespace

core::resultado<std::int64_t> genera_mayor(core::entorno& e, const parametros_mayor& p) {
    lineas_mayor l;
    // No "Hasta", or dates crossed: nothing qualifies, and the dates are not swapped.
    const bool hay_rango = p.hasta.isValid() && !(p.desde.isValid() && p.desde > p.hasta);
    if (hay_rango) {
        if (auto h = lee_lineas(e, p, l); !h) return h.error();
        ordena(l);
    }
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    if (auto h = escribe(e, p, l); !h) return h.error();
    if (auto h = tx.confirma(); !h) return h.error();
    if (!e.datos.abrir(tabla)) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return static_cast<std::int64_t>(l.filas.size());
}

}  // namespace reports
