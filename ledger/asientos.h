#pragma once
// The journal: entry headers in libro, their lines in libror, the entry's
// stored totals and the withholding voucher counter of contador. Every write
// of more than one statement runs in one transaction.
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

inline constexpr int ancho_numero = 10;
inline constexpr int ancho_comprobante = 10;

// An entry number as typed: trimmed and cut to 10. Stored texts carry no
// trailing blanks, so this is also the padded number as compared.
QString numero_asiento(const QString& tecleado);
// The number as the card shows it: left-aligned, padded to 10.
QString numero_pantalla(const QString& numero);
// The key a number-range filter compares: digits alone right-aligned with
// zeros to 10, so "5", " 05" and "0000000005" are one number whatever their
// padding; other text trimmed. sql_clave_numero computes it over a column.
QString clave_numero(const QString& numero);
QString sql_clave_numero(const QString& columna);
// The closing entry's form, "CIE-" and the year (in any case, as the
// queries' LIKE compares it).
bool es_numero_cierre(const QString& numero);
// A condition over libro: the header carries the marks only the closing
// writes, its result account with both character sets, or its confirmation.
// A header without them is an ordinary entry whatever its number.
QString sql_marcas_cierre();
// An ordinary entry may not take the closing's form: the refusal, or none.
// registro: the header being edited, 0 for a new entry or a copy; only the
// closing's own header keeps its number.
core::resultado<std::optional<rechazo>> revisa_numero_ordinario(core::entorno& e, const QString& numero, std::int64_t registro);

// The number a new entry of that date gets: "0000000001" on a date without
// entries, else the successor of the highest number as text. Closing
// numbers are passed over, and no successor of the "CIE-" form is offered,
// so a new entry never takes the closing entry's shape.
core::resultado<QString> proximo_numero(core::entorno& e, QDate fecha);

// The row id of the header with that key other than excepto; 0 when none.
core::resultado<std::int64_t> asiento_con_clave(core::entorno& e, const QString& numero, QDate fecha,
                                                std::int64_t excepto = 0);

struct cabecera {
    QString numero;
    QDate fecha;
    QString nombre;
    QString referencia;
    bool actual = true;
    bool compras = false;
    bool ventas = false;
};

core::resultado<cabecera> lee_cabecera(core::entorno& e, std::int64_t registro);

// A new header; refused with "Comprobante ya existe..." (class cancelado)
// when its key is taken. Check and insert are one transaction, and the
// unique key of libro stops two stations storing the same pair. The row id.
core::resultado<std::int64_t> inserta_cabecera(core::entorno& e, const cabecera& c);

// Rewrites the header of row registro and puts its new key and flags onto
// every line found by its stored key, in one transaction.
core::hecho actualiza_cabecera(core::entorno& e, std::int64_t registro, const cabecera& c);

// Removes the entry of row registro with all its lines, in one transaction.
core::hecho borra_asiento(core::entorno& e, std::int64_t registro);

// One line of libror; monto and por_fis in cents.
struct linea {
    QString numero;
    QDate fecha;
    QString codigo;
    QString referencia;
    QString concepto;
    std::int64_t monto = 0;
    QString tipo;
    bool compra = false;
    bool venta = false;
    bool actual = false;
    bool cierre = false;
    QString presupu;
    QDate fec_fis;
    QString rif_fis;
    QString raz_fis;
    QString dir_fis;
    QString maq_fis;
    QString con_fis;
    QString fac_fis;
    QString com_fis;
    QString ndeb_fis;
    QString ncre_fis;
    QString afe_fis;
    std::int64_t por_fis = 0;
    QString iva_fis;
    bool contribuye = false;
    QString zet_fis;
    QDate fec_ret;
};

// A line as the lists of an entry show it.
struct linea_asiento {
    std::int64_t registro = 0;  // row of libror
    QString codigo;
    QString referencia;
    QString concepto;
    std::int64_t monto = 0;  // cents
    std::int64_t fila = 0;   // row of the list's work table
};

core::resultado<linea> lee_linea(core::entorno& e, std::int64_t registro);

// Each line write also recomputes its entry's stored totals, in the same
// transaction: no reader ever sees a line without its totals.
// Inserts a line; in a purchase line, the voucher counter rises to its
// voucher number when that is greater. The row id.
core::resultado<std::int64_t> inserta_linea(core::entorno& e, const linea& l);
// Rewrites what a line card edits of row registro; key, flags and cierre
// stay as stored, and the counter is left alone.
core::hecho actualiza_linea(core::entorno& e, std::int64_t registro, const linea& l);
core::hecho borra_linea(core::entorno& e, std::int64_t registro);

// The stored totals, in cents: debitos the sum of the negative amounts,
// creditos that of the positive ones.
struct totales {
    std::int64_t debitos = 0;
    std::int64_t creditos = 0;
};

enum class estado_asiento { en_cero, cuadrado, pendiente };
estado_asiento estado_de(const totales& t);
QString texto_estado(estado_asiento s);  // "En Cero", "Cuadrado", "Pendiente"

// The difference handed to the line card: two decimals, no blanks, a
// leading minus ("-150.00"), whatever its length.
QString texto_diferencia(std::int64_t centimos);

// The totals of an entry's lines.
core::resultado<totales> totales_lineas(core::entorno& e, const QString& numero, QDate fecha);
// Recomputes them into the entry's header.
core::hecho recalcula_totales(core::entorno& e, const QString& numero, QDate fecha);
// Recomputes them for every entry, in one transaction: how many headers
// had other totals stored.
core::resultado<int> recalcula_todos(core::entorno& e);

// A voucher number in its one width: digits only are right-aligned with
// zeros to 10 ("123" is "0000000123"), so typed numbers, the counter and
// the stored numbers order by their value; other text is trimmed and cut.
QString numero_comprobante(const QString& tecleado);
// The voucher a new purchase invoice line proposes: the successor of the
// counter com_ret; empty while the counter is empty.
core::resultado<QString> propone_comprobante(core::entorno& e);

}  // namespace ledger
