/*
 * Lists, reads, numbers, saves, copies and deletes the rules kept in the table normas. Each public
 * function that reaches the database first calls sql_de for the table and returns its failure.
 * graba_norma and duplica_norma look for a clash of numbers and write within one transaction,
 * committed as the last step. A registro of 0 means a rule that has no row yet.
 */
#include "integration/normas_modelo.h"

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/varios/codigos.h"
#include "ledger/plan_cuentas.h"

namespace integration {

using core::hacer_fallo;

namespace {

const QString tabla = QStringLiteral("normas");
// The order is tied to the indexes in de_fila, from recno at 0 to anexo2 at 11; a column added in
// the middle shifts those after it.
const QString columnas = QStringLiteral(
    "recno, numero, nombre, codigo, origen, fecha, campo, referencia, condicion, concepto, anexo1, anexo2");

// Indexes 5 to 9, fecha to concepto, are returned exactly as stored, matching graba_norma, which
// binds them uncut; the other texts lose their trailing blanks. The values fill norma by position,
// so its fields must keep this order.
norma de_fila(const core::sentencia& s) {
    auto t = [&](int i) { return core::recorta_derecha(s.texto(i)); };
    return {s.entero(0), t(1), t(2), t(3), t(4), s.texto(5), s.texto(6), s.texto(7),
            s.texto(8), s.texto(9), t(10), t(11)};
}

// The number as the rules compare it: blanks off both ends.
QString limpio(const QString& numero) { return numero.trimmed(); }

// Leaving out registro lets an edited rule keep its own number without clashing with itself; a
// rule still to be inserted passes 0.
core::resultado<bool> numero_usado(core::entorno& e, const QString& numero, std::int64_t registro) {
    auto st = e.datos.db().prepara(QStringLiteral("SELECT 1 FROM normas WHERE numero = ?1 AND recno <> ?2 LIMIT 1"));
    if (!st) return st.error();
    st.valor().liga(1, limpio(numero)).liga(2, registro);
    const bool hay = st.valor().paso();
    // A failed step also gives false, which would read as a free number, so the failure is tested
    // before hay is returned.
    if (const auto* f = st.valor().falla()) return *f;
    return hay;
}

// The highest number in text order; empty when there is none or it is blank.
core::resultado<QString> numero_mayor(core::entorno& e) {
    // max() yields one row even on an empty table, holding NULL, so callers test the text for
    // blank. In text order "9" ranks above "00010"; numeric order holds only among numbers of
    // equal width.
    auto st = e.datos.db().prepara(QStringLiteral("SELECT max(numero) FROM normas"));
    if (!st) return st.error();
    const bool hay = st.valor().paso();
    if (const auto* f = st.valor().falla()) return *f;
    return hay ? core::recorta_derecha(st.valor().texto(0)) : QString();
}

}  // namespace

core::resultado<std::vector<norma>> carga_normas(core::entorno& e) {
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    auto st = e.datos.db().prepara(QStringLiteral("SELECT %1 FROM normas ORDER BY numero, recno").arg(columnas));
    if (!st) return st.error();
    std::vector<norma> v;
    while (st.valor().paso()) v.push_back(de_fila(st.valor()));
    // A failure midway discards the rows already read rather than returning part of the list.
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

core::resultado<norma> lee_norma(core::entorno& e, std::int64_t registro) {
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    auto st = e.datos.db().prepara(QStringLiteral("SELECT %1 FROM normas WHERE recno = ?1").arg(columnas));
    if (!st) return st.error();
    st.valor().liga(1, registro);
    if (!st.valor().paso()) {
        // No row can mean a failed read or a rule that is gone; the failure is reported first so
        // that it is not taken for a deletion.
        if (const auto* f = st.valor().falla()) return *f;
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La norma ya no existe..."), tabla);
    }
    return de_fila(st.valor());
}

// Only proposes a number and reserves nothing: another save may take it first, which is why
// graba_norma checks again.
core::resultado<QString> proximo_numero_norma(core::entorno& e) {
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    auto mayor = numero_mayor(e);
    if (!mayor) return mayor.error();
    // The first rule of a company is "00000", not "00001".
    if (mayor.valor().trimmed().isEmpty()) return QStringLiteral("00000");
    // The number is brought to full width before counting on, so with 00041 as the highest the
    // proposal is 00042.
    return core::proximo(core::ajusta(mayor.valor(), ancho_numero_norma));
}

// The answer has two levels: a failure means the check could not be made, a text inside a good
// result is the reason for refusing, and an empty optional accepts the number.
core::resultado<std::optional<QString>> revisa_numero_norma(core::entorno& e, const QString& numero,
                                                            std::int64_t registro) {
    // Refused before the table is opened, so a blank number gets its message even when the
    // database cannot answer.
    if (limpio(numero).isEmpty())
        return std::optional<QString>(QStringLiteral("el Número de la Norma no puede estar en blanco..."));
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    auto usado = numero_usado(e, numero, registro);
    if (!usado) return usado.error();
    if (usado.valor()) return std::optional<QString>(QStringLiteral("Número de Norma ya registrado..."));
    return std::optional<QString>();
}

// Inserts when registro is 0 and otherwise updates that row, returning its record number. Refusals
// come back as cancelado with a text for the user, and a row that has vanished as no_encontrado.
core::resultado<std::int64_t> graba_norma(core::entorno& e, const norma& n) {
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // Done inside the transaction, so that the check on the number and the write that relies on it
    // belong together.
    auto rechazo = revisa_numero_norma(e, n.numero, n.registro);
    if (!rechazo) return rechazo.error();
    if (rechazo.valor()) return hacer_fallo(core::clase_fallo::cancelado, *rechazo.valor(), tabla);
    if (!ledger::nombre_cuenta_detalle(e, n.codigo))
        return hacer_fallo(core::clase_fallo::cancelado, QStringLiteral("Código de Cuenta No válido..."), tabla);
    // Both statements use ?1 to ?11 for the same columns in the same order, so one chain of
    // bindings serves either; a new column has to be added to both.
    auto st = n.registro == 0
                  ? db.prepara(QStringLiteral("INSERT INTO normas (numero, nombre, codigo, origen, fecha, campo, referencia, "
                                              "condicion, concepto, anexo1, anexo2) "
                                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"))
                  : db.prepara(QStringLiteral("UPDATE normas SET numero = ?1, nombre = ?2, codigo = ?3, origen = ?4, "
                                              "fecha = ?5, campo = ?6, referencia = ?7, condicion = ?8, concepto = ?9, "
                                              "anexo1 = ?10, anexo2 = ?11 WHERE recno = ?12"));
    if (!st) return st.error();
    // Trimmed after the cut, because cutting in the middle of a text can leave a blank at its end.
    auto corto = [](const QString& v, int ancho) { return core::recorta_derecha(core::corta(v, ancho)); };
    // Codes and paths are trimmed before the cut, so leading blanks take up none of the width.
    // Values 5 to 9 are bound untouched.
    st.valor()
        .liga(1, corto(limpio(n.numero), ancho_numero_norma))
        .liga(2, corto(core::a_mayusculas(n.nombre), ancho_nombre_norma))
        .liga(3, corto(n.codigo.trimmed(), ancho_codigo_norma))
        .liga(4, corto(n.origen.trimmed(), ancho_ruta_norma))
        .liga(5, n.fecha)
        .liga(6, n.campo)
        .liga(7, n.referencia)
        .liga(8, n.condicion)
        .liga(9, n.concepto)
        .liga(10, corto(n.anexo1.trimmed(), ancho_ruta_norma))
        .liga(11, corto(n.anexo2.trimmed(), ancho_ruta_norma));
    // The INSERT has no twelfth parameter; only the UPDATE needs the row.
    if (n.registro != 0) st.valor().liga(12, n.registro);
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    // An UPDATE that matches no row is no error in SQL; without this count, saving a rule deleted
    // meanwhile would look successful.
    if (n.registro != 0 && db.cambios() == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La norma ya no existe..."), tabla);
    const std::int64_t guardado = n.registro == 0 ? db.ultimo_id() : n.registro;
    if (auto h = tx.confirma(); !h) return h.error();
    return guardado;
}

// Deleting a registro that is no longer there also succeeds, since the number of rows removed is
// not tested.
core::hecho borra_norma(core::entorno& e, std::int64_t registro) {
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    auto st = e.datos.db().prepara(QStringLiteral("DELETE FROM normas WHERE recno = ?1"));
    if (!st) return st.error();
    return st.valor().liga(1, registro).ejecuta();
}

// The copy is made within SQL from the stored row, so everything but the number carries over as it
// stands, without the trimming or the account check of graba_norma.
core::resultado<std::int64_t> duplica_norma(core::entorno& e, std::int64_t registro) {
    auto t = ledger::sql_de(e, tabla);
    if (!t) return t.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    auto mayor = numero_mayor(e);
    if (!mayor) return mayor.error();
    // The "00001" branch serves a table whose highest number is blank. With no rows at all it is
    // taken too, but the insert then finds nothing to copy and ends in no_encontrado.
    const QString nuevo =
        mayor.valor().trimmed().isEmpty() ? QStringLiteral("00001") : core::proximo(core::ajusta(mayor.valor(), ancho_numero_norma));
    // Past "99999" the successor wraps to "00000", which may be taken.
    auto usado = numero_usado(e, nuevo, 0);
    if (!usado) return usado.error();
    if (usado.valor())
        return hacer_fallo(core::clase_fallo::cancelado,
                           QStringLiteral("No se puede duplicar: el Número de Norma %1 ya está registrado...").arg(nuevo),
                           tabla);
    auto st = db.prepara(QStringLiteral("INSERT INTO normas (numero, nombre, codigo, origen, fecha, campo, referencia, "
                                        "condicion, concepto, anexo1, anexo2) "
                                        "SELECT ?1, nombre, codigo, origen, fecha, campo, referencia, condicion, concepto, "
                                        "anexo1, anexo2 FROM normas WHERE recno = ?2"));
    if (!st) return st.error();
    if (auto h = st.valor().liga(1, nuevo).liga(2, registro).ejecuta(); !h) return h.error();
    // With the source row gone the SELECT gives nothing and the INSERT succeeds with no rows, so
    // ultimo_id would not belong to a copy.
    if (db.cambios() == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("La norma ya no existe..."), tabla);
    const std::int64_t copia = db.ultimo_id();
    if (auto h = tx.confirma(); !h) return h.error();
    return copia;
}

}  // namespace integration
