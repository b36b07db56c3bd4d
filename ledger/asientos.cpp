/*
 * Keeps journal headers in libro, their lines in libror and the voucher counter in contador in
 * step, over SQLite. A line holds no row id of its header: the two are joined by the pair numero
 * and fecha, so a change of that pair has to reach both tables. Amounts are cents in memory and
 * pass through a_monto and a_centimos on their way to and from the columns. The writing functions
 * open a transaction, read inside it what they depend on, write, and end with confirma; line
 * writes go through recalcula_totales before that last step.
 */
#include "ledger/asientos.h"

#include <sqlite3.h>

#include <QHash>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/base/texto.h"
#include "core/base/valor.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/varios/codigos.h"
#include "ledger/plan_cuentas.h"
#include "ledger/sentencias.h"

namespace ledger {

using core::hacer_fallo;

namespace {

const QString ya_existe = QStringLiteral("Comprobante ya existe...");

// Field name and value of every column a line stores, in one order.
std::vector<std::pair<const char*, core::valor>> campos_linea(const linea& l) {
    // inserta_linea and actualiza_linea both build their SQL from this list, so a column added
    // here reaches both statements. The columns numero, fecha, compra, venta, actual and cierre
    // are absent, which is what keeps a line edit from changing them.
    return {
        {"codigo", core::corta(l.codigo.trimmed(), 20)},
        {"referencia", core::corta(l.referencia, 12)},
        {"concepto", core::corta(l.concepto, 100)},
        {"monto", a_monto(l.monto)},
        {"presupu", core::corta(l.presupu.trimmed(), 20)},
        {"tipo", l.tipo.left(1)},
        {"contribuye", l.contribuye},
        {"fec_fis", l.fec_fis},
        {"rif_fis", core::corta(l.rif_fis, 12)},
        {"raz_fis", core::corta(l.raz_fis, 100)},
        {"dir_fis", core::corta(l.dir_fis, 100)},
        {"maq_fis", core::corta(l.maq_fis, 10)},
        {"con_fis", core::corta(l.con_fis, 10)},
        {"fac_fis", core::corta(l.fac_fis, 20)},
        // Only the invoice line carries a voucher.
        {"com_fis", l.tipo.startsWith(QLatin1Char('1')) ? numero_comprobante(l.com_fis) : QString()},
        {"ndeb_fis", core::corta(l.ndeb_fis, 10)},
        {"ncre_fis", core::corta(l.ncre_fis, 10)},
        {"afe_fis", core::corta(l.afe_fis, 10)},
        {"por_fis", a_monto(l.por_fis)},
        {"iva_fis", l.iva_fis.left(1)},
        {"zet_fis", core::corta(l.zet_fis, 10)},
        {"fec_ret", l.fec_ret},
    };
}

core::hecho verifica_linea(const linea& l) {
    return core::verifica_importe(l.monto, QStringLiteral("el renglón de la cuenta %1").arg(l.codigo.trimmed()));
}

core::hecho verifica_totales(const totales& t, const QString& numero) {
    const QString que = QStringLiteral("los totales del asiento %1").arg(numero.trimmed());
    if (auto h = core::verifica_importe(t.debitos, que); !h) return h;
    return core::verifica_importe(t.creditos, que);
}

// The counter only ever rises, compared in the voucher's one width.
core::hecho sube_contador(core::entorno& e, const QString& com_fis) {
    // The caller passes the number already in the form numero_comprobante gives. It is empty for a
    // line without a voucher, and the counter then stays as it is.
    if (com_fis.isEmpty()) return {};
    auto st = consulta(e, QStringLiteral("SELECT recno, com_ret FROM contador ORDER BY recno LIMIT 1"), {});
    if (!st) return st.error();
    if (!st.valor().paso()) {
        if (const auto* f = st.valor().falla()) return *f;
        // A contador without rows is no failure: the line is still stored, and no counter row is
        // created for it.
        return {};
    }
    const std::int64_t fila = st.valor().entero(0);
    // Numbers made of digits have ten characters on both sides, so text order is numeric order: a
    // stored "99" is read as "0000000099" and sorts below "0000000100", while a bare "99" would
    // sort above "100". An equal or lower number changes nothing.
    if (com_fis <= numero_comprobante(st.valor().texto(1))) return {};
    return ejecuta_sql(e, QStringLiteral("UPDATE contador SET com_ret = ?1 WHERE recno = ?2"),
                       {com_fis, fila_id(fila)});
}

}  // namespace

QString numero_asiento(const QString& tecleado) { return core::corta(tecleado.trimmed(), ancho_numero); }

QString numero_pantalla(const QString& numero) { return core::ajusta(numero_asiento(numero), ancho_numero); }

namespace {

// Digits alone right-aligned with zeros to ancho; other text trimmed and cut.
QString con_ceros(const QString& tecleado, int ancho) {
    const QString t = tecleado.trimmed();
    // Blank text must not count as digits, or an empty number would turn into a row of zeros. Text
    // longer than ancho is not padded either; it goes to the cut at the end.
    bool digitos = !t.isEmpty() && t.size() <= ancho;
    // isDigit also accepts the digits of other scripts, so the code point test narrows it to 0 to
    // 9, the same set the GLOB pattern in sql_clave_numero knows.
    for (QChar c : t) digitos = digitos && c.isDigit() && c.unicode() < 128;
    if (digitos) return t.rightJustified(ancho, QLatin1Char('0'));
    return core::corta(t, ancho);
}

}  // namespace

QString clave_numero(const QString& numero) { return con_ceros(numero, ancho_numero); }

QString sql_clave_numero(const QString& columna) {
    const QString t = QStringLiteral("trim(%1)").arg(columna);
    // GLOB '*[^0-9]*' matches a text with at least one character that is no digit, so its negation
    // means digits alone; the test against '' is needed because an empty text would pass too. For
    // "42" the joined text is "000000000042", and its last ten characters give "0000000042". The
    // single arg call fills every %1.
    return QStringLiteral(
               "(CASE WHEN %1 <> '' AND %1 NOT GLOB '*[^0-9]*' THEN substr('0000000000' || %1, -10) ELSE %1 END)")
        .arg(t);
}

bool es_numero_cierre(const QString& numero) {
    return numero.trimmed().startsWith(QStringLiteral("CIE-"), Qt::CaseInsensitive);
}

QString sql_marcas_cierre() {
    // The outer parentheses let a caller join this with AND, as revisa_numero_ordinario does;
    // without them the OR would escape the test on recno. coalesce turns NULL into 0 or an empty
    // text, so a header that never had these columns filled gives false, not NULL.
    return QStringLiteral(
        "(coalesce(cierre, 0) <> 0 OR (trim(coalesce(resultado, '')) <> '' AND trim(coalesce(ingresos, '')) <> '' "
        "AND trim(coalesce(egresos, '')) <> ''))");
}

core::resultado<std::optional<rechazo>> revisa_numero_ordinario(core::entorno& e, const QString& numero,
                                                                  std::int64_t registro) {
    if (!es_numero_cierre(numero)) return std::optional<rechazo>();
    const rechazo reservado{QStringLiteral("Número reservado para el Asiento de Cierre, indique otro...")};
    // A new entry or a copy has no stored marks that could justify the number, so it is refused
    // without a query.
    if (registro == 0) return std::optional(reservado);
    if (auto h = abre_tablas(e, {"libro"}); !h) return h.error();
    auto st = consulta(e, QStringLiteral("SELECT 1 FROM libro WHERE recno = ?1 AND %1").arg(sql_marcas_cierre()),
                       {fila_id(registro)});
    if (!st) return st.error();
    // paso() is false both when there is no row and when the step failed. falla() therefore has to
    // be asked before propio may be read as "no marks"; the other queries here follow the same
    // pattern.
    const bool propio = st.valor().paso();
    if (const auto* f = st.valor().falla()) return *f;
    if (propio) return std::optional<rechazo>();
    return std::optional(reservado);
}

core::resultado<QString> proximo_numero(core::entorno& e, QDate fecha) {
    if (auto h = abre_tablas(e, {"libro"}); !h) return h.error();
    // Highest first; the successor of a number may exist already when the
    // carry wraps, or take the closing form ("CID-9999"), so the walk goes on.
    auto st = consulta(e,
                       QStringLiteral("SELECT numero FROM libro WHERE fecha = ?1 AND numero NOT LIKE 'CIE-%' "
                                      "ORDER BY numero DESC"),
                       {fecha});
    if (!st) return st.error();
    std::vector<QString> usados;
    while (st.valor().paso()) usados.push_back(texto_campo(st.valor(), 0));
    if (const auto* f = st.valor().falla()) return *f;
    if (usados.empty()) return QStringLiteral("0000000001");
    // Each number is padded to its full ten characters before core::proximo and trimmed again
    // after. With "0000000007" and "0000000003" on the date, the first candidate is "0000000008",
    // and it is returned if no header of that date has it. Only when a candidate is taken or has
    // the closing form does the walk go down to the next lower number.
    for (const QString& n : usados) {
        const QString s = numero_asiento(core::proximo(numero_pantalla(n)));
        if (es_numero_cierre(s)) continue;
        auto otro = asiento_con_clave(e, s, fecha);
        if (!otro) return otro.error();
        if (otro.valor() == 0) return s;
    }
    return QStringLiteral("0000000001");
}

core::resultado<std::int64_t> asiento_con_clave(core::entorno& e, const QString& numero, QDate fecha,
                                                std::int64_t excepto) {
    if (auto h = abre_tablas(e, {"libro"}); !h) return h.error();
    // The number is normalised here, so callers may pass it as typed. excepto leaves out the
    // header being edited, which would otherwise collide with itself when it is saved under an
    // unchanged key.
    auto st =
        consulta(e, QStringLiteral("SELECT recno FROM libro WHERE numero = ?1 AND fecha = ?2 AND recno <> ?3 LIMIT 1"),
                 {numero_asiento(numero), fecha, fila_id(excepto)});
    if (!st) return st.error();
    if (st.valor().paso()) return st.valor().entero(0);
    if (const auto* f = st.valor().falla()) return *f;
    return std::int64_t{0};
}

core::resultado<cabecera> lee_cabecera(core::entorno& e, std::int64_t registro) {
    if (auto h = abre_tablas(e, {"libro"}); !h) return h.error();
    auto st = consulta(e,
                       QStringLiteral("SELECT numero, fecha, nombre, referencia, actual, compras, ventas "
                                      "FROM libro WHERE recno = ?1"),
                       {fila_id(registro)});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    if (!s.paso()) {
        if (const auto* f = s.falla()) return *f;
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El asiento ya no existe..."),
                           QStringLiteral("libro"));
    }
    // The values fill cabecera by position. The order of the SELECT list, the column indexes and
    // the members of the struct must change together, or a text or flag lands in the wrong member.
    return cabecera{
        texto_campo(s, 0), core::desde_iso(s.texto(1)), texto_campo(s, 2), texto_campo(s, 3), s.logico(4), s.logico(5),
        s.logico(6)};
}

