#pragma once
// The one shape of a ledger model's refusal: the message the window shows
// and the box that takes the focus. A check gives std::optional<rechazo>
// (none: it passes), or core::resultado<std::optional<rechazo>> when it
// reads tables and so can fail itself.
#include <QString>
#include <optional>

#include "core/base/resultado.h"

namespace ledger {

struct rechazo {
    QString texto;
    QString foco = {};  // object name of the box, empty when none
    bool operator==(const rechazo&) const = default;
};

// The message of a check's answer, empty when it passed.
inline QString texto_de(const std::optional<rechazo>& r) { return r ? r->texto : QString(); }

// A refusal met again when writing: a fallo of class cancelado, so the
// write stops with nothing done.
inline core::fallo negado(const rechazo& r, QString lugar = {}) {
    return core::hacer_fallo(core::clase_fallo::cancelado, r.texto, std::move(lugar));
}

}  // namespace ledger
