#pragma once
// The integration templates of `integra` and their lines in `integrar`:
// the template card's number proposal, check and save (a number change
// carries the lines, in one transaction), and the line card's rule check
// and save. Rows are addressed by record number.
#include <QString>
#include <cstdint>
#include <optional>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace integration {

struct plantilla_integra {
    std::int64_t registro = 0;  // record number in integra; 0 for a new one
    QString numero;
    QString nombre;
    QString referencia;
};

struct renglon_integra {
    std::int64_t registro = 0;  // record number in integrar; 0 for a new one
    QString numero;             // the template's number
    QString nnorma;
    QString referencia;
    QString concepto;
    QString signo;
};

inline constexpr int ancho_numero_integra = 10;
inline constexpr int ancho_nombre_integra = 30;
inline constexpr int ancho_referencia_integra = 12;
inline constexpr int ancho_nnorma = 5;
inline constexpr int ancho_referencia_renglon = 10;
inline constexpr int ancho_concepto_renglon = 30;

// "0000000001" for the first template, then the successor of the highest
// number in text order.
core::resultado<QString> proximo_numero_integra(core::entorno& e);

inline const QString asiento_ya_existe = QStringLiteral("Asiento Definido ya existe...");
inline const QString comprobante_ya_existe = QStringLiteral("Comprobante ya existe...");

// The refusal of a template number for the template registro (0: new);
// usado is the refusal of a number another template has.
core::resultado<std::optional<QString>> revisa_numero_integra(core::entorno& e, const QString& numero,
                                                              std::int64_t registro,
                                                              const QString& usado = asiento_ya_existe);

// Copies the template numero_origen with its lines, in their order, under
// the destination's number (trimmed), description and reference (upper
// case), refused as "Comprobante ya existe..." when that number is taken.
// One transaction. The copy's record number.
core::resultado<std::int64_t> duplica_integra(core::entorno& e, const QString& numero_origen,
                                              const plantilla_integra& destino);

// Inserts (registro 0) or rewrites the template; an edit first gives the new
// number to the lines that carry numero_antes. One transaction: all of it
// lands or none. Its record number.
core::resultado<std::int64_t> graba_integra(core::entorno& e, const plantilla_integra& p, const QString& numero_antes);

// The name of the rule a line names, or none when it names no rule.
std::optional<QString> nombre_norma(core::entorno& e, const QString& nnorma);

// Inserts (registro 0, under r.numero) or rewrites a line's rule, reference,
// concept and sign; the rule is checked again. Its record number.
core::resultado<std::int64_t> graba_renglon(core::entorno& e, const renglon_integra& r);

}  // namespace integration
