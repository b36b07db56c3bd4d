#pragma once
// The balance sheet window "Estado de Situación Financiera (Balance Gral.)":
// the date, the seven group prefixes and the level, and the print of p3
// with the layout the registry gives for RSF1.
#include <array>

#include "reports/marco_reporte.h"

namespace reports {

class rep_edo_si_fi : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_edo_si_fi(shell::contexto& ctx, QWidget* padre = nullptr);

    formkit::caja_fecha* rango2;
    std::array<QLineEdit*, 7> cuentas;
    QSpinBox* nivel;
    QPushButton* generar_boton;

protected:
    void generar() override;
};

}  // namespace reports
