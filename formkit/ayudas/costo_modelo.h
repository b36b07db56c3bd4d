#pragma once
// What forma_costocompuesto edits: one product's cost stages, read from
// `almacen_costo`, changed in memory and written back whole. The stages
// are worked out again after every change.
#include <QString>
#include <vector>

#include "core/datos/entorno.h"
#include "formkit/ayudas/costo_compuesto.h"

namespace formkit {

class costo_modelo {
public:
    costo_modelo(core::entorno& e, const QString& codigo);

    // Whether the product's table could be opened (the data store has told
    // the user when it could not).
    bool abierto() const { return abierto_; }
    const std::vector<etapa_costo>& etapas() const { return etapas_; }
    std::int64_t total() const { return total_; }
    bool cambiado() const { return cambiado_; }

    // Each takes the stage's position (from 0); false when there is none.
    bool sube(int i);
    bool baja(int i);
    bool alterna_porcentaje(int i);
    bool alterna_origen(int i);
    bool actualiza(int i, const QString& concepto, std::int64_t monto);
    bool elimina(int i);
    void agrega(const QString& concepto, std::int64_t monto);
    // Back to the concept list, or to "COSTO INICIAL" alone.
    void reinicia();
    // Replaces the product's rows of almacen_costo, in one transaction.
    core::hecho guarda();

    static inline const QString tabla = QStringLiteral("almacen_costo");
    static inline const QString conceptos = QStringLiteral("costocompuesto");

private:
    void lee();
    void calcula();
    bool alterna(int i, bool etapa_costo::*interruptor);

    core::entorno& e_;
    QString codigo_;
    bool abierto_ = false;
    bool cambiado_ = false;
    std::vector<etapa_costo> etapas_;
    std::int64_t total_ = 0;
};

}  // namespace formkit
