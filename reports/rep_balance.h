#pragma once
// The trial balance window "Balance de Comprobación": the date of the
// balance, the account range, and the print of p5 with the layout the
// registry gives for RB01.
#include "reports/marco_reporte.h"

namespace reports {

class rep_balance : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_balance(shell::contexto& ctx, QWidget* padre = nullptr);

    formkit::caja_fecha* rango2;
    QLineEdit* cuenta1;
    QLineEdit* cuenta2;
    QPushButton* generar_boton;

protected:
    void generar() override;
};

}  // namespace reports
