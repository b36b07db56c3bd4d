#include "core/rutinas/saldos.h"

#include <sqlite3.h>

#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/estructura.h"

namespace core {

namespace {

// Amounts are summed in cents: doubles drift over a million lines.
using centimos = std::int64_t;

// False when a sum leaves 64 bits: a wrapped total would be a wrong balance.
bool suma_a(centimos& total, centimos c) { return !__builtin_add_overflow(total, c, &total); }

struct sumas {
    centimos debe = 0;   // positive amounts
    centimos haber = 0;  // negative amounts, kept negative
    bool suma(const sumas& o) { return suma_a(debe, o.debe) && suma_a(haber, o.haber); }
};

fallo desborde() {
    return hacer_fallo(clase_fallo::formato, QStringLiteral("Los montos exceden la capacidad de los saldos"));
}

struct hash_texto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// By code as UTF-8 bytes, trailing blanks off: a line's code is looked up
// without copying it.
using por_codigo = std::unordered_map<std::string, sumas, hash_texto, std::equal_to<>>;

std::string_view sin_blancos(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view crudo(const sentencia& st, int i) {
    const auto* p = sqlite3_column_text(st.crudo(), i);
    const int n = sqlite3_column_bytes(st.crudo(), i);
    return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view{};
}

// One pass over (code, amount) rows: the sums of each code as the rows
// carry it. solo_positivos keeps the budgeted ranges above zero.
hecho acumula(sentencia& st, bool saltar_vacios, bool solo_positivos, por_codigo& por) {
    while (st.paso()) {
        const std::string_view codigo = sin_blancos(crudo(st, 0));
        if (saltar_vacios && codigo.empty()) continue;
        const centimos c = a_centimos(st.numero(1));
        if (solo_positivos && c <= 0) continue;
        auto it = por.find(codigo);
        if (it == por.end()) it = por.emplace(std::string(codigo), sumas{}).first;
        if (!suma_a(c > 0 ? it->second.debe : it->second.haber, c)) return desborde();
    }
    if (st.falla()) return *st.falla();
    return {};
}

// Hands the sums of each line code to the chart's codes that collect it.
hecho reparte(const por_codigo& lineas, por_codigo& cuentas) {
    bool cabe = true;
    for (const auto& [codigo, s] : lineas)
        cuentas_de_linea(codigo, [&](std::string_view c) {
            if (auto it = cuentas.find(c); it != cuentas.end() && !it->second.suma(s)) cabe = false;
        });
    if (!cabe) return desborde();
    return {};
}

bool tiene_campo(conexion& db, const alias_abierto& a, const QString& campo) {
    auto campos = estructura(db, a.esquema, a.tabla);
    if (!campos) return false;
    for (const auto& c : campos.valor())
        if (c.nombre.compare(campo, Qt::CaseInsensitive) == 0) return true;
    return false;
}

struct fila_cuenta {
    std::int64_t recno = 0;
    std::string codigo;  // trailing blanks off
};

resultado<std::vector<fila_cuenta>> lee_cuentas(conexion& db, const QString& tabla_sql, por_codigo& cuentas) {
    auto st = db.prepara(QStringLiteral("SELECT recno, codigo FROM %1").arg(tabla_sql));
    if (!st) return st.error();
    std::vector<fila_cuenta> filas;
    while (st.valor().paso()) {
        fila_cuenta f{st.valor().entero(0), std::string(sin_blancos(crudo(st.valor(), 1)))};
        cuentas.try_emplace(f.codigo);
        filas.push_back(std::move(f));
    }
    if (st.valor().falla()) return *st.valor().falla();
    return filas;
}

hecho suma_consulta(conexion& db, const QString& sql, const QStringList& fechas, bool saltar_vacios,
                    bool solo_positivos, por_codigo& por) {
    auto st = db.prepara(sql);
    if (!st) return st.error();
    for (int i = 0; i < fechas.size(); ++i) st.valor().liga(i + 1, fechas[i]);
    return acumula(st.valor(), saltar_vacios, solo_positivos, por);
}

struct nivel_y_tipo {
    bool detalle;
    int nivel;
};

nivel_y_tipo clase_de(std::string_view codigo) {
    const bool d = codigo.empty() || codigo.back() != '.';
    int puntos = 0;
    for (char ch : codigo) puntos += ch == '.';
    return {d, puntos + (d ? 1 : 0)};
}

// Writes three amounts, then detalle and nivel, into every chart row; the
// statement takes them as ?1 to ?5 and the record number as ?6. montos_de
// gives nothing when a figure leaves 64 bits. Every figure is checked
// against the amount limit before the first row is written.
template <class F>
hecho escribe(conexion& db, const QString& sql, const std::vector<fila_cuenta>& filas, F montos_de) {
    std::vector<std::array<centimos, 3>> montos;
    montos.reserve(filas.size());
    for (const auto& f : filas) {
        const std::optional<std::array<centimos, 3>> m = montos_de(f.codigo);
        if (!m) return desborde();
        for (const centimos c : *m)
            if (auto h = verifica_importe(c, QStringLiteral("la cuenta %1").arg(QString::fromStdString(f.codigo))); !h)
                return h;
        montos.push_back(*m);
    }
    auto st = db.prepara(sql);
    if (!st) return st.error();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const fila_cuenta& f = filas[i];
        const std::array<centimos, 3>& m = montos[i];
        const nivel_y_tipo k = clase_de(f.codigo);
        st.valor().reinicia();
        st.valor()
            .liga(1, a_monto(m[0]))
            .liga(2, a_monto(m[1]))
            .liga(3, a_monto(m[2]))
            .liga(4, k.detalle)
            .liga(5, k.nivel)
            .liga(6, f.recno);
        if (auto h = st.valor().ejecuta(); !h) return h;
    }
    return {};
}

hecho calcula(entorno& e, const QString& tabla, const QString& campo) {
    almacen& d = e.datos;
    conexion& db = d.db();
    const bool contable = tabla.trimmed().compare(QLatin1String("cuenta"), Qt::CaseInsensitive) == 0;
    const QString alias_tabla = tabla.trimmed().toLower();
    // The field name reaches SQL as an identifier, so it must be a real
    // column of every table it is read from.
    const QString nombre_campo = campo.trimmed().toLower();
    if (!tiene_campo(db, *d.alias(QStringLiteral("libror")), nombre_campo) ||
        (!contable && !tiene_campo(db, *d.alias(QStringLiteral("periodo_pre")), nombre_campo)))
        return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("Campo no válido"), campo);
    // Without the period's dates every figure would come out as zero.
    if (!e.g.c_periodo_final.isValid())
        return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("El período seleccionado no tiene una fecha final válida"));
    if (!contable && !e.g.c_periodo_inicio.isValid())
        return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("El período seleccionado no tiene una fecha inicial válida"));
    const QString col = ident(nombre_campo);
    const QString tabla_sql = d.nombre_sql(alias_tabla);
    const QString lineas_sql = d.nombre_sql(QStringLiteral("libror"));
    const QString inicio = fecha_iso(e.g.c_periodo_inicio);
    const QString final_ = fecha_iso(e.g.c_periodo_final);

    transaccion tr(db);
    if (!tr.valida()) return *tr.falla();
    por_codigo cuentas;
    auto filas = lee_cuentas(db, tabla_sql, cuentas);
    if (!filas) return filas.error();
    if (filas.valor().empty()) return {};

    // Dates are compared as "+fecha": a DATE column has numeric affinity,
    // and against it SQLite tries to turn the bound text into a number on
    // every row, which made the scan four times slower.
    if (contable) {
        por_codigo lineas;
        if (auto h = suma_consulta(db,
                                   QStringLiteral("SELECT %1, monto FROM %2 WHERE actual <> 0 AND +fecha <> '' "
                                                  "AND +fecha <= ?1")
                                       .arg(col, lineas_sql),
                                   {final_}, false, false, lineas);
            !h)
            return h;
        if (auto h = reparte(lineas, cuentas); !h) return h;
        auto h = escribe(db,
                         QStringLiteral("UPDATE %1 SET saldo = ?1, debe = ?2, haber = ?3, detalle = ?4, nivel = ?5 "
                                        "WHERE recno = ?6")
                             .arg(tabla_sql),
                         filas.valor(), [&](const std::string& codigo) {
                             const sumas& s = cuentas.find(codigo)->second;
                             // Opposite signs: this sum cannot leave 64 bits.
                             return std::optional(std::array<centimos, 3>{s.debe + s.haber, s.debe, s.haber});
                         });
        if (!h) return h;
    } else {
        por_codigo lineas, rangos;
        // Lines without a budget code belong to no budget account.
        if (auto h = suma_consulta(db,
                                   QStringLiteral("SELECT %1, monto FROM %2 WHERE actual <> 0 AND +fecha <> '' "
                                                  "AND +fecha >= ?1 AND +fecha <= ?2")
                                       .arg(col, lineas_sql),
                                   {inicio, final_}, true, false, lineas);
            !h)
            return h;
        if (auto h = suma_consulta(db,
                                   QStringLiteral("SELECT %1, monto FROM %2 WHERE desde <> '' AND hasta <> '' "
                                                  "AND +desde >= ?1 AND +desde <= ?2 AND +hasta >= ?1 AND +hasta <= ?2")
                                       .arg(col, d.nombre_sql(QStringLiteral("periodo_pre"))),
                                   {inicio, final_}, false, true, rangos);
            !h)
            return h;
        por_codigo presupuestado = cuentas;
        if (auto h = reparte(lineas, cuentas); !h) return h;
        if (auto h = reparte(rangos, presupuestado); !h) return h;
        auto h = escribe(db,
                         QStringLiteral("UPDATE %1 SET pre_eje = ?1, pre_ini = ?2, saldo = ?3, detalle = ?4, "
                                        "nivel = ?5 WHERE recno = ?6")
                             .arg(tabla_sql),
                         filas.valor(), [&](const std::string& codigo) {
                             const sumas& ej = cuentas.find(codigo)->second;
                             const centimos pre_eje = ej.debe + ej.haber;
                             // Only the ranges above zero were taken.
                             const centimos pre_ini = presupuestado.find(codigo)->second.debe;
                             centimos resto = 0;
                             if (__builtin_sub_overflow(pre_ini, pre_eje, &resto)) return std::optional<std::array<centimos, 3>>();
                             return std::optional(std::array<centimos, 3>{pre_eje, pre_ini, resto});
                         });
        if (!h) return h;
    }
    return tr.confirma();
}

}  // namespace

