#pragma once
// The general ledger window "Mayor Analítico": the date range with its
// quick list, the account range, the budget-code switch, and the print of
// rep_mayor1 with the layout the registry gives for RMA1.
#include "reports/marco_reporte.h"

namespace reports {

class rep_mayor : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_mayor(shell::contexto& ctx, QWidget* padre = nullptr);

    formkit::caja_fecha* rango1;
    formkit::caja_fecha* rango2;
    QComboBox* rango_fechas;
    QLineEdit* cuenta1;
    QLineEdit* cuenta2;
    QCheckBox* mostrar;
    QPushButton* generar_boton;

protected:
    void generar() override;
};

}  // namespace reports
