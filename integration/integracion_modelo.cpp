/*
 * Reads and deletes templates (integra) and their lines (integrar), and keeps the marks of a
 * number range. Lines belong to a template through its numero, not its recno, while deletions are
 * asked for by recno. The database functions first go through abre_tablas and hand back the first
 * failure they meet; the mark and search functions work on text alone, comparing numbers in text
 * order.
 */
#include "integration/integracion_modelo.h"

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/varios/busqueda.h"
#include "ledger/plan_cuentas.h"

namespace integration {

namespace {

// Stops at the first table that fails, so the SQL that follows is not prepared without both.
core::hecho abre_tablas(core::entorno& e) {
    for (const char* t : {"integra", "integrar"})
        if (auto r = ledger::sql_de(e, QString::fromLatin1(t)); !r) return r.error();
    return {};
}

// With one end empty nothing moves: a lone mark may sit in either field.
void ordena(marcas_rango& m) {
    if (!m.desde.isEmpty() && !m.hasta.isEmpty() && m.desde > m.hasta) std::swap(m.desde, m.hasta);
}

}  // namespace

// Example: from no marks, clicks on 00003 and 00007 give 00003 to 00007; then 00005 lowers the
// upper end to 00005, and 00001 lowers the start to 00001. A click on an end clears that end.
void marca_rango(marcas_rango& m, const QString& numero) {
    const QString n = numero.trimmed();
    QString& f = m.desde;
    QString& s = m.hasta;
    // Equal ends count as one mark, so a click on that same number clears it completely instead of
    // leaving the other end behind.
    if (!f.isEmpty() && !s.isEmpty() && f == s) s.clear();
    if (f.isEmpty() && s.isEmpty()) {
        f = n;
    } else if (s.isEmpty()) {
        if (n == f) f.clear();
        else s = n;
    } else if (f.isEmpty()) {
        // Reached once the first end has been cleared. Clicking the number still held in hasta
        // makes both ends equal, the case folded at the top on the next click.
        f = n;
    } else if (n == f) {
        f.clear();
    } else if (n == s) {
        s.clear();
    } else if (n < f) {
        f = n;
    } else {
        s = n;
    }
    // A second click below the first lands in hasta: 00005 then 00002 becomes 00002 to 00005 here.
    ordena(m);
}

// Both ends are included. A lone mark matches just its own number, and no marks match nothing.
bool en_rango(const marcas_rango& m, const QString& numero) {
    const QString n = numero.trimmed();
    if (!m.desde.isEmpty() && !m.hasta.isEmpty()) return n >= m.desde && n <= m.hasta;
    const QString& una = m.desde.isEmpty() ? m.hasta : m.desde;
    return !una.isEmpty() && n == una;
}

bool pasa_busqueda(const busqueda_integra& b, const plantilla_integra& p) {
    const QString n = p.numero.trimmed();
    const QString d = b.desde.trimmed(), h = b.hasta.trimmed(), w = b.palabras.trimmed();
    // Each limit is compared with as many final characters as it has itself: desde "12" takes
    // 00012 and also 00112, but drops 00007, whose ending "07" is lower.
    if (!d.isEmpty() && n.right(d.size()) < d) return false;
    if (!h.isEmpty() && n.right(h.size()) > h) return false;
    return w.isEmpty() || core::f_compara(w, p.nombre);
}

core::resultado<std::vector<plantilla_integra>> carga_plantillas(core::entorno& e, const busqueda_integra& b) {
    if (auto h = abre_tablas(e); !h) return h.error();
    auto st = e.datos.db().prepara(QStringLiteral("SELECT recno, numero, nombre, referencia FROM integra ORDER BY numero, recno"));
    if (!st) return st.error();
    std::vector<plantilla_integra> v;
    while (st.valor().paso()) {
        plantilla_integra p{st.valor().entero(0), core::recorta_derecha(st.valor().texto(1)),
                            core::recorta_derecha(st.valor().texto(2)), core::recorta_derecha(st.valor().texto(3))};
        if (pasa_busqueda(b, p)) v.push_back(std::move(p));
    }
    // The loop also ends when a step fails; without this test a broken read would pass for a
    // shorter list.
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

core::resultado<std::vector<renglon_integra>> carga_renglones(core::entorno& e, const QString& numero) {
    if (auto h = abre_tablas(e); !h) return h.error();
    auto st = e.datos.db().prepara(QStringLiteral(
        "SELECT recno, numero, nnorma, referencia, concepto, signo FROM integrar WHERE numero = ?1 ORDER BY recno"));
    if (!st) return st.error();
    // The SQL comparison is exact, so the argument is trimmed and cut to the column's width first.
    st.valor().liga(1, core::recorta_derecha(core::corta(numero.trimmed(), ancho_numero_integra)));
    std::vector<renglon_integra> v;
    while (st.valor().paso()) {
        renglon_integra r;
        r.registro = st.valor().entero(0);
        r.numero = core::recorta_derecha(st.valor().texto(1));
        r.nnorma = core::recorta_derecha(st.valor().texto(2));
        r.referencia = core::recorta_derecha(st.valor().texto(3));
        r.concepto = core::recorta_derecha(st.valor().texto(4));
        r.signo = core::recorta_derecha(st.valor().texto(5));
        v.push_back(std::move(r));
    }
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

core::hecho borra_plantilla(core::entorno& e, std::int64_t registro) {
    if (auto h = abre_tablas(e); !h) return h;
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // Lines go before the template because the subquery reads the number from the template's row;
    // with that row gone it would find no number and delete no lines.
    auto lineas = db.prepara(QStringLiteral("DELETE FROM integrar WHERE numero = (SELECT numero FROM integra WHERE recno = ?1)"));
    if (!lineas) return lineas.error();
    if (auto h = lineas.valor().liga(1, registro).ejecuta(); !h) return h;
    auto fila = db.prepara(QStringLiteral("DELETE FROM integra WHERE recno = ?1"));
    if (!fila) return fila.error();
    // The count of deleted rows is not looked at: a registro that matches nothing still ends in
    // success.
    if (auto h = fila.valor().liga(1, registro).ejecuta(); !h) return h;
    return tx.confirma();
}

core::hecho borra_renglon(core::entorno& e, std::int64_t registro) {
    if (auto h = abre_tablas(e); !h) return h;
    auto st = e.datos.db().prepara(QStringLiteral("DELETE FROM integrar WHERE recno = ?1"));
    if (!st) return st.error();
    return st.valor().liga(1, registro).ejecuta();
}

}  // namespace integration