core::resultado<std::int64_t> inserta_cabecera(core::entorno& e, const cabecera& c) {
    if (auto h = abre_tablas(e, {"libro"}); !h) return h.error();
    const QString n = numero_asiento(c.numero);
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    // The check runs inside the transaction that also inserts. Done before it, another station
    // could store the same number and date between the check and the insert.
    auto otro = asiento_con_clave(e, n, c.fecha);
    if (!otro) return otro.error();
    if (otro.valor() != 0) return negado(rechazo{ya_existe}, QStringLiteral("libro"));
    if (auto h =
            ejecuta_sql(e,
                        QStringLiteral("INSERT INTO libro (numero, fecha, nombre, actual, referencia, compras, ventas) "
                                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                        {n, c.fecha, core::corta(c.nombre, 50), c.actual, core::corta(c.referencia, 12), c.compras,
                         c.ventas && !c.compras});
        !h)
        return h.error();
    // The row id is read directly after the insert, before another statement can run on this
    // connection.
    const std::int64_t nuevo = e.datos.db().ultimo_id();
    if (auto h = tx.confirma(); !h) return h.error();
    return nuevo;
}

core::hecho actualiza_cabecera(core::entorno& e, std::int64_t registro, const cabecera& c) {
    if (auto h = abre_tablas(e, {"libro", "libror"}); !h) return h.error();
    const QString n = numero_asiento(c.numero);
    const bool ventas = c.ventas && !c.compras;
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    // The stored key, read inside the transaction: the lines follow it.
    auto antes = lee_cabecera(e, registro);
    if (!antes) return antes.error();
    // The header's own row is left out of the search, so saving with the same number and date
    // passes, while a key held by another header is refused before anything is written.
    auto otro = asiento_con_clave(e, n, c.fecha, registro);
    if (!otro) return otro.error();
    if (otro.valor() != 0) return negado(rechazo{ya_existe}, QStringLiteral("libro"));
    // The lines are found by the old key, ?6 and ?7, and receive the new one. If an entry moves
    // from "0000000004" to "0000000009", each line stored under the first on the old date moves
    // along. With the new key in the WHERE clause they would be missed and stay behind without a
    // header.
    if (auto h = ejecuta_sql(
            e,
            QStringLiteral("UPDATE libror SET numero = ?1, fecha = ?2, actual = ?3, compra = ?4, venta = ?5 "
                           "WHERE numero = ?6 AND fecha = ?7"),
            {n, c.fecha, c.actual, c.compras, ventas, antes.valor().numero, antes.valor().fecha});
        !h)
        return h;
    // debitos and creditos are not in this list: the edit changes no line amount, so the stored
    // sums still hold.
    if (auto h = ejecuta_sql(
            e,
            QStringLiteral("UPDATE libro SET numero = ?1, fecha = ?2, nombre = ?3, actual = ?4, referencia = ?5, "
                           "compras = ?6, ventas = ?7 WHERE recno = ?8"),
            {n, c.fecha, core::corta(c.nombre, 50), c.actual, core::corta(c.referencia, 12), c.compras, ventas,
             fila_id(registro)});
        !h)
        return h;
    return tx.confirma();
}

core::hecho borra_asiento(core::entorno& e, std::int64_t registro) {
    if (auto h = abre_tablas(e, {"libro", "libror"}); !h) return h.error();
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    // Lines are deleted by number and date, which only the header row can supply, so it is read
    // before it goes. If it is already gone, lee_cabecera fails and nothing is deleted.
    auto c = lee_cabecera(e, registro);
    if (!c) return c.error();
    if (auto h = ejecuta_sql(e, QStringLiteral("DELETE FROM libror WHERE numero = ?1 AND fecha = ?2"),
                             {c.valor().numero, c.valor().fecha});
        !h)
        return h;
    if (auto h = ejecuta_sql(e, QStringLiteral("DELETE FROM libro WHERE recno = ?1"), {fila_id(registro)}); !h)
        return h;
    return tx.confirma();
}

core::resultado<linea> lee_linea(core::entorno& e, std::int64_t registro) {
    if (auto h = abre_tablas(e, {"libror"}); !h) return h.error();
    auto st = consulta(e,
                       QStringLiteral("SELECT numero, fecha, codigo, referencia, concepto, monto, tipo, compra, venta, "
                                      "actual, cierre, presupu, fec_fis, rif_fis, raz_fis, dir_fis, maq_fis, con_fis, "
                                      "fac_fis, com_fis, ndeb_fis, ncre_fis, afe_fis, por_fis, iva_fis, contribuye, "
                                      "zet_fis, fec_ret FROM libror WHERE recno = ?1"),
                       {fila_id(registro)});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    if (!s.paso()) {
        if (const auto* f = s.falla()) return *f;
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El renglón ya no existe..."),
                           QStringLiteral("libror"));
    }
    // The indexes below follow the SELECT list, 0 to 27. A column added in the middle shifts all
    // later ones, so a new one is easiest to add at the end. Columns 5 and 23 hold amounts and are
    // turned into cents.
    linea l;
    l.numero = texto_campo(s, 0);
    l.fecha = core::desde_iso(s.texto(1));
    l.codigo = texto_campo(s, 2);
    l.referencia = texto_campo(s, 3);
    l.concepto = texto_campo(s, 4);
    l.monto = a_centimos(s.numero(5));
    l.tipo = texto_campo(s, 6);
    l.compra = s.logico(7);
    l.venta = s.logico(8);
    l.actual = s.logico(9);
    l.cierre = s.logico(10);
    l.presupu = texto_campo(s, 11);
    l.fec_fis = core::desde_iso(s.texto(12));
    l.rif_fis = texto_campo(s, 13);
    l.raz_fis = texto_campo(s, 14);
    l.dir_fis = texto_campo(s, 15);
    l.maq_fis = texto_campo(s, 16);
    l.con_fis = texto_campo(s, 17);
    l.fac_fis = texto_campo(s, 18);
    l.com_fis = texto_campo(s, 19);
    l.ndeb_fis = texto_campo(s, 20);
    l.ncre_fis = texto_campo(s, 21);
    l.afe_fis = texto_campo(s, 22);
    l.por_fis = a_centimos(s.numero(23));
    l.iva_fis = texto_campo(s, 24);
    l.contribuye = s.logico(25);
    l.zet_fis = texto_campo(s, 26);
    l.fec_ret = core::desde_iso(s.texto(27));
    return l;
}

