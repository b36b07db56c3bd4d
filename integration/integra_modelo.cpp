/*
 * Reads and writes the integration templates and their lines with direct SQL on the data store's
 * connection. Template and lines are tied by the number's text, not by record, so a renumbering or
 * a copy must touch both tables in one transaction. Saving and copying repeat the number check
 * inside that transaction, and a line is saved only if its rule exists. Failures come back as
 * values, and a return before the transaction is confirmed gives up the whole change.
 */
#include "integration/integra_modelo.h"

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/varios/codigos.h"
#include "ledger/plan_cuentas.h"

namespace integration {

using core::hacer_fallo;

namespace {

// Numbers are stored and compared through this same cut, so an overlong number is looked up in the
// form in which it would be saved. Binding one side without it could miss a row.
QString corto(const QString& v, int ancho) { return core::recorta_derecha(core::corta(v, ancho)); }

// Has to succeed before a statement names either table; the first table that fails ends the loop
// and its error is passed on.
core::hecho abre_tablas(core::entorno& e) {
    for (const char* t : {"integra", "integrar"})
        if (auto r = ledger::sql_de(e, QString::fromLatin1(t)); !r) return r.error();
    return {};
}

}  // namespace

core::resultado<QString> proximo_numero_integra(core::entorno& e) {
    if (auto h = abre_tablas(e); !h) return h.error();
    // The maximum follows text order: a template numbered "9" ranks above "0000000041" and would
    // be the one continued.
    auto st = e.datos.db().prepara(QStringLiteral("SELECT max(numero) FROM integra"));
    if (!st) return st.error();
    const bool hay = st.valor().paso();
    // A step that gives no row may be an end or a failure, so the failure is looked at before hay
    // is believed.
    if (const auto* f = st.valor().falla()) return *f;
    // On an empty table max() still gives a row, holding null; its blank text leads to the first
    // number below.
    const QString mayor = hay ? core::recorta_derecha(st.valor().texto(0)) : QString();
    if (mayor.trimmed().isEmpty()) return QStringLiteral("0000000001");
    return core::proximo(core::ajusta(mayor, ancho_numero_integra)).trimmed();
}

// Has three outcomes: an error when the tables cannot be read, a text when the number is refused,
// and an empty optional when it is accepted. Callers must test the result first and the optional
// inside it second.
core::resultado<std::optional<QString>> revisa_numero_integra(core::entorno& e, const QString& numero,
                                                              std::int64_t registro, const QString& usado) {
    const QString n = numero.trimmed();
    if (n.isEmpty()) return std::optional<QString>(QStringLiteral("el número del Asiento no puede estar en blanco..."));
    if (auto h = abre_tablas(e); !h) return h.error();
    auto st = e.datos.db().prepara(QStringLiteral("SELECT 1 FROM integra WHERE numero = ?1 AND recno <> ?2 LIMIT 1"));
    if (!st) return st.error();
    st.valor().liga(1, corto(n, ancho_numero_integra)).liga(2, registro);
    const bool hay = st.valor().paso();
    if (const auto* f = st.valor().falla()) return *f;
    if (hay) return std::optional<QString>(usado);
    return std::optional<QString>();
}

core::resultado<std::int64_t> graba_integra(core::entorno& e, const plantilla_integra& p, const QString& numero_antes) {
    if (auto h = abre_tablas(e); !h) return h.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // The check made by the card may be out of date by now, so it is repeated inside the
    // transaction, just before the writes that depend on it.
    auto rechazo = revisa_numero_integra(e, p.numero, p.registro);
    if (!rechazo) return rechazo.error();
    if (rechazo.valor()) return hacer_fallo(core::clase_fallo::cancelado, *rechazo.valor(), QStringLiteral("integra"));
    const QString numero = corto(p.numero.trimmed(), ancho_numero_integra);
    if (p.registro != 0) {
        // The lines follow their template to its new number.
        auto lineas = db.prepara(QStringLiteral("UPDATE integrar SET numero = ?1 WHERE numero = ?2"));
        if (!lineas) return lineas.error();
        if (auto h = lineas.valor().liga(1, numero).liga(2, corto(numero_antes.trimmed(), ancho_numero_integra)).ejecuta();
            !h)
            return h.error();
    }
    // Both forms share the first three parameters; the fourth exists only in the rewrite, which is
    // why it is bound separately below.
    auto st = p.registro == 0
                  ? db.prepara(QStringLiteral("INSERT INTO integra (numero, nombre, referencia) VALUES (?1, ?2, ?3)"))
                  : db.prepara(QStringLiteral("UPDATE integra SET numero = ?1, nombre = ?2, referencia = ?3 WHERE recno = ?4"));
    if (!st) return st.error();
    st.valor()
        .liga(1, numero)
        .liga(2, corto(core::a_mayusculas(p.nombre), ancho_nombre_integra))
        .liga(3, corto(core::a_mayusculas(p.referencia), ancho_referencia_integra));
    if (p.registro != 0) st.valor().liga(4, p.registro);
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    // The record was deleted after the card opened. Returning before the confirmation also gives
    // up the renumbering of the lines done above.
    if (p.registro != 0 && db.cambios() == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El asiento ya no existe..."),
                           QStringLiteral("integra"));
    const std::int64_t guardado = p.registro == 0 ? db.ultimo_id() : p.registro;
    if (auto h = tx.confirma(); !h) return h.error();
    return guardado;
}

// The origin's own row is not read: description and reference come from destino, and an origin
// without lines gives a copy without lines, not an error.
core::resultado<std::int64_t> duplica_integra(core::entorno& e, const QString& numero_origen,
                                              const plantilla_integra& destino) {
    if (auto h = abre_tablas(e); !h) return h.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    auto rechazo = revisa_numero_integra(e, destino.numero, 0, comprobante_ya_existe);
    if (!rechazo) return rechazo.error();
    if (rechazo.valor()) return hacer_fallo(core::clase_fallo::cancelado, *rechazo.valor(), QStringLiteral("integra"));
    const QString numero = corto(destino.numero.trimmed(), ancho_numero_integra);
    auto fila = db.prepara(QStringLiteral("INSERT INTO integra (numero, nombre, referencia) VALUES (?1, ?2, ?3)"));
    if (!fila) return fila.error();
    fila.valor()
        .liga(1, numero)
        .liga(2, corto(core::a_mayusculas(destino.nombre), ancho_nombre_integra))
        .liga(3, corto(core::a_mayusculas(destino.referencia), ancho_referencia_integra));
    if (auto h = fila.valor().ejecuta(); !h) return h.error();
    // Taken before the lines are inserted, because those inserts would move the connection's last
    // id to a row of `integrar`.
    const std::int64_t copia = db.ultimo_id();
    // The lines keep their rule, reference, concept, sign and order.
    auto lineas = db.prepara(QStringLiteral("INSERT INTO integrar (numero, nnorma, referencia, concepto, signo) "
                                            "SELECT ?1, nnorma, referencia, concepto, signo FROM integrar "
                                            "WHERE numero = ?2 ORDER BY recno"));
    if (!lineas) return lineas.error();
    if (auto h = lineas.valor().liga(1, numero).liga(2, corto(numero_origen.trimmed(), ancho_numero_integra)).ejecuta(); !h)
        return h.error();
    if (auto h = tx.confirma(); !h) return h.error();
    return copia;
}

// Blank, ending in a dot, unreadable table and not found all give none, so a caller cannot tell
// them apart. "012." is turned down without a query. A rule whose name is blank still counts as
// found, and if a number is repeated the lowest record wins.
std::optional<QString> nombre_norma(core::entorno& e, const QString& nnorma) {
    const QString n = nnorma.trimmed();
    if (n.isEmpty() || n.endsWith(QLatin1Char('.'))) return std::nullopt;
    if (!ledger::sql_de(e, QStringLiteral("normas"))) return std::nullopt;
    auto st = e.datos.db().prepara(QStringLiteral("SELECT nombre FROM normas WHERE numero = ?1 ORDER BY recno LIMIT 1"));
    if (!st) return std::nullopt;
    st.valor().liga(1, n);
    if (!st.valor().paso()) return std::nullopt;
    return core::recorta_derecha(st.valor().texto(0));
}

// One statement does the write, so no transaction is opened here. A rewrite leaves the line's
// number alone: r.numero counts only for a new line, and an edited one stays with its template.
core::resultado<std::int64_t> graba_renglon(core::entorno& e, const renglon_integra& r) {
    if (auto h = abre_tablas(e); !h) return h.error();
    if (!nombre_norma(e, r.nnorma))
        return hacer_fallo(core::clase_fallo::cancelado, QStringLiteral("Código de Norma No válido..."),
                           QStringLiteral("integrar"));
    core::conexion& db = e.datos.db();
    auto st = r.registro == 0
                  ? db.prepara(QStringLiteral("INSERT INTO integrar (nnorma, referencia, concepto, signo, numero) "
                                              "VALUES (?1, ?2, ?3, ?4, ?5)"))
                  : db.prepara(QStringLiteral("UPDATE integrar SET nnorma = ?1, referencia = ?2, concepto = ?3, signo = ?4 "
                                              "WHERE recno = ?5"));
    if (!st) return st.error();
    st.valor()
        .liga(1, corto(r.nnorma.trimmed(), ancho_nnorma))
        .liga(2, corto(r.referencia, ancho_referencia_renglon))
        .liga(3, corto(r.concepto, ancho_concepto_renglon))
        .liga(4, corto(r.signo, 1));
    // The fifth parameter changes meaning with the statement: the template's number when
    // inserting, the line's record when rewriting.
    if (r.registro == 0) st.valor().liga(5, corto(r.numero.trimmed(), ancho_numero_integra));
    else st.valor().liga(5, r.registro);
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    if (r.registro != 0 && db.cambios() == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El renglón ya no existe..."),
                           QStringLiteral("integrar"));
    return r.registro == 0 ? db.ultimo_id() : r.registro;
}

}  // namespace integration
