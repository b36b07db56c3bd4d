#pragma once
// The contacts directory `listin`: the list with its name search, the RIF
// checks of the card, its save and the deletion, all by record number.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

struct contacto {
    std::int64_t registro = 0;  // record number in listin; 0 for the placeholder row
    QString rif;
    QString nombre;
    QString contacto;
    QString telefonos;
    QString direccion;
};

// Widths of the card's boxes, as the table declares them.
inline constexpr int ancho_rif = 12;
inline constexpr int ancho_nombre = 100;
inline constexpr int ancho_contacto = 50;
inline constexpr int ancho_telefonos = 50;
inline constexpr int ancho_direccion = 200;

// The RIF box's mask: one character, then up to nine digits. Shorter
// numbers pass, as cédulas have fewer digits than a RIF.
inline constexpr const char* mascara_rif = "^\\S\\d{0,9}$";

// Rows whose name holds the trimmed text (every row when it is empty), in
// storage order; one placeholder row "No hay registros..." when none match.
core::resultado<std::vector<contacto>> carga_listin(core::entorno& e, const QString& buscado);

// The refusal of a RIF for the row registro (0: a new contact), as the
// card shows it, or none when it may be stored.
core::resultado<std::optional<rechazo>> revisa_rif(core::entorno& e, const QString& rif, std::int64_t registro);

// Inserts (registro 0) or rewrites the row, texts in capitals and cut to
// their widths; the record number saved. The RIF is checked again here, so
// a duplicate is never stored.
core::resultado<std::int64_t> graba_contacto(core::entorno& e, std::int64_t registro, const contacto& c);

core::hecho borra_contacto(core::entorno& e, std::int64_t registro);

// The value of the field named campo ("rif", "nombre"...); empty for a
// name that is no field of listin.
QString campo_contacto(const contacto& c, const QString& campo);

}  // namespace ledger
