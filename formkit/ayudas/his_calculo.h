#pragma once
// The calculator's history: the company's past expressions in a one-column
// grid, the last 20 in view; a double click or Space hands one back, Esc
// gives nothing, the waste bin empties the history after asking.
#include <QTableWidget>
#include <QToolButton>

#include "core/datos/entorno.h"
#include "formkit/ayudas/calculadora_modelo.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"

namespace formkit {

class his_calculo : public ventana {
    Q_OBJECT
public:
    his_calculo(core::entorno& e, calculadora_modelo& modelo, servicios_ventanas& srv, QWidget* padre = nullptr);

    // The chosen expression, trimmed (xret_hiscal); empty until one is chosen.
    const QString& retorno() const { return xret_hiscal_; }

    void al_ganar_foco() override;

    QTableWidget* lista;
    QToolButton* papelera;

protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    void elige(int fila);
    void al_vaciar();

    core::entorno& e_;
    calculadora_modelo& modelo_;
    servicios_ventanas& srv_;
    QString xret_hiscal_;
};

}  // namespace formkit
