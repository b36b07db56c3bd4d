/*
 * Builds the rows of a VAT report in one transaction: the chosen lines of libror go into r01, and
 * each invoice line of r01 then goes into p2 with its rate and its entry's sums. The amounts come
 * from a separate pass over libror, keyed by entry number and date, and are matched to the
 * invoices in memory. Amounts stay in whole cents until they are bound for p2. The columns from
 * extras and the figures from valores pair up by position alone, so the two must change together.
 * p2 is opened only after the commit.
 */
#include "reports/rep_iva_modelo.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/rutinas/tasas.h"
#include "ledger/sentencias.h"

namespace reports {

namespace {

using centimos = std::int64_t;

// The four typed lines an invoice sums: exempt, base, VAT, withheld.
constexpr char tipos[] = {'4', '2', '3', '5'};
// The order follows tipos, so the position of a type digit is its index here: '3' stands third and
// gives iva. The last name, sumas, is both the array size and the "not found" result of the
// search.
enum { exento, base, iva, retenido, sumas };
// compra and venta index the pair of sums kept for each entry. ninguno lies outside that pair and
// must be ruled out before indexing.
enum lado { compra, venta, ninguno };

using sumas_lado = std::array<centimos, sumas>;

struct factura {
    // The record number in r01, by which the insert into p2 finds the line again.
    std::int64_t recno = 0;
    std::string clave;  // numero and fecha of its entry
    QDate fec_fis;
    QString clase;
    bool contribuye = false;
    lado de = ninguno;
};

struct columna_extra {
    const char* nombre;
    const char* tipo;
};

// The columns p2 has beyond those of libror. Their number sets how many placeholders the insert
// gets, so valores must return as many figures in the same order: nine for ventas, six for
// retencion, seven for the other two.
std::vector<columna_extra> extras(libro_iva l) {
    const char* monto = "NUMERIC(17,2)";
    const char* tasa = "NUMERIC(6,2)";
    switch (l) {
    case libro_iva::ventas:
        return {{"mexp_fis", monto}, {"mpor_iva1", tasa},   {"mpor_iva2", tasa},   {"mexe_fis", monto}, {"mbase_fis1", monto},
                {"mbase_fis2", monto}, {"miva_fis1", monto}, {"miva_fis2", monto}, {"mret_fis", monto}};
    case libro_iva::retencion:
        return {{"mexp_fis", monto}, {"mpor_iva", tasa},  {"mexe_fis", monto},
                {"mbase_fis", monto}, {"miva_fis", monto}, {"mret_fis", monto}};
    default:
        return {{"mexp_fis", monto},  {"mpor_iva", tasa},  {"mpor_iva2", tasa}, {"mexe_fis", monto},
                {"mbase_fis", monto}, {"miva_fis", monto}, {"mret_fis", monto}};
    }
}

// Every filter is built from fixed text; the dates and the voucher are bound.
QString seleccion(libro_iva l) {
    // The placeholders must agree with the values genera_iva binds: two dates for the books and
    // the summary, one voucher for retencion. Sales are ranged by fecha but still sorted by
    // fec_fis.
    switch (l) {
    case libro_iva::compras:
        return QStringLiteral("fec_fis >= ?1 AND fec_fis <= ?2 AND compra <> 0 AND actual <> 0 AND tipo = '1' "
                              "ORDER BY fec_fis, recno");
    case libro_iva::ventas:
        return QStringLiteral("fecha >= ?1 AND fecha <= ?2 AND venta <> 0 AND actual <> 0 AND tipo = '1' "
                              "ORDER BY fec_fis, recno");
    case libro_iva::resumen:
        return QStringLiteral("fec_fis >= ?1 AND fec_fis <= ?2 AND actual <> 0 AND tipo = '1' ORDER BY fec_fis, recno");
    // This case also brings lines of types 2 to 5 into r01, which is why later passes filter on
    // tipo = '1' again. With ?1 = 'AB' both 'AB1' and 'AB2' match. An empty ?1 would match each
    // voucher that isn't blank, so genera_iva stops before running it.
    case libro_iva::retencion:
        // Each voucher whole, so a typed prefix prints one voucher after another.
        return QStringLiteral("rtrim(com_fis) <> '' AND substr(com_fis, 1, length(?1)) = ?1 AND compra <> 0 "
                              "AND actual <> 0 AND tipo >= '1' AND tipo <= '5' ORDER BY com_fis, fec_fis, recno");
    }
    return {};
}

// The limit in the text is 2^46; below it neighbouring doubles lie at most 1/128 apart, close
// enough to tell cents apart. The figure is fixed text and has to be kept in step with what
// importe_cabe accepts.
core::fallo desborde(const QString& numero) {
    return core::hacer_fallo(core::clase_fallo::formato,
                             QStringLiteral("El monto excede el máximo que el sistema guarda con exactitud "
                                            "(70,368,744,177,664.00) en el asiento %1; no se grabó nada")
                                 .arg(numero.trimmed()));
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "12" with
// "3" and "1" with "23". The column positions are parameters because the two queries that build
// keys list their columns differently.
std::string clave_de(const core::sentencia& s, int numero, int fecha) {
    std::string k(s.utf8(numero));
    k += '\x1f';
    k += s.utf8(fecha);
    return k;
}

// The entry's typed lines summed by side in one grouped pass: the distinct
// entries of the invoices, each joined to its lines through the entry key.
core::resultado<std::unordered_map<std::string, std::array<sumas_lado, 2>>> sumas_de_asientos(core::entorno& e) {
    std::unordered_map<std::string, std::array<sumas_lado, 2>> por;
    // The amounts are read from libror because r01 holds only type 1 lines in the books and the
    // summary. DISTINCT matters when one entry has two invoices: without it the join would return
    // each line twice and double the sums.
    auto st = ledger::consulta(
        e,
        QStringLiteral("SELECT k.numero, k.fecha, l.tipo, l.compra, l.venta, l.monto "
                       "FROM (SELECT DISTINCT numero, fecha FROM main.r01 WHERE tipo = '1') k "
                       "JOIN %1 l ON l.fecha = k.fecha AND l.numero = k.numero "
                       "WHERE l.tipo IN ('2', '3', '4', '5')")
            .arg(e.datos.nombre_sql(QStringLiteral("libror"))),
        {});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    // The rows come entry by entry: the key is looked up once per entry.
    std::string ultima;
    // Stays valid while the map grows, since an unordered_map does not move its elements when it
    // rehashes.
    std::array<sumas_lado, 2>* x = nullptr;
    while (s.paso()) {
        const std::string_view t = s.utf8(2);
        // Ends at the index of the line's type, or at sumas for an empty or unknown one, which is
        // then skipped.
        int k = 0;
        while (k < sumas && (t.empty() || tipos[k] != t[0])) ++k;
        if (k == sumas) continue;
        const std::string_view numero = s.utf8(0), fecha = s.utf8(1);
        // Compares the row with the last key piece by piece, without building a string. A number
        // of 5 characters and a date of 10 need a key of 16, with the date starting at 6. The size
        // test comes first because compare throws when its start lies past the end. Rows out of
        // order would cost extra lookups but still reach the right sums.
        if (!x || ultima.size() != numero.size() + fecha.size() + 1 || ultima.compare(0, numero.size(), numero) != 0 ||
            ultima.compare(numero.size() + 1, std::string::npos, fecha) != 0) {
            ultima = clave_de(s, 0, 1);
            // Finds the entry's sums or creates them, all at zero.
            x = &por[ultima];
        }
        const centimos c = core::a_centimos(s.numero(5));
        // The side comes from the line's own flags: a line with both adds to both sides, one with
        // neither adds nothing.
        for (const lado l : {compra, venta}) {
            if (!s.logico(l == compra ? 3 : 4)) continue;
            centimos& suma = (*x)[l][static_cast<size_t>(k)];
            // Checked after each addition, so a running total that passes the limit is refused
            // even if a later negative amount would bring it back.
            if (__builtin_add_overflow(suma, c, &suma) || !core::importe_cabe(suma)) return desborde(s.texto(0));
        }
    }
    // The loop ends the same way on the last row and on an error; only this check tells them
    // apart.
    if (s.falla()) return *s.falla();
    return por;
}

core::resultado<std::vector<factura>> facturas(core::entorno& e) {
    std::vector<factura> r;
    auto st = ledger::consulta(e,
                               QStringLiteral("SELECT recno, numero, fecha, fec_fis, iva_fis, contribuye, compra, venta "
                                              "FROM main.r01 WHERE tipo = '1' ORDER BY recno"),
                               {});
    if (!st) return st.error();
    core::sentencia& s = st.valor();
    while (s.paso()) {
        factura f;
        f.recno = s.entero(0);
        f.clave = clave_de(s, 1, 2);
        f.fec_fis = core::desde_iso(s.texto(3));
        f.clase = s.texto(4);
        f.contribuye = s.logico(5);
        // compra is tested first, so an invoice with both flags takes the purchase sums. ninguno
        // can occur in the summary, whose filter asks for neither flag.
        f.de = s.logico(6) ? compra : s.logico(7) ? venta : ninguno;
        r.push_back(std::move(f));
    }
    if (s.falla()) return *s.falla();
    return r;
}

// The extra columns of one invoice, in the order of extras().
std::vector<double> valores(libro_iva l, const factura& f, double tasa, const sumas_lado& s) {
    // Turns cents back into an amount only here, after all the adding is done.
    auto m = [&](int k) { return core::a_monto(s[static_cast<size_t>(k)]); };
    // A figure in the column of the invoice's side, 0 in the other.
    auto si = [&](double v) { return f.contribuye ? v : 0.0; };
    auto no = [&](double v) { return f.contribuye ? 0.0 : v; };
    switch (l) {
    case libro_iva::ventas:
        // For a taxpayer at rate 16 with base 100.00 and VAT 16.00 this gives 0, 16, 0, 0, 100, 0,
        // 16, 0, 0. Without the flag the rate, base and VAT move to the second column of each
        // pair.
        return {0, si(tasa), no(tasa), m(exento), si(m(base)), no(m(base)), si(m(iva)), no(m(iva)), m(retenido)};
    case libro_iva::retencion: return {0, tasa, m(exento), m(base), m(iva), m(retenido)};
    // Only the rate is split by the taxpayer flag here; base and VAT have a single column each.
    default: return {0, si(tasa), no(tasa), m(exento), m(base), m(iva), m(retenido)};
    }
}

// r01 as libror is built, p2 the same with its own columns; written in the
// run's transaction, so a failed run leaves the last ones whole.
core::hecho crea_tablas(core::entorno& e, const std::vector<columna_extra>& x) {
    // The structure is read from the open libror at each run, so a column added there reaches r01
    // and p2 without a change here.
    const core::alias_abierto* origen = e.datos.alias(QStringLiteral("libror"));
    if (!origen) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    auto campos = core::estructura(e.datos.db(), origen->esquema, origen->tabla);
    if (!campos) return campos.error();
    QStringList defs{QStringLiteral("recno INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const core::campo& c : campos.valor()) {
        // r01 and p2 number their own rows; keeping libror's recno would define the column twice.
        if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
        QString d = core::ident(c.nombre) + QLatin1Char(' ') + c.declarado;
        // NOT NULL goes only with a declared default; a column without one accepts nulls.
        if (!c.defecto.isEmpty()) d += QStringLiteral(" NOT NULL DEFAULT ") + c.defecto;
        defs << d;
    }
    // An earlier run leaves p2 open, so both tables are closed before they are dropped.
    e.datos.f_cerrar(QStringLiteral("r01,p2"));
    QStringList p2 = defs;
    for (const columna_extra& c : x)
        p2 << QStringLiteral("%1 %2 NOT NULL DEFAULT 0").arg(QLatin1String(c.nombre), QLatin1String(c.tipo));
    return e.datos.db().ejecuta(QStringLiteral("DROP TABLE IF EXISTS main.r01; DROP TABLE IF EXISTS main.p2; "
                                               "CREATE TABLE main.r01 (%1); CREATE TABLE main.p2 (%2)")
                                    .arg(defs.join(QStringLiteral(", ")), p2.join(QStringLiteral(", "))));
}

}  // namespace

void ordena_fechas(QDate& desde, QDate& hasta) {
    // With one date missing there is nothing to compare, and the pair stays as given.
    if (desde.isValid() && hasta.isValid() && desde > hasta) std::swap(desde, hasta);
}

core::resultado<int> genera_iva(core::entorno& e, const parametros_iva& p) {
    QDate desde = p.desde, hasta = p.hasta;
    ordena_fechas(desde, hasta);
    auto tasas = core::tasas_iva::lee(e);
    // Unreadable rates do not stop the report: the user is told and the run goes on with a
    // default-built rate table.
    if (!tasas) {
        e.srv.aviso(e.g.c_aviso1, QStringLiteral("Problemas con el IVA"), core::icono::informacion);
        tasas = core::tasas_iva{};
    }
    const std::vector<columna_extra> x = extras(p.libro);
    core::conexion& db = e.datos.db();
    // Covers everything from the rebuilt tables to the last row of p2; each error return below
    // leaves before the commit.
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (auto h = crea_tablas(e, x); !h) return h.error();
    // One column list serves libror, r01 and p2, since both tables are built from libror's
    // structure. It can be read only once r01 exists.
    auto cols = ledger::columnas_trabajo(e, QStringLiteral("r01"));
    if (!cols) return cols.error();
    std::vector<core::valor> ligados;
    if (p.libro == libro_iva::retencion)
        ligados = {core::valor(core::recorta_derecha(p.comprobante))};
    else
        ligados = {core::valor(core::fecha_iso(desde)), core::valor(core::fecha_iso(hasta))};
    // A blank voucher or a missing date selects nothing. The rebuilt tables are still committed,
    // so the rows of the previous run do not linger behind a result of 0.
    const bool sin_clave = p.libro == libro_iva::retencion ? core::recorta_derecha(p.comprobante).isEmpty()
                                                           : !desde.isValid() || !hasta.isValid();
    if (sin_clave) {
        if (auto h = tx.confirma(); !h) return h.error();
        return 0;
    }
    if (auto h = ledger::ejecuta_sql(e,
                                     QStringLiteral("INSERT INTO main.r01 (%1) SELECT %1 FROM %2 WHERE %3")
                                         .arg(cols.valor(), e.datos.nombre_sql(QStringLiteral("libror")), seleccion(p.libro)),
                                     ligados);
        !h)
        return h.error();

    auto sumas_por = sumas_de_asientos(e);
    if (!sumas_por) return sumas_por.error();
    auto fs = facturas(e);
    if (!fs) return fs.error();

    // Each invoice line copied from r01 with its own figures, in r01's order.
    QStringList nombres, marcas;
    for (size_t i = 0; i < x.size(); ++i) {
        nombres << QLatin1String(x[i].nombre);
        // ?1 is the record number, so the extra columns start at ?2; the six of retencion take ?2
        // to ?7.
        marcas << QStringLiteral("?%1").arg(i + 2);
    }
    auto ins = db.prepara(QStringLiteral("INSERT INTO main.p2 (%1, %2) SELECT %1, %3 FROM main.r01 WHERE recno = ?1")
                              .arg(cols.valor(), nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    if (!ins) return ins.error();
    const sumas_lado cero{};
    for (const factura& f : fs.valor()) {
        const auto it = sumas_por.valor().find(f.clave);
        // The test for ninguno must come before the indexing. An entry with no typed lines is
        // absent from the map and its invoice gets zeros.
        const sumas_lado& s = f.de == ninguno || it == sumas_por.valor().end() ? cero : it->second[f.de];
        const std::vector<double> v = valores(p.libro, f, tasas.valor().tasa(f.fec_fis, f.clase), s);
        core::sentencia& st = ins.valor();
        // The statement is prepared once and run for each invoice, so it is reset before new
        // values are bound.
        st.reinicia();
        st.liga(1, f.recno);
        for (size_t i = 0; i < v.size(); ++i) st.liga(static_cast<int>(i + 2), v[i]);
        if (auto h = st.ejecuta(); !h) return h.error();
    }
    if (auto h = tx.confirma(); !h) return h.error();
    if (!e.datos.abrir(QStringLiteral("p2"))) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    return static_cast<int>(fs.valor().size());
}

}  // namespace reports