namespace {

// The entry a line belongs to, as stored; an empty number and a null date
// when the row is gone.
core::resultado<std::pair<QString, QDate>> entrada_de_linea(core::entorno& e, std::int64_t registro) {
    auto st = consulta(e, QStringLiteral("SELECT numero, fecha FROM libror WHERE recno = ?1"), {fila_id(registro)});
    if (!st) return st.error();
    if (!st.valor().paso()) {
        if (const auto* f = st.valor().falla()) return *f;
        return std::pair<QString, QDate>();
    }
    // The trailing blanks are dropped because the number goes on to recalcula_totales, which
    // compares it in trimmed form.
    return std::pair(core::recorta_derecha(st.valor().texto(0)), core::desde_iso(st.valor().texto(1)));
}

}  // namespace

core::resultado<std::int64_t> inserta_linea(core::entorno& e, const linea& l) {
    if (auto h = verifica_linea(l); !h) return h.error();
    if (auto h = abre_tablas(e, {"libror", "contador"}); !h) return h.error();
    // Names and values grow side by side: these six come first, then the 22 of campos_linea. The
    // placeholders are numbered from the count of names, ?1 to ?28, so each name must be added
    // together with its value.
    QStringList nombres{QStringLiteral("numero"), QStringLiteral("fecha"),  QStringLiteral("compra"),
                        QStringLiteral("venta"),  QStringLiteral("actual"), QStringLiteral("cierre")};
    std::vector<core::valor> valores{numero_asiento(l.numero), l.fecha,  l.compra,
                                     l.venta && !l.compra,     l.actual, l.cierre};
    QString com_fis;
    for (const auto& [nombre, v] : campos_linea(l)) {
        nombres << QString::fromLatin1(nombre);
        valores.push_back(v);
        // The voucher is taken from the prepared list and not from l, because there it is already
        // padded, and empty unless tipo starts with '1'. Only such a line can raise the counter.
        if (nombres.back() == QLatin1String("com_fis")) com_fis = v.texto();
    }
    QStringList marcas;
    for (int i = 1; i <= nombres.size(); ++i) marcas << QStringLiteral("?%1").arg(i);
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    if (auto h = ejecuta_sql(e,
                             QStringLiteral("INSERT INTO libror (%1) VALUES (%2)")
                                 .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                             valores);
        !h)
        return h.error();
    const std::int64_t nuevo = e.datos.db().ultimo_id();
    // Only purchase lines move the counter. The update runs in the same transaction as the insert,
    // so a line is not stored without the counter that covers its voucher.
    if (l.compra)
        if (auto h = sube_contador(e, com_fis); !h) return h.error();
    // This comes after the insert, so that the sums include the new line, and before confirma. If
    // the new totals are refused, the function returns without confirming the line.
    if (auto h = recalcula_totales(e, l.numero, l.fecha); !h) return h.error();
    if (auto h = tx.confirma(); !h) return h.error();
    return nuevo;
}

