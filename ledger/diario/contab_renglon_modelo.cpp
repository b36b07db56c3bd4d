/*
 * Resolves which entry and line a card works on, loads that line, answers the card's lookups and
 * writes the result back as an insert or an update. A tag string is first turned into an
 * entrada_renglon by reading the current rows of the caller's open work tables. abrir then settles
 * the mode, the book letter, the line and the list of types in that order, because each later step
 * reads an earlier one. grabar uses the mode and row abrir left behind. Failures to open or save
 * come back as error values, while the display lookups fall back to a default.
 */
#include "ledger/diario/contab_renglon_modelo.h"

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/saldos.h"
#include "ledger/plan_cuentas.h"
#include "ledger/rechazo.h"

namespace ledger {

using core::hacer_fallo;

namespace {

// The current row of an open work table, by its alias.
core::resultado<core::sentencia> fila_de(core::entorno& e, const QString& alias, const QString& campos) {
    // A recno of 0 counts as no current row and gets the same refusal as an alias that is not
    // open.
    const core::alias_abierto* a = e.datos.alias(alias);
    if (!a || a->recno == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Seleccione un Asiento para agregar información..."),
                           alias);
    // An SQL parameter cannot stand for a column or table name, so those go into the text and the
    // row number alone is bound.
    auto st = e.datos.db().prepara(QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(campos, e.datos.nombre_sql(alias)));
    if (!st) return st.error();
    st.valor().liga(1, a->recno);
    // A step without a row can be an empty result or a database error; the error, if there is one,
    // is passed on first.
    if (!st.valor().paso()) {
        if (const auto* f = st.valor().falla()) return *f;
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Seleccione un Asiento para agregar información..."),
                           alias);
    }
    // The statement goes back already standing on its row, so callers read its columns without
    // stepping again.
    return std::move(st).valor();
}

const QString sin_registro = QStringLiteral("Sin Registro");

}  // namespace

const QStringList& clases_iva() {
    static const QStringList c{QStringLiteral("0=Exento"), QStringLiteral("A=Ordinario"), QStringLiteral("B=Reducido"),
                               QStringLiteral("C=Al Lujo"), QStringLiteral("D=Percibido")};
    return c;
}

QString letra_iva(const QString& item) {
    const QString l = item.left(1);
    return l == QLatin1String("0") ? QString() : l;
}

// A blank letter is looked up as "0" and gives 0, "B" gives 2, and a letter outside the list gives
// -1.
int indice_iva(const QString& letra) {
    const QString l = letra.trimmed().isEmpty() ? QStringLiteral("0") : letra.trimmed();
    for (int i = 0; i < clases_iva().size(); ++i)
        if (clases_iva()[i].left(1) == l) return i;
    return -1;
}

contab_renglon_modelo::contab_renglon_modelo(core::entorno& e) : e_(e) {}

namespace {

// What the tag string says by itself: the mode and the difference.
entrada_renglon modo_de(const QStringList& partes, const QString& argumento) {
    // Any string without NUEVO means an edit. "NUEVO,t_lib,t_libr,-150.00" splits into four parts
    // and the last one becomes -15000 cents; a missing or unreadable amount leaves 0.
    entrada_renglon k;
    k.nuevo = argumento.contains(QStringLiteral("NUEVO"));
    if (partes.size() > 3)
        if (auto d = lee_centimos(partes[3])) k.diferencia = *d;
    return k;
}

}  // namespace

core::resultado<entrada_renglon> entrada_de_argumento(core::entorno& e, const QString& argumento) {
    const QStringList partes = argumento.split(QLatin1Char(','));
    entrada_renglon k = modo_de(partes, argumento);
    // This test must come before partes[1] and partes[2] are read, as those positions may not
    // exist.
    if (partes.size() < 3)
        return hacer_fallo(core::clase_fallo::interno, QStringLiteral("Seleccione un Asiento para agregar información..."));
    auto cab = fila_de(e, partes[1].trimmed(), QStringLiteral("numero, fecha, compras, ventas, actual"));
    if (!cab) return cab.error();
    const core::sentencia& c = cab.valor();
    k.numero = core::recorta_derecha(c.texto(0));
    k.fecha = core::desde_iso(c.texto(1));
    k.compras = c.logico(2);
    k.ventas = c.logico(3);
    k.actual = c.logico(4);
    // A new line needs no current row in the lines table, so an entry that has no lines yet can
    // still receive its first one.
    if (!k.nuevo) {
        auto det = fila_de(e, partes[2].trimmed(), QStringLiteral("registro"));
        if (!det) return det.error();
        k.renglon = det.valor().entero(0);
    }
    return k;
}

core::hecho contab_renglon_modelo::abrir(const QString& argumento) {
    auto k = entrada_de_argumento(e_, argumento);
    if (!k) {
        // Without its entry the card still shows in the mode it was opened in.
        const entrada_renglon m = modo_de(argumento.split(QLatin1Char(',')), argumento);
        nuevo_ = m.nuevo;
        saldo_ = -m.diferencia;
        return k.error();
    }
    return abrir(k.valor());
}

