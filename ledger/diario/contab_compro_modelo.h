#pragma once
// What the entry header card reads, checks and writes: one header of libro,
// new or the hub's current entry. The checks of the number and date boxes
// run again, in their order, when the card saves.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/base/resultado.h"
#include "ledger/asientos.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

class contab_compro_modelo {
public:
    // registro: the header row of the entry to edit; ignored for a new one.
    contab_compro_modelo(core::entorno& e, bool nuevo, std::int64_t registro);

    // New: today's date and its next number. Edit: the stored header.
    core::hecho abrir();
    bool nuevo() const { return nuevo_; }

    // The header as the card holds it; fecha null while the box is empty.
    cabecera c;

    // Leaving the number box: empty number, the closing's form on an
    // ordinary entry, empty date, key of another entry.
    std::optional<rechazo> revisa_numero() const;
    // Leaving the date box: empty, or outside the selected open period (the
    // date then becomes today's). An accepted date of a new entry takes the
    // next number of that date.
    std::optional<rechazo> revisa_fecha();

    // Every check, then the write: 1 after creating, 2 after editing. A
    // refusal comes back as a fallo of class cancelado and writes nothing.
    core::resultado<int> grabar();
    // The box a refusal of grabar sends the focus to.
    QString foco_rechazo() const { return foco_; }

private:
    std::optional<rechazo> fecha_vacia_o_fuera() const;

    core::entorno& e_;
    bool nuevo_;
    std::int64_t registro_;
    QString foco_;
};

}  // namespace ledger