core::hecho actualiza_linea(core::entorno& e, std::int64_t registro, const linea& l) {
    if (auto h = verifica_linea(l); !h) return h;
    if (auto h = abre_tablas(e, {"libror"}); !h) return h.error();
    QStringList asignaciones;
    std::vector<core::valor> valores;
    for (const auto& [nombre, v] : campos_linea(l)) {
        valores.push_back(v);
        // The value is pushed first, so valores.size() is its placeholder number: the first pass
        // gives "codigo = ?1". The row id is added last and becomes ?23, and the WHERE clause
        // takes its number from the same size.
        asignaciones << QStringLiteral("%1 = ?%2").arg(QString::fromLatin1(nombre)).arg(valores.size());
    }
    valores.push_back(fila_id(registro));
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    if (auto h = ejecuta_sql(e,
                             QStringLiteral("UPDATE libror SET %1 WHERE recno = ?%2")
                                 .arg(asignaciones.join(QStringLiteral(", ")))
                                 .arg(valores.size()),
                             valores);
        !h)
        return h;
    // An UPDATE that matches no row still succeeds in SQL, so the change count is what shows that
    // the line has gone. It must be read before another statement replaces it. SQLite counts
    // matched rows, so saving unchanged values still gives 1.
    if (e.datos.db().cambios() != 1)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El renglón ya no existe..."),
                           QStringLiteral("libror"));
    // The entry is taken from the stored row, not from l: l.numero and l.fecha are not written
    // here, and totals computed from them could belong to another entry.
    auto k = entrada_de_linea(e, registro);
    if (!k) return k.error();
    if (auto h = recalcula_totales(e, k.valor().first, k.valor().second); !h) return h;
    return tx.confirma();
}

