/*
 * Turns account codes into text ranges, and amounts into cents and back, for the windows that work
 * on the charts. A range comes from tramo_cuenta or tramo_rango, whose upper bound tope chooses by
 * whether the code is a detail or a group. Table access goes through sql_de, which opens the table
 * before giving its name.
 */
#include "ledger/plan_cuentas.h"

#include <cmath>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/expr/formato.h"
#include "core/rutinas/saldos.h"

namespace ledger {

QString tabla_plan(plan p) { return p == plan::contable ? QStringLiteral("cuenta") : QStringLiteral("presupuesto"); }

QString campo_lineas(plan p) { return p == plan::contable ? QStringLiteral("codigo") : QStringLiteral("presupu"); }

namespace {

// The first text after every text that begins with prefijo.
QString tras_prefijo(const QString& prefijo) {
    QString t = prefijo;
    // Raising the last character gives the bound: "1.1." becomes "1.1/", as "/" follows "." in the
    // code table. 0xFFFF cannot be raised, so it is dropped and the character before it is tried.
    while (!t.isEmpty()) {
        const char16_t u = t.back().unicode();
        if (u != 0xFFFF) {
            t.back() = QChar(static_cast<char16_t>(u + 1));
            return t;
        }
        t.chop(1);
    }
    return QString(QChar(0xFFFF));
}

// For the detail "1.1.01" the bound is that text plus character 1, which sorts below "1.1.010" and
// so keeps it out.
QString tope(const QString& codigo) {
    const QString c = core::recorta_derecha(codigo);
    // Just above the code itself: nothing but the code lies between.
    return core::es_detalle(c) ? c + QChar(1) : tras_prefijo(c);
}

}  // namespace

tramo tramo_cuenta(const QString& codigo) { return {core::recorta_derecha(codigo), tope(codigo)}; }

// From "1.1." to "1.2." gives ["1.1.", "1.2/"), so all codes under the upper group are included.
tramo tramo_rango(const QString& desde, const QString& hasta) {
    return {core::recorta_derecha(desde), tope(hasta)};
}

core::resultado<QString> sql_de(core::entorno& e, const QString& tabla) {
    if (!e.datos.abrir(tabla))
        return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se pudo abrir la tabla"), tabla);
    return e.datos.nombre_sql(tabla);
}

// Empty text counts as zero, but a lone "-" or "." gives none. Commas are dropped wherever they
// stand, without checking the grouping. The sign is set aside first because "-0.50" would lose it
// in the whole part.
std::optional<std::int64_t> lee_centimos(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return std::int64_t{0};
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negativo = true;
        t.remove(0, 1);
    }
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    const QString entero = punto < 0 ? t : t.left(punto);
    QString fraccion = punto < 0 ? QString() : t.mid(punto + 1);
    // Fifteen whole digits times 100 stay below 10^17, well inside 64 bits. Either part may be
    // missing: ".5" is 50 cents and "5." is 500.
    if (fraccion.size() > 2 || (entero.isEmpty() && fraccion.isEmpty()) || entero.size() > 15) return std::nullopt;
    // isDigit also accepts digits of other scripts; the upper limit '9' leaves only the ASCII
    // ones.
    for (const QString& parte : {entero, fraccion})
        for (QChar ch : parte)
            if (!ch.isDigit() || ch.unicode() > '9') return std::nullopt;
    while (fraccion.size() < 2) fraccion += QLatin1Char('0');
    // "-1,234.5" arrives as "1234" and "50", giving 123450 and then -123450.
    const std::int64_t c = (entero.isEmpty() ? 0 : entero.toLongLong()) * 100 + fraccion.toLongLong();
    return negativo ? -c : c;
}

QString monto_pantalla(std::int64_t centimos) {
    return core::expr::transformar(core::valor(a_monto(centimos)), QStringLiteral("999,999,999,999,999.99")).trimmed();
}

// A failure to open or read gives none too, so callers cannot tell it from an unknown account.
std::optional<QString> nombre_cuenta_detalle(core::entorno& e, const QString& codigo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty() || !core::es_detalle(c)) return std::nullopt;
    if (!sql_de(e, QStringLiteral("cuenta"))) return std::nullopt;
    auto st = e.datos.db().prepara(QStringLiteral("SELECT nombre FROM cuenta WHERE codigo = ?1 LIMIT 1"));
    if (!st) return std::nullopt;
    st.valor().liga(1, c);
    if (!st.valor().paso()) return std::nullopt;
    const QString n = core::recorta_derecha(st.valor().texto(0));
    if (n.trimmed().isEmpty()) return std::nullopt;
    return n;
}

}  // namespace ledger
