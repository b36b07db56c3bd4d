#pragma once
// The annulment of the last closing, as the journal hub's "Anular" runs
// it: the closing entry of the period before the last one is removed and
// that period reopened; the period the closing appended stays.
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace ledger {

struct anulacion_cierre {
    std::int64_t periodo = 0;  // row of periodo to reopen
    QDate fecha;               // its last day, the closing date
    QString numero;            // the closing entry's number
    QString pregunta;          // the question to ask before annulling
};

// What "Anular" would remove, or its refusal (class cancelado, with the
// message to show): a single period, an open period selected, or no
// closing entry on that period's last day.
core::resultado<anulacion_cierre> busca_anulacion(core::entorno& e);

// Removes the closing entry's lines and header and reopens the period, in
// one transaction.
core::hecho anula_cierre(core::entorno& e, const anulacion_cierre& a);

}  // namespace ledger
