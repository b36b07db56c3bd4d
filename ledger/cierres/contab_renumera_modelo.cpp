/*
 * Finds the last closed period, proposes the number that follows the greatest one dated before it,
 * and rewrites the keys of the period's entries in date order. propuesta() stores the range in
 * desde_ and hasta_, which texto_periodo() shows and renumerar() uses, so the range must be set
 * before any renumbering. renumerar() works in two passes within one transaction: each entry moves
 * to a temporary key and from there to its final number. Lines in libror move along by number and
 * date, headers in libro by recno.
 */
#include "ledger/cierres/contab_renumera_modelo.h"

#include <vector>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/varios/codigos.h"
#include "ledger/asientos.h"
#include "ledger/sentencias.h"

namespace ledger {

namespace {

struct listado {
    std::int64_t registro = 0;
    QString numero;
    QString fecha;  // ISO, as stored
};

// A key no user can type: it parks an entry while the others move, so two
// entries of one date never share a key midway.
QString clave_temporal(int i) { return QChar(0x1F) + QString::number(i).rightJustified(9, QLatin1Char('0')); }

}  // namespace

core::resultado<QString> contab_renumera_modelo::abrir() {
    if (auto h = abre_tablas(e_, {"periodo", "libro", "libror"}); !h) return h.error();
    // SUM over an empty table is NULL, so COALESCE turns it into 0 and an empty periodo gets the
    // "Debe cerrar el Ejercicio Actual..." refusal.
    auto st = consulta(e_, QStringLiteral("SELECT COALESCE(SUM(cerrado <> 0), 0), COALESCE(SUM(cerrado = 0), 0) FROM periodo"), {});
    if (!st) return st.error();
    if (!st.valor().paso()) {
        if (const auto* f = st.valor().falla()) return *f;
    }
    const std::int64_t cerrados = st.valor().entero(0);
    const std::int64_t abiertos = st.valor().entero(1);
    if (cerrados == 0) return QStringLiteral("Debe cerrar el Ejercicio Actual...");
    // One open period may follow the closed ones; with two open, the older has to be closed first.
    if (abiertos > 1) return QStringLiteral("Debe cerrar el Ejercicio Anterior...");
    // The number itself is dropped here. The call sets the range for texto_periodo() and brings
    // out a failure while the window is opening.
    auto p = propuesta();
    if (!p) return p.error();
    return QString();
}

core::resultado<QString> contab_renumera_modelo::propuesta() {
    if (auto h = abre_tablas(e_, {"periodo", "libro"}); !h) return h.error();
    // The unary plus keeps SQLite from using an index on the column; recno settles periods that
    // start on the same date.
    auto st = consulta(e_, QStringLiteral("SELECT desde, hasta FROM periodo WHERE cerrado <> 0 ORDER BY +desde DESC, recno DESC LIMIT 1"), {});
    if (!st) return st.error();
    if (!st.valor().paso()) {
        if (const auto* f = st.valor().falla()) return *f;
        return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Debe cerrar el Ejercicio Actual..."),
                                 QStringLiteral("periodo"));
    }
    desde_ = core::desde_iso(st.valor().texto(0));
    hasta_ = core::desde_iso(st.valor().texto(1));
    // Closing numbers are passed over: continuing "CIE-" would give
    // ordinary entries the closing entry's form.
    auto m = consulta(e_,
                      QStringLiteral("SELECT MAX(numero) FROM libro WHERE +fecha < ?1 AND numero NOT LIKE 'CIE-%'"),
                      {core::fecha_iso(desde_)});
    if (!m) return m.error();
    QString mayor;
    if (m.valor().paso()) mayor = core::recorta_derecha(m.valor().texto(0));
    if (const auto* f = m.valor().falla()) return *f;
    // With no earlier entry the count starts from zeros, so the proposal is "0000000001".
    if (mayor.isEmpty()) mayor = QStringLiteral("0000000000");
    return numero_asiento(core::proximo(numero_pantalla(mayor)));
}

QString contab_renumera_modelo::texto_periodo() const {
    if (!desde_.isValid()) return QStringLiteral("SIN PERIODO");
    return core::fecha_dma(desde_) + QStringLiteral(" - ") + core::fecha_dma(hasta_);
}

QString contab_renumera_modelo::completa_numero(const QString& tecleado) {
    const QString t = tecleado.trimmed();
    // Text already at full width is not padded, and blank text stays out of the padding that would
    // turn it into ten zeros. " 25 " becomes "0000000025".
    if (t.isEmpty() || t.size() >= ancho_numero) return numero_asiento(t);
    return t.rightJustified(ancho_numero, QLatin1Char('0'));
}

core::resultado<int> contab_renumera_modelo::renumerar(const QString& inicial) {
    QString x = completa_numero(inicial);
    if (x.isEmpty())
        return negado(rechazo{QStringLiteral("el número del Asiento no puede estar en blanco...")});
    // A range set by an earlier call is used as it is; the query runs here only when no period has
    // been read yet.
    if (!desde_.isValid()) {
        auto p = propuesta();
        if (!p) return p.error();
    }
    if (auto h = abre_tablas(e_, {"libro", "libror"}); !h)
        return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Problemas para acceder a la Contabilidad..."),
                                 QStringLiteral("libro"), h.error().detalle);
    core::transaccion tx(e_.datos.db());
    if (!tx.valida()) return *tx.falla();
    // The list is taken once, before any number changes.
    std::vector<listado> lista;
    {
        // The block ends the reading statement before the updates begin. The order by date, then
        // old number, then recno decides who gets which new number.
        auto st = consulta(e_,
                           QStringLiteral("SELECT recno, numero, fecha FROM libro WHERE +fecha BETWEEN ?1 AND ?2 "
                                          "ORDER BY fecha, numero, recno"),
                           {core::fecha_iso(desde_), core::fecha_iso(hasta_)});
        if (!st) return st.error();
        while (st.valor().paso()) lista.push_back({st.valor().entero(0), st.valor().texto(1), st.valor().texto(2)});
        if (const auto* f = st.valor().falla()) return *f;
    }
    if (lista.empty())
        return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Sin información para renumerar..."),
                                 QStringLiteral("libro"));
    const QString lineas = QStringLiteral("UPDATE libror SET numero = ?1 WHERE numero = ?2 AND fecha = ?3");
    const QString cabecera = QStringLiteral("UPDATE libro SET numero = ?1 WHERE recno = ?2");
    // First every entry to its parked key, then each from there to its new
    // number: lines only ever follow their own header.
    for (size_t i = 0; i < lista.size(); ++i) {
        const QString t = clave_temporal(static_cast<int>(i));
        if (auto h = ejecuta_sql(e_, lineas, {t, lista[i].numero, lista[i].fecha}); !h) return h.error();
        if (auto h = ejecuta_sql(e_, cabecera, {t, fila_id(lista[i].registro)}); !h) return h.error();
    }
    for (size_t i = 0; i < lista.size(); ++i) {
        const QString t = clave_temporal(static_cast<int>(i));
        if (auto h = ejecuta_sql(e_, lineas, {x, t, lista[i].fecha}); !h) return h.error();
        // The unique key of libro refuses a sequence that runs into itself.
        if (auto h = ejecuta_sql(e_, cabecera, {x, fila_id(lista[i].registro)}); !h) return h.error();
        // The number advances once per entry, not per line: three entries from "0000000041" get
        // 41, 42 and 43.
        x = core::proximo(x);
    }
    if (auto h = tx.confirma(); !h) return h.error();
    return static_cast<int>(lista.size());
}

}  // namespace ledger
