#pragma once
// What the account card reads, checks and writes: one account of either
// chart with its budget links (accounting chart) or its budgeted ranges
// (budget chart). The code checks of the box run again on the save.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "ledger/plan_cuentas.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

struct vinculo_presu {
    QString presupu;
    QString nombre;
};

struct rango_presu {
    QDate desde;
    QDate hasta;
    std::int64_t monto = 0;  // cents
};

class contab_cuentas_ficha_modelo {
public:
    // registro 0: a new account; otherwise the row of the chart to edit.
    contab_cuentas_ficha_modelo(core::entorno& e, plan p, std::int64_t registro);

    core::hecho abrir();  // reads the row and its lists
    bool nuevo() const { return registro_ == 0; }
    plan chart() const { return plan_; }

    // The account as the card holds it.
    QString codigo;
    QString nombre;
    std::vector<vinculo_presu> vinculos;
    std::vector<rango_presu> rangos;

    // The code a new card proposes: the highest code, or "1.".
    QString codigo_propuesto();
    // The refusal of a code, or none: blank, or carried by another row.
    std::optional<rechazo> revisa_codigo(const QString& c);
    // Adds a link to the budget account of that code when it has a name.
    bool agrega_vinculo(const QString& presupu);
    void agrega_rango(QDate hoy);

    // Whether a list is shown: only on detail codes.
    bool muestra_vinculos(const QString& c) const;
    bool muestra_rangos(const QString& c) const;

    // Checks everything again, then writes in one transaction: 1 after
    // creating, 2 after editing. A refusal comes back as a fallo of class
    // cancelado with its message; nothing is written then.
    core::resultado<int> grabar();

private:
    core::entorno& e_;
    plan plan_;
    std::int64_t registro_;
    QString anterior_;  // the stored code before this edit
};

}  // namespace ledger
