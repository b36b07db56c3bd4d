#pragma once
// The integration rules of `normas`: the list by number, the card's number
// proposal and checks, its save, the deletion and the duplicate, all by
// record number. No rule text is evaluated here; the run does that.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace integration {

struct norma {
    std::int64_t registro = 0;  // record number in normas; 0 for a new rule
    QString numero;
    QString nombre;
    QString codigo;
    QString origen;
    QString fecha;
    QString campo;
    QString referencia;
    QString condicion;
    QString concepto;
    QString anexo1;
    QString anexo2;
};

// Widths of the bounded columns; the expression columns have none.
inline constexpr int ancho_numero_norma = 5;
inline constexpr int ancho_nombre_norma = 50;
inline constexpr int ancho_codigo_norma = 20;
inline constexpr int ancho_ruta_norma = 254;

// Every rule ordered by number (then record number), with all its fields.
core::resultado<std::vector<norma>> carga_normas(core::entorno& e);
core::resultado<norma> lee_norma(core::entorno& e, std::int64_t registro);

// The number the card offers a new rule: "00000" for the first, then the
// successor of the highest number in text order.
core::resultado<QString> proximo_numero_norma(core::entorno& e);

// The card's refusal of a number for the rule registro (0: a new rule),
// or none when it may be stored.
core::resultado<std::optional<QString>> revisa_numero_norma(core::entorno& e, const QString& numero,
                                                            std::int64_t registro);

// Inserts (registro 0) or rewrites the rule; its record number. Number and
// account are checked again inside the transaction, so a click that skipped
// the boxes' checks never stores a blank or used number or a bad account.
core::resultado<std::int64_t> graba_norma(core::entorno& e, const norma& n);

core::hecho borra_norma(core::entorno& e, std::int64_t registro);

// A copy of the rule registro, every field included, under the successor
// of the highest number ("00001" when there is no rule); its record number.
// Refused when that number is in use (past "99999" it wraps to "00000").
core::resultado<std::int64_t> duplica_norma(core::entorno& e, std::int64_t registro);

}  // namespace integration
