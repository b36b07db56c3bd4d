#pragma once
// What the closing window reads, checks and writes: the year-end closing
// entry of the first open period, its period closed when confirmed and the
// next period appended when missing.
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

struct asiento_cierre {
    QString nombre;
    QString referencia;
    QString ingresos;
    QString egresos;
    QString resultado;
    bool cierre = false;
};

class contab_cierre_modelo {
public:
    explicit contab_cierre_modelo(core::entorno& e) : e_(e) {}

    // Finds the first open period and the stored closing entry, if any.
    core::hecho abrir();
    QString numero() const { return numero_; }  // "CIE-" and the year
    QDate fecha() const { return fecha_; }
    bool existe() const { return registro_ != 0; }
    // As stored, or empty for a new entry.
    asiento_cierre datos;

    // The refusal of the values, or none.
    core::resultado<std::optional<rechazo>> revisa(const asiento_cierre& a);

    // Writes header, lines and periods in one transaction.
    core::hecho grabar(const asiento_cierre& a);

private:
    core::entorno& e_;
    QString numero_;
    QDate fecha_;
    std::int64_t registro_ = 0;
};

// The closing number of a closing date.
QString numero_cierre(QDate fecha);

}  // namespace ledger
