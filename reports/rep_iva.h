#pragma once
// The VAT report windows: the purchase and sales books and the VAT summary
// over a range of dates, and the withholding voucher of one number. Each
// prints p2 with the layout the registry gives for its key.
#include <QLineEdit>
#include <QToolButton>

#include "reports/marco_reporte.h"
#include "reports/rep_iva_modelo.h"

namespace reports {

// "Reporte Libro de Compras", "Reporte Libro de Ventas", "Resumen del I.V.A.".
class rep_libro_iva : public marco_reporte {
    Q_OBJECT
public:
    rep_libro_iva(shell::contexto& ctx, libro_iva libro, QWidget* padre = nullptr);

    formkit::caja_fecha* rango1;
    formkit::caja_fecha* rango2;
    QComboBox* rango_fechas;
    QCheckBox* check1 = nullptr;  // "Reporte Resumen?"; none in the summary
    QPushButton* generar_boton;

    // Every open table closed, then the box whose check failed refocused.
    void al_ganar_foco() override;

protected:
    void generar() override;

private:
    libro_iva libro_;
};

// "Reporte de Retenciones": the voucher box with its pick window.
class rep_retencion : public marco_reporte {
    Q_OBJECT
public:
    explicit rep_retencion(shell::contexto& ctx, QWidget* padre = nullptr);

    // The pick window "Comprobantes de Retención"; tests answer it. An
    // empty text when closed without a choice.
    std::function<QString(QWidget*)> elige_comprobante;
    void pulsa_buscar_comprobante();

    QLineEdit* compro;
    QToolButton* buscar;
    QPushButton* generar_boton;

    void al_ganar_foco() override;

protected:
    void generar() override;
};

}  // namespace reports
