#pragma once
// What the movements window reads: the posted lines of one account or of
// a range of accounts, optionally between two dates, by date and number.
#include <QDate>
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

struct linea_mov {
    std::int64_t registro = 0;  // record number in libror
    QDate fecha;
    QString numero;
    QString codigo;
    QString referencia;
    QString concepto;
    std::int64_t monto = 0;  // cents
};

class contab_cuentas_detalle_modelo {
public:
    // Either code may be empty: one alone stands for both; none lists all.
    contab_cuentas_detalle_modelo(core::entorno& e, const QString& codigo1, const QString& codigo2);

    // An empty date leaves that side open.
    core::hecho cargar(QDate desde, QDate hasta);
    const std::vector<linea_mov>& lineas() const { return lineas_; }

    // The chart name of a code, empty when the code is not in the chart.
    QString nombre_cuenta(const QString& codigo);
    // Why line i cannot be opened in the entry editor, or none.
    std::optional<rechazo> revisa_editar(int i) const;

    const QString& elcodigo1() const { return c1_; }
    const QString& elcodigo2() const { return c2_; }

private:
    core::entorno& e_;
    QString c1_, c2_;
    std::vector<linea_mov> lineas_;
};

}  // namespace ledger