core::hecho borra_linea(core::entorno& e, std::int64_t registro) {
    if (auto h = abre_tablas(e, {"libror"}); !h) return h.error();
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    // The key is read before the row goes: its entry's totals follow.
    auto k = entrada_de_linea(e, registro);
    if (!k) return k.error();
    if (auto h = ejecuta_sql(e, QStringLiteral("DELETE FROM libror WHERE recno = ?1"), {fila_id(registro)}); !h) return h;
    // The date is null when the row was already gone. The delete then matched nothing, there is no
    // entry to recompute, and the call still succeeds.
    if (k.valor().second.isValid())
        if (auto h = recalcula_totales(e, k.valor().first, k.valor().second); !h) return h;
    return tx.confirma();
}

estado_asiento estado_de(const totales& t) {
    // Debits are kept negative, so the two sums cancel out in a balanced entry: -15000 and 15000
    // give 0 and end as cuadrado, while -15000 and 10000 leave -5000 and end as pendiente. After
    // this test, a zero debit means a zero credit too, which is how an entry without amounts is
    // told apart.
    if (t.debitos + t.creditos != 0) return estado_asiento::pendiente;
    if (t.debitos == 0 && t.creditos == 0) return estado_asiento::en_cero;
    return estado_asiento::cuadrado;
}

