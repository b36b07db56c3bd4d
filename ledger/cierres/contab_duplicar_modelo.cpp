/*
 * Copies one entry with INSERT ... SELECT, so its header and lines stay inside the database
 * instead of passing through C++ structures. The column lists come from the open tables, and only
 * a few fields are swapped for bound parameters or constants. abrir() keeps the source header for
 * origen(), revisa() judges a destination, and grabar() repeats that check inside its transaction
 * before inserting. In revisa() a refusal comes back as a filled optional and a database failure
 * as the error of the resultado.
 */
#include "ledger/cierres/contab_duplicar_modelo.h"

#include <QStringList>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/periodo.h"
#include "ledger/sentencias.h"

namespace ledger {

namespace {

// Every column but the record number, so a column added to the template
// is copied too.
core::resultado<QStringList> columnas(core::entorno& e, const QString& tabla) {
    const core::alias_abierto* a = e.datos.alias(tabla);
    if (!a) return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Problema para abrir el archivo..."), tabla);
    auto est = core::estructura(e.datos.db(), a->esquema, a->tabla);
    if (!est) return est.error();
    QStringList c;
    // Names are lowered because lista_copia compares them exactly with lower-case names; a column
    // kept as "Numero" would miss its replacement and copy the old number. Without recno the new
    // row does not carry the source's row key.
    for (const core::campo& f : est.valor())
        if (f.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0) c << f.nombre.toLower();
    return c;
}

// The select list of a copy: the key and the given fields replaced.
QString lista_copia(const QStringList& cols, const std::vector<std::pair<QString, QString>>& cambios) {
    // The result keeps the order of cols, since the same list names the target columns of the
    // INSERT. With cols numero, fecha, nombre and changes numero to ?1 and fecha to ?2, it gives
    // "?1, ?2, nombre".
    QStringList s;
    for (const QString& c : cols) {
        QString v = c;
        for (const auto& [campo, expr] : cambios)
            if (campo == c) v = expr;
        s << v;
    }
    return s.join(QStringLiteral(", "));
}

}  // namespace

core::hecho contab_duplicar_modelo::abrir() {
    auto c = lee_cabecera(e_, registro_);
    if (!c) return c.error();
    origen_ = c.valor();
    return {};
}

core::resultado<QString> contab_duplicar_modelo::numero_para(QDate fecha) { return proximo_numero(e_, fecha); }

core::resultado<std::optional<rechazo>> contab_duplicar_modelo::revisa(const QString& numero, QDate fecha) {
    if (numero.trimmed().isEmpty()) return std::optional(rechazo{QStringLiteral("el número del Asiento no puede estar en blanco...")});
    // A copy is an ordinary entry, even of a closing.
    if (auto r = revisa_numero_ordinario(e_, numero, 0); !r || r.valor()) return r;
    if (!fecha.isValid()) return std::optional(rechazo{QStringLiteral("la Fecha no puede estar en blanco...")});
    // A copy outside the selected open period could land in a closed year.
    if (!core::f_verifica_periodo(e_, fecha))
        return std::optional(rechazo{QStringLiteral("La Fecha debe ser del periodo actual...")});
    // The key is number and date together; any record other than 0 means an entry already holds
    // it.
    auto otro = asiento_con_clave(e_, numero, fecha);
    if (!otro) return otro.error();
    if (otro.valor() != 0) return std::optional(rechazo{QStringLiteral("Comprobante ya existe...")});
    return std::optional<rechazo>();
}

core::hecho contab_duplicar_modelo::grabar(const QString& numero, QDate fecha, const QString& nombre,
                                           const QString& referencia) {
    if (auto h = abre_tablas(e_, {"libro", "libror"}); !h) return h;
    // The key checked is the key stored.
    const QString n = numero_asiento(numero);
    core::transaccion tx(e_.datos.db());
    if (!tx.valida()) return *tx.falla();
    // Read again rather than taken from origen_, because the lines are found below by the header's
    // number and date, and these may have changed since the window opened.
    auto fuente = lee_cabecera(e_, registro_);
    if (!fuente) return fuente.error();
    auto r = revisa(n, fecha);
    if (!r) return r.error();
    if (r.valor()) return negado(*r.valor(), QStringLiteral("libro"));
    auto cl = columnas(e_, QStringLiteral("libro"));
    if (!cl) return cl.error();
    auto cr = columnas(e_, QStringLiteral("libror"));
    if (!cr) return cr.error();
    // Besides the four values from the window, the closing mark goes to 0 and the three texts tied
    // to a closing are emptied, so a copied closing becomes an ordinary entry.
    const QString cabeza = lista_copia(cl.valor(), {{QStringLiteral("numero"), QStringLiteral("?1")},
                                                    {QStringLiteral("fecha"), QStringLiteral("?2")},
                                                    {QStringLiteral("nombre"), QStringLiteral("?3")},
                                                    {QStringLiteral("referencia"), QStringLiteral("?4")},
                                                    {QStringLiteral("cierre"), QStringLiteral("0")},
                                                    {QStringLiteral("ingresos"), QStringLiteral("''")},
                                                    {QStringLiteral("egresos"), QStringLiteral("''")},
                                                    {QStringLiteral("resultado"), QStringLiteral("''")}});
    if (auto h = ejecuta_sql(e_,
                             QStringLiteral("INSERT INTO libro (%1) SELECT %2 FROM libro WHERE recno = ?5")
                                 .arg(cl.valor().join(QStringLiteral(", ")), cabeza),
                             {n, fecha, core::corta(core::a_mayusculas(nombre), 50),
                              core::corta(core::a_mayusculas(referencia), 12), fila_id(registro_)});
        !h)
        return h;
    const QString renglones = lista_copia(cr.valor(), {{QStringLiteral("numero"), QStringLiteral("?1")},
                                                       {QStringLiteral("fecha"), QStringLiteral("?2")},
                                                       {QStringLiteral("cierre"), QStringLiteral("0")}});
    // Lines carry no reference to the header's recno here; they are matched by the source's number
    // and date. revisa() has refused any key in use, so the new key differs from the source's and
    // the SELECT cannot pick up its own copies. ORDER BY recno inserts the lines in their original
    // sequence.
    if (auto h = ejecuta_sql(e_,
                             QStringLiteral("INSERT INTO libror (%1) SELECT %2 FROM libror "
                                            "WHERE numero = ?3 AND fecha = ?4 ORDER BY recno")
                                 .arg(cr.valor().join(QStringLiteral(", ")), renglones),
                             {n, fecha, fuente.valor().numero, fuente.valor().fecha});
        !h)
        return h;
    return tx.confirma();
}

}  // namespace ledger
