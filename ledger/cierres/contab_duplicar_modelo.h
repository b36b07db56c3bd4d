#pragma once
// What the duplication window reads, checks and writes: a copy of one entry,
// header and lines, under a new number and date.
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"
#include "ledger/asientos.h"

namespace core {
struct entorno;
}

namespace ledger {

class contab_duplicar_modelo {
public:
    // registro: the row of libro the hub stands on.
    contab_duplicar_modelo(core::entorno& e, std::int64_t registro) : e_(e), registro_(registro) {}

    // Reads the source header.
    core::hecho abrir();
    const cabecera& origen() const { return origen_; }

    // The next number of a date: "0000000001" on a date without entries.
    core::resultado<QString> numero_para(QDate fecha);

    // The refusal of a destination, or none: blank number or date, the
    // closing's number form, a date outside the selected open period, a key
    // already in use.
    core::resultado<std::optional<rechazo>> revisa(const QString& numero, QDate fecha);

    // Checks again and copies under exactly the checked key, in one
    // transaction. The copy is never a closing entry.
    core::hecho grabar(const QString& numero, QDate fecha, const QString& nombre, const QString& referencia);

private:
    core::entorno& e_;
    std::int64_t registro_;
    cabecera origen_;
};

}  // namespace ledger
