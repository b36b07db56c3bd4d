#pragma once
// The journal window "Libro Diario": the date range with its quick list
// ("Todo" included), the posted state of the entries, the budget-code
// switch, and the print of p2 with the layout the registry gives for RLD1.
#include "reports/marco_reporte.h"

namespace reports {

class rep_libro_diario : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_libro_diario(shell::contexto& ctx, QWidget* padre = nullptr);

    formkit::caja_fecha* rango1;
    formkit::caja_fecha* rango2;
    QComboBox* rango_fechas;
    QButtonGroup* seleccion;  // 1 "Actuales", 2 "Diferidos", 3 "Todos"
    QCheckBox* mostrar;
    QPushButton* generar_boton;

protected:
    void generar() override;
};

}  // namespace reports
