#pragma once
// What the chart window reads, checks and writes: the listed accounts of
// one chart with their stored figures, the marked range of codes, the
// import of the standard chart, the copy into the budget chart, and the
// deletion of one account or of the marked range.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "ledger/plan_cuentas.h"
#include "ledger/plan_periodos.h"
#include "ledger/rechazo.h"

namespace core {
struct entorno;
}

namespace ledger {

struct fila_plan {
    std::int64_t registro = 0;  // record number in the chart's table
    QString codigo;
    QString nombre;
    std::int64_t saldo = 0;  // cents, as the balance run stored them
    std::int64_t pre_eje = 0;
    std::int64_t pre_ini = 0;
};

class contab_cuentas_modelo {
public:
    explicit contab_cuentas_modelo(core::entorno& e) : e_(e) {}

    // The period list; the first (newest) period is published.
    core::hecho carga_periodos();
    const std::vector<periodo_lista>& periodos() const { return periodos_; }
    void elige_periodo(int i);

    // Changes the chart and clears the marked range.
    void pon_plan(plan p);
    plan actual() const { return plan_; }

    // Every account whose code and name hold all the words of buscando,
    // in code order, with its stored figures; recalcular runs the balance
    // run over the selected period first.
    core::hecho cargar(const QString& buscando, bool recalcular = true);
    const std::vector<fila_plan>& filas() const { return filas_; }
    // The row of registro, or 0.
    int fila_de(std::int64_t registro) const;

    // The marked range: a click on the selection column of code c.
    void marca(const QString& c);
    const QString& desde() const { return desde_; }
    const QString& hasta() const { return hasta_; }
    bool marcada(const QString& codigo) const;

    // The refusal to show before the question, or none.
    std::optional<rechazo> revisa_importar();
    std::optional<rechazo> revisa_duplicar();
    core::hecho importa_modelo();   // zmodelo into the empty cuenta
    core::hecho duplica_contable();  // cuenta into the empty presupuesto

    // The refusal of deleting row i (steps of the single delete), or none.
    std::optional<rechazo> revisa_borrar(int i);
    core::hecho borra(std::int64_t registro);
    // Deletes every listed account of the marked range that has no
    // balance, lines or sub-accounts, in code order: how many went.
    core::resultado<int> borra_rango();

private:
    core::resultado<bool> vacia(const QString& tabla);
    core::resultado<std::optional<rechazo>> motivo_borrar(const fila_plan& f);

    core::entorno& e_;
    plan plan_ = plan::contable;
    std::vector<fila_plan> filas_;
    std::vector<periodo_lista> periodos_;
    QString desde_, hasta_;
};

}  // namespace ledger