core::hecho contab_renglon_modelo::abrir(const entrada_renglon& k) {
    nuevo_ = k.nuevo;
    // The balancing amount is the difference with its sign turned: -15000 cents gives 15000.
    saldo_ = -k.diferencia;
    const bool compras = k.compras;
    // Purchases win when both flags are set, so the book is "C" and a new line is marked as a
    // purchase and not also as a sale.
    const bool ventas = k.ventas && !compras;
    ellibro_ = compras ? QStringLiteral("C") : ventas ? QStringLiteral("V") : QStringLiteral("N");
    if (nuevo_) {
        // Starting from an empty line keeps values of a line opened earlier out of the new one.
        l = linea{};
        l.numero = k.numero;
        l.fecha = k.fecha;
        l.compra = compras;
        l.venta = ventas;
        l.actual = k.actual;
        l.iva_fis = QStringLiteral("A");
        registro_ = 0;
    } else {
        registro_ = k.renglon;
        auto r = lee_linea(e_, registro_);
        if (!r) return r.error();
        l = r.valor();
    }
    tipos_.clear();
    if (auto t = sql_de(e_, QStringLiteral("xtipos")); !t) return t.error();
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT tipo FROM xtipos WHERE modo = ?1 ORDER BY tipo"));
    if (!st) return st.error();
    st.valor().liga(1, ellibro_);
    while (st.valor().paso()) tipos_ << core::recorta_derecha(st.valor().texto(0));
    if (const auto* f = st.valor().falla()) return *f;
    // The placeholder gives the line type "0", which is not the "1" muestra_factura asks for, so
    // the invoice box stays hidden.
    if (tipos_.isEmpty()) tipos_ << QStringLiteral("0. NO DISPONIBLE");
    pon_tipo(indice_tipo());
    return {};
}

std::optional<QString> contab_renglon_modelo::cuenta(const QString& codigo) const {
    return nombre_cuenta_detalle(e_, codigo);
}

std::vector<vinculo_linea> contab_renglon_modelo::vinculos(const QString& codigo) const {
    // The first row is there on every return path, so a failed lookup looks the same as an account
    // without links.
    std::vector<vinculo_linea> v{{QString(), QStringLiteral("Seleccione una cuenta de presupuesto")}};
    if (codigo.trimmed().isEmpty() || !sql_de(e_, QStringLiteral("conta_presu"))) return v;
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT presupu, nombre FROM conta_presu WHERE codigo = ?1 ORDER BY recno"));
    if (!st) return v;
    st.valor().liga(1, codigo.trimmed());
    while (st.valor().paso())
        v.push_back({core::recorta_derecha(st.valor().texto(0)), core::recorta_derecha(st.valor().texto(1))});
    return v;
}

int contab_renglon_modelo::indice_tipo() const {
    if (nuevo_) return 0;
    for (int i = 0; i < tipos_.size(); ++i)
        if (!l.tipo.isEmpty() && tipos_[i].startsWith(l.tipo.left(1))) return i;
    return 0;
}

void contab_renglon_modelo::pon_tipo(int indice) {
    // An index outside the list, such as the -1 of a combo box without a choice, leaves the type
    // as it was.
    if (indice >= 0 && indice < tipos_.size()) l.tipo = tipos_[indice].left(1);
}

bool contab_renglon_modelo::muestra_factura() const {
    return ellibro_ != QLatin1String("N") && l.tipo == QLatin1String("1");
}

void contab_renglon_modelo::al_mostrar_factura() {
    // An edited line keeps its saved voucher number, and when no number can be proposed the field
    // is left alone.
    if (!nuevo_ || ellibro_ != QLatin1String("C") || !muestra_factura()) return;
    if (auto p = propone_comprobante(e_)) l.com_fis = p.valor();
}

void contab_renglon_modelo::busca_rif() {
    const QString rif = l.rif_fis.trimmed();
    if (rif.isEmpty()) return;
    // The placeholders go in before the search, so each early return below leaves them showing; a
    // blank RIF returned above without touching either field.
    l.raz_fis = sin_registro;
    l.dir_fis = sin_registro;
    if (!sql_de(e_, QStringLiteral("listin"))) return;
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT nombre, direccion FROM listin WHERE rif = ?1 LIMIT 1"));
    if (!st) return;
    st.valor().liga(1, rif);
    if (!st.valor().paso()) return;
    l.raz_fis = core::recorta_derecha(st.valor().texto(0));
    l.dir_fis = core::recorta_derecha(st.valor().texto(1));
}

core::resultado<int> contab_renglon_modelo::grabar() {
    // The account is checked again at the moment of writing, whatever the card allowed, and a
    // refusal writes nothing.
    if (!cuenta(l.codigo)) return negado(rechazo{QStringLiteral("Código de Cuenta No válido...")});
    if (nuevo_) {
        auto r = inserta_linea(e_, l);
        if (!r) return r.error();
        // Keeping the new row number and leaving the new mode makes a second save update this row
        // instead of inserting it twice.
        registro_ = r.valor();
        nuevo_ = false;
        return 1;
    }
    if (auto h = actualiza_linea(e_, registro_, l); !h) return h.error();
    return 2;
}

}  // namespace ledger
