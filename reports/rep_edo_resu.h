#pragma once
// The income statement window "Estado de Resultados": the date up to which
// it sums, the income and expense prefixes and the level, and the print of
// p3 with the layout the registry gives for RER1. Its "Desde:" box is shown
// and not read: the balances run from the first line of the books.
#include <array>

#include "reports/marco_reporte.h"

namespace reports {

class rep_edo_resu : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_edo_resu(shell::contexto& ctx, QWidget* padre = nullptr);

    formkit::caja_fecha* rango2;
    std::array<QLineEdit*, 4> cuentas;
    QSpinBox* nivel;
    formkit::caja_fecha* rango1;
    QPushButton* generar_boton;

protected:
    void generar() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace reports