QString texto_estado(estado_asiento s) {
    switch (s) {
    case estado_asiento::en_cero: return QStringLiteral("En Cero");
    case estado_asiento::cuadrado: return QStringLiteral("Cuadrado");
    // pendiente leaves the switch and shares the final return with any value outside the
    // enumeration.
    case estado_asiento::pendiente: break;
    }
    return QStringLiteral("Pendiente");
}

core::resultado<totales> totales_lineas(core::entorno& e, const QString& numero, QDate fecha) {
    if (auto h = abre_tablas(e, {"libror"}); !h) return h.error();
    // SUM over no matching amounts is NULL, which COALESCE makes 0, so an entry without lines gets
    // zero totals. ROUND removes the binary remainders of the floating-point sum before it becomes
    // cents. Lines of -100.00, -50.00 and 150.00 give -15000 and 15000.
    auto st = consulta(e,
                       QStringLiteral("SELECT ROUND(COALESCE(SUM(CASE WHEN monto < 0 THEN monto END), 0), 2), "
                                      "ROUND(COALESCE(SUM(CASE WHEN monto > 0 THEN monto END), 0), 2) "
                                      "FROM libror WHERE numero = ?1 AND fecha = ?2"),
                       {numero_asiento(numero), fecha});
    if (!st) return st.error();
    if (!st.valor().paso()) {
        if (const auto* f = st.valor().falla()) return *f;
        return totales{};
    }
    return totales{a_centimos(st.valor().numero(0)), a_centimos(st.valor().numero(1))};
}

