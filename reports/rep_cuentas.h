#pragma once
// The chart report window "Plan de Cuentas": the words the account name
// must hold, the ordering, all accounts or those with a balance, the
// balance column, and the print of repcuenta1 with the layout the
// registry gives for RC01.
#include "reports/marco_reporte.h"

namespace reports {

class rep_cuentas : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_cuentas(shell::contexto& ctx, QWidget* padre = nullptr);

    QLineEdit* filtro;
    QButtonGroup* ordenado;    // 1 "Codigo", 2 "Nombre"
    QButtonGroup* seleccion;   // 1 "Todas", 2 "Con Saldo"
    QButtonGroup* muestra;     // 1 "Si", 2 "No"
    QPushButton* generar_boton;

protected:
    void generar() override;
};

}  // namespace reports