bool es_detalle(const QString& codigo) { return clase_de(recorta_derecha(codigo).toStdString()).detalle; }

int nivel_cuenta(const QString& codigo) { return clase_de(recorta_derecha(codigo).toStdString()).nivel; }

bool f_saldo_cuentas(entorno& e, const QString& tabla, const QString& campo) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    bool abiertas = d.abrir(tabla) && d.abrir(QStringLiteral("libror"));
    const bool contable = tabla.trimmed().compare(QLatin1String("cuenta"), Qt::CaseInsensitive) == 0;
    if (abiertas && !contable) abiertas = d.abrir(QStringLiteral("periodo_pre"));
    bool hecha = false;
    if (abiertas) {
        // The open-table boxes have spoken for a table that failed to open.
        if (auto h = calcula(e, tabla, campo); h) {
            hecha = true;
        } else {
            // The run's own refusals say why; a store fault keeps to the general text.
            QString texto = QStringLiteral("Error al actualizar los saldos de las cuentas...");
            if (h.error().clase != clase_fallo::datos && h.error().clase != clase_fallo::interno)
                texto += QLatin1Char('\n') + h.error().mensaje;
            e.srv.aviso(e.g.c_aviso1, texto, icono::exclamacion);
        }
    }
    if (!previo.isEmpty()) d.seleccionar(previo);
    return hecha;
}

}  // namespace core
