/*
 * Loads one row from each settings table into memory, answers reads from that copy and sends a
 * changed field back as a single-column UPDATE. abre fills hojas_ through lee, and campo, valor
 * and escribe see only what it holds, so abre has to come first. The counter update reads another
 * table but stores its result through escribe like a field edit. cierra comes last, when the
 * program takes up the stored settings. The free functions at the end turn setting texts and
 * numbers into the form a control or a field needs.
 */
#include "admin/para_fiscal_modelo.h"

#include <QLoggingCategory>

#include "core/ajustes.h"
#include "core/datos/entorno.h"

Q_LOGGING_CATEGORY(lc_para_fiscal, "tarvo.para_fiscal")

namespace admin {

namespace {

const QString xcontrol = QStringLiteral("xcontrol");
const QString contador = QStringLiteral("contador");
// The one-row settings tables, whose row comes with the template.
const QString de_una_fila[] = {QStringLiteral("xsistema"), QStringLiteral("ximpresora"), QStringLiteral("zestacion"),
                               contador};

// Load failures go to the log only; the table stays out of hojas_, and abierta then answers false
// for it.
void anota(const QString& que, const core::fallo& f) {
    qCWarning(lc_para_fiscal).noquote() << que << f.mensaje << f.lugar << f.detalle;
}

}  // namespace

para_fiscal_modelo::para_fiscal_modelo(core::entorno& e) : e_(e) {}

void para_fiscal_modelo::abre() {
    core::almacen& d = e_.datos;
    hojas_.clear();
    if (d.abrir(xcontrol)) {
        const auto n = static_cast<std::int64_t>(e_.g.jnum_emp);
        // The company number is also the recno of its row, so the alias stands on the row that lee
        // copies. With a number of 0, lee falls back to the first row.
        if (auto* a = d.alias(xcontrol)) a->recno = n;
        lee(xcontrol, n);
    }
    for (const QString& t : de_una_fila) {
        if (!d.abrir(t)) continue;
        // Has to run before lee, which returns false on an empty table and would leave it unbound.
        // A failure here skips this table and the rest still load.
        if (auto h = d.reponer_fila(t); !h) {
            anota(t, h.error());
            continue;
        }
        lee(t, 0);
    }
}

// The row into hojas_: the first one, or recno's.
bool para_fiscal_modelo::lee(const QString& tabla, std::int64_t recno) {
    core::almacen& d = e_.datos;
    const core::alias_abierto* a = d.alias(tabla);
    if (!a) return false;
    // Filled locally and moved into hojas_ at the very end, so an early return leaves no half-read
    // entry behind.
    hoja h;
    h.sql = d.nombre_sql(tabla);
    auto campos = core::estructura(d.db(), a->esquema, a->tabla);
    if (!campos) {
        anota(tabla, campos.error());
        return false;
    }
    h.campos = std::move(campos.valor());
    // Only the first form has a ?1, so the binding below depends on the same test.
    auto st = d.db().prepara(recno > 0 ? QStringLiteral("SELECT * FROM %1 WHERE recno = ?1").arg(h.sql)
                                       : QStringLiteral("SELECT * FROM %1 ORDER BY recno LIMIT 1").arg(h.sql));
    if (!st) {
        anota(tabla, st.error());
        return false;
    }
    if (recno > 0) st.valor().liga(1, recno);
    if (!st.valor().paso()) return false;
    h.fila = core::fila_actual(st.valor());
    // Kept because the UPDATE in escribe finds the row by this number.
    if (auto it = h.fila.find(QStringLiteral("recno")); it != h.fila.end())
        h.recno = static_cast<std::int64_t>(it->second.numero());
    hojas_[tabla] = std::move(h);
    return true;
}

bool para_fiscal_modelo::abierta(const QString& tabla) const { return hojas_.count(tabla) > 0; }

const core::campo* para_fiscal_modelo::campo(const QString& tabla, const QString& nombre) const {
    auto it = hojas_.find(tabla);
    if (it == hojas_.end()) return nullptr;
    for (const core::campo& c : it->second.campos)
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

core::valor para_fiscal_modelo::valor(const QString& tabla, const QString& nombre) const {
    auto it = hojas_.find(tabla);
    const core::campo* c = campo(tabla, nombre);
    if (!c) return {};
    // A non-null c means that it is valid too, since campo searched the same map. Row keys are
    // looked up in lower case, whatever the declared spelling.
    auto v = it->second.fila.find(c->nombre.toLower());
    return v == it->second.fila.end() ? core::valor() : core::valor_de_campo(*c, v->second);
}

core::hecho para_fiscal_modelo::escribe(const QString& tabla, const QString& nombre, const core::valor& v) {
    auto it = hojas_.find(tabla);
    const core::campo* c = campo(tabla, nombre);
    if (!c)
        return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Verifique la configuración de su Sistema"),
                                 tabla + QLatin1Char('.') + nombre);
    hoja& h = it->second;
    // Both sides of the comparison pass through the field's own conversion, so a value that
    // differs only in form causes no UPDATE.
    const core::valor nuevo = core::valor_para_campo(*c, v);
    const QString clave = c->nombre.toLower();
    if (auto viejo = h.fila.find(clave); viejo != h.fila.end() && core::valor_para_campo(*c, viejo->second) == nuevo)
        return {};
    // SQL cannot bind table or column names, so they go into the text, the column as declared and
    // passed through ident; the value and the recno are bound.
    auto st = e_.datos.db().prepara(
        QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE recno = ?2").arg(h.sql, core::ident(c->nombre)));
    if (!st) return st.error();
    st.valor().liga_valor(1, nuevo).liga(2, h.recno);
    if (auto r = st.valor().ejecuta(); !r) return r;
    // Changed only after the UPDATE succeeds, so after a refusal valor still returns what the
    // table holds.
    h.fila[clave] = nuevo;
    return {};
}

core::hecho para_fiscal_modelo::actualiza_contadores() {
    core::almacen& d = e_.datos;
    const QString libror = QStringLiteral("libror");
    if (!d.abrir(libror))
        return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Verifique la información"), libror);
    core::hecho h;
    // An aggregate without GROUP BY gives a row even when nothing matches, so the count, not the
    // presence of a row, tells whether there are lines.
    auto st = d.db().prepara(
        QStringLiteral("SELECT count(*), max(com_fis) FROM %1 WHERE actual <> 0 AND compra <> 0").arg(d.nombre_sql(libror)));
    if (!st) {
        h = st.error();
    } else if (st.valor().paso() && st.valor().entero(0) > 0) {
        QString ultimo = st.valor().texto(1).trimmed();
        // Lines exist but none carries a number: max is null or blank, and the counter gets ten
        // zeros.
        if (ultimo.isEmpty()) ultimo = QStringLiteral("0000000000");
        h = escribe(contador, QStringLiteral("com_ret"), ultimo);
    } else if (const core::fallo* f = st.valor().falla()) {
        h = *f;
    }
    // Errors wait in h instead of returning early, so libror is closed on every path once opened.
    d.f_cerrar(libror);
    return h;
}

void para_fiscal_modelo::cierra() {
    // Without its installation the program cannot go on: it ends as after
    // a settings change that needs a restart.
    if (!core::var_sistema(e_)) e_.g.swsalida = true;
    if (core::recargar_impresora(e_)) e_.g.swsalida = true;
}

QString formula_precio_estandar() {
    return QStringLiteral("xcosto*f_cambio(xfecha,xmoneda,xcambio)*(1+(xfactor/100))*(1+(xiva/100))");
}

QString archivo_salida_fiscal(const QString& carpeta, double colai) {
    return carpeta + (colai == 2 ? QStringLiteral("*.txt") : QStringLiteral("factura.txt"));
}

int item_de_numero(const QString& guardado, int items) {
    bool ok = false;
    const int n = guardado.trimmed().toInt(&ok);
    // With 5 items, " 3 " gives 2, while "6", "0", "abc" and an empty text give 0.
    return ok && n >= 1 && n <= items ? n - 1 : 0;
}

bool carpeta_servidor_valida(const core::almacen& d, const QString& texto) {
    const QString t = texto.trimmed();
    // "srv/datos" fails here; "srv/datos/" and an empty text go on to the installation check.
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('/')) && !t.endsWith(QLatin1Char('\\'))) return false;
    return d.contiene_sistema(t);
}

QString texto_fuente(const QString& nombre, double tamano, bool negrita, bool cursiva) {
    QString estilo = negrita ? QStringLiteral("B") : QString();
    if (cursiva) estilo += QLatin1Char('I');
    if (estilo.isEmpty()) estilo = QStringLiteral("N");
    // QString::number writes a decimal point in any locale, so the size never adds a comma: 10.5
    // in bold italic Arial gives "Arial,10.5,BI".
    return nombre + QLatin1Char(',') + QString::number(tamano) + QLatin1Char(',') + estilo;
}

}  // namespace admin
