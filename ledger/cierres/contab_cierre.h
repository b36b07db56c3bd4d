#pragma once
// The closing window "Asiento de Cierre": writes or regenerates the
// year-end closing entry of the first open period. Result 2 after a save,
// 0 when closed without saving.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "formkit/boton_duda.h"
#include "formkit/boton_guardar.h"
#include "formkit/boton_si_no.h"
#include "formkit/ventana.h"
#include "ledger/cierres/contab_cierre_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_cierre : public formkit::ventana {
    Q_OBJECT
public:
    explicit contab_cierre(shell::contexto& ctx, QWidget* padre = nullptr);

    void guardar() override;
    void busca_resultado();
    contab_cierre_modelo& modelo() { return modelo_; }

    // The account picker: the chosen code, empty when the user left.
    std::function<QString(QWidget*)> elige_cuenta;

    QLineEdit* numero;
    QLineEdit* fecha;
    QLineEdit* nombre;
    QLineEdit* referencia;
    QLineEdit* ingresos;
    QLineEdit* egresos;
    QLineEdit* resultado;
    QPushButton* buscar;
    QCheckBox* confirma;
    formkit::boton_si_no* interruptor;
    formkit::boton_duda* duda;
    formkit::boton_guardar* graba;

private:
    void avisa(const QString& texto);
    shell::contexto& ctx_;
    contab_cierre_modelo modelo_;
};

}  // namespace ledger