core::hecho recalcula_totales(core::entorno& e, const QString& numero, QDate fecha) {
    if (auto h = abre_tablas(e, {"libro", "libror"}); !h) return h;
    // Read and written under one write lock, so a line another station
    // saves at the same moment is never overwritten by stale sums.
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    auto t = totales_lineas(e, numero, fecha);
    if (!t) return t.error();
    // The sums are checked before the UPDATE, so totals that verifica_importe refuses never reach
    // the header, and the failure goes back to the line write that asked for them.
    if (auto h = verifica_totales(t.valor(), numero); !h) return h;
    if (auto h = ejecuta_sql(
            e, QStringLiteral("UPDATE libro SET debitos = ?1, creditos = ?2 WHERE numero = ?3 AND fecha = ?4"),
            {a_monto(t.valor().debitos), a_monto(t.valor().creditos), numero_asiento(numero), fecha});
        !h)
        return h;
    return tx.confirma();
}

QString texto_diferencia(std::int64_t centimos) {
    const std::int64_t a = centimos < 0 ? -centimos : centimos;
    // Whole units and cents are formatted apart from the absolute value. For -5 the parts are 0
    // and 5, and padding the cents gives "-0.05"; the sign is put in front by hand because the
    // whole part 0 could not carry it.
    return (centimos < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

namespace {

// An entry's key as the columns store it, straight from SQLite's text.
struct clave_cruda {
    const char* fecha;
    int largo_fecha;
    const char* numero;
    int largo_numero;
    // The pointers belong to SQLite and hold only until the statement steps, resets or ends, so an
    // object of this type must not outlive its row. Each length is read after its text, the order
    // SQLite asks for; it rests on the order in which the members are declared.
    clave_cruda(const core::sentencia& st, int f, int n)
        : fecha(reinterpret_cast<const char*>(sqlite3_column_text(st.crudo(), f))),
          largo_fecha(sqlite3_column_bytes(st.crudo(), f)),
          numero(reinterpret_cast<const char*>(sqlite3_column_text(st.crudo(), n))),
          largo_numero(sqlite3_column_bytes(st.crudo(), n)) {}
    // Makes an owned copy that survives the next step, for use as the hash key: date, a bar,
    // number.
    QByteArray texto() const {
        QByteArray k(fecha, largo_fecha);
        k += '|';
        k.append(numero, largo_numero);
        return k;
    }
    // Compares the row with a built key without allocating. The lengths are checked first, so both
    // memcmp calls stay inside k.
    bool es(const QByteArray& k) const {
        return k.size() == largo_fecha + 1 + largo_numero && std::memcmp(k.constData(), fecha, largo_fecha) == 0 &&
               std::memcmp(k.constData() + largo_fecha + 1, numero, largo_numero) == 0;
    }
};

}  // namespace

core::resultado<int> recalcula_todos(core::entorno& e) {
    if (auto h = abre_tablas(e, {"libro", "libror"}); !h) return h.error();
    // Read and written under one write lock: a line another station saves
    // meanwhile is either seen here or waits until these totals are in.
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    // One sequential pass over the lines, summed in cents per entry; then
    // only the headers whose totals differ are written, so an up-to-date
    // journal costs two reads and no rewrite.
    QHash<QByteArray, totales> sumas;
    {
        auto st = consulta(e, QStringLiteral("SELECT fecha, numero, monto FROM libror"), {});
        if (!st) return st.error();
        // An entry's lines mostly follow one another: the key is looked up
        // only when it changes.
        QByteArray ultima;
        totales* t = nullptr;
        while (st.valor().paso()) {
            const clave_cruda k(st.valor(), 0, 1);
            if (!t || !k.es(ultima)) {
                ultima = k.texto();
                // operator[] creates zero totals for a new key. An insertion may move the entries
                // of a QHash, but t is taken afresh at each lookup and not used across one, so it
                // stays valid. Lines of one entry that are not adjacent simply find their sum
                // again.
                t = &sumas[ultima];
            }
            const std::int64_t m = a_centimos(st.valor().numero(2));
            (m < 0 ? t->debitos : t->creditos) += m;
        }
        if (const auto* f = st.valor().falla()) return *f;
    }
    struct cambio {
        std::int64_t fila;
        totales t;
    };
    std::vector<cambio> cambios;
    {
        auto st = consulta(e, QStringLiteral("SELECT recno, fecha, numero, debitos, creditos FROM libro"), {});
        if (!st) return st.error();
        while (st.valor().paso()) {
            const core::sentencia& s = st.valor();
            // A header without lines has no entry in sumas, and value() then gives zero totals.
            // Old sums left in such a header are thus set back to zero.
            const totales t = sumas.value(clave_cruda(s, 1, 2).texto());
            if (a_centimos(s.numero(3)) != t.debitos || a_centimos(s.numero(4)) != t.creditos) {
                // Only totals about to be written are checked. One refusal ends the whole run
                // before the first UPDATE.
                if (auto h = verifica_totales(t, s.texto(2)); !h) return h.error();
                cambios.push_back({s.entero(0), t});
            }
        }
        if (const auto* f = st.valor().falla()) return *f;
    }
    if (cambios.empty()) return 0;
    auto st = consulta(e, QStringLiteral("UPDATE libro SET debitos = ?1, creditos = ?2 WHERE recno = ?3"), {});
    if (!st) return st.error();
    // The changes were collected first, so libro is not updated while it is still being read. One
    // prepared statement serves all rows and must be reset before its values are bound again.
    for (const cambio& c : cambios) {
        st.valor().reinicia();
        st.valor().liga(1, a_monto(c.t.debitos)).liga(2, a_monto(c.t.creditos)).liga(3, c.fila);
        if (auto h = st.valor().ejecuta(); !h) return h.error();
    }
    if (auto h = tx.confirma(); !h) return h.error();
    return static_cast<int>(cambios.size());
}

QString numero_comprobante(const QString& tecleado) { return con_ceros(tecleado, ancho_comprobante); }

core::resultado<QString> propone_comprobante(core::entorno& e) {
    if (auto h = abre_tablas(e, {"contador"}); !h) return h.error();
    auto r = e.datos.db().escalar(QStringLiteral("SELECT com_ret FROM contador ORDER BY recno LIMIT 1"));
    if (!r) return r.error();
    const QString contador = numero_comprobante(r.valor().texto());
    // An empty counter gives no proposal; it is not treated as zero.
    if (contador.isEmpty()) return QString();
    // With com_ret at "123" the padded counter is "0000000123" and the proposal "0000000124".
    // Nothing is written or reserved here: the counter rises only when inserta_linea stores a
    // purchase line with a higher voucher.
    return core::proximo(contador);
}

}  // namespace ledger
