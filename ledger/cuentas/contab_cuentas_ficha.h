#pragma once
// The account card: code and name of one account of either chart, with
// the budget links of an accounting detail account or the budgeted ranges
// of a budget detail account. Esc closes without saving (result 0).
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "ledger/cuentas/contab_cuentas_ficha_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_cuentas_ficha : public formkit::ventana {
    Q_OBJECT
public:
    // etiqueta: "<NUEVO>" or "<EDITAR>", "<TITULO ...>", "<ARCHIVO cuenta>"
    // and the flag "<CONTABLE>" for the accounting chart; registro: the
    // row of the chart to edit. Result: 0 nothing saved, 1 created, 2 edited.
    contab_cuentas_ficha(shell::contexto& ctx, const QString& etiqueta, std::int64_t registro,
                         QWidget* padre = nullptr);

    // The code box's checks; true when they pass.
    bool revisa_codigo();
    void guardar() override;
    contab_cuentas_ficha_modelo& modelo() { return modelo_; }

    // The budget account picker: the chosen code, empty when none.
    std::function<QString(QWidget*)> elige_presupuesto;

    QLineEdit* codigo;
    QLineEdit* nombre;
    QWidget* caja_vinculos;
    QTableWidget* vinculos;
    QPushButton* agrega_vinculo;
    QPushButton* borra_vinculo;
    QWidget* caja_rangos;
    QTableWidget* rangos;
    QPushButton* agrega_rango;
    QPushButton* borra_rango;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void muestra_listas();
    void llena_vinculos();
    void llena_rangos();
    void al_editar_rango(QTableWidgetItem* it);
    void al_editar_nombre();
    bool confirma_borrado();
    void avisa(const QString& texto);

    shell::contexto& ctx_;
    contab_cuentas_ficha_modelo modelo_;
    bool llenando_ = false;
};

}  // namespace ledger
