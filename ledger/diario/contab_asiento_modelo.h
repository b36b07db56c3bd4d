#pragma once
// What the posted entry editor reads and writes: the posted lines of one
// entry in the work table t_asi, its posted header in t_liba for the line
// card, the deletion of a line and the entry's stored totals.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "ledger/asientos.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

class contab_asiento_modelo {
public:
    contab_asiento_modelo(core::entorno& e, QDate fecha, const QString& numero);

    // Makes t_liba with the header when it is posted, and t_asi.
    core::hecho abrir();
    bool asentado() const { return asentado_; }
    const cabecera& cabeza() const { return cabeza_; }

    // Rebuilds t_asi: the entry's posted lines in code order.
    core::hecho recargar();
    const std::vector<linea_asiento>& lineas() const { return lineas_; }

    // The sum of the listed amounts with two decimals ("-150.00").
    QString diferencia() const;
    // The line card's parameter: mode, t_liba, t_asi, difference.
    QString argumento(const QString& modo) const;
    // "Nuevo" on an entry that is not posted would give the new line an
    // empty key: its refusal, or none.
    std::optional<rechazo> revisa_nuevo() const;
    // Stands t_asi on the line of that libror row, for "Editar".
    bool pon_actual(std::int64_t registro);

    // Deletes a line of this entry and recomputes the header's totals, in
    // one transaction.
    core::hecho borra(std::int64_t registro);
    core::hecho recalcula();

    // The account's name in the chart, empty when none.
    QString nombre_cuenta(const QString& codigo) const;

private:
    core::entorno& e_;
    QDate fecha_;
    QString numero_;
    bool asentado_ = false;
    cabecera cabeza_;
    std::vector<linea_asiento> lineas_;
};

}  // namespace ledger
