#pragma once
// The entry header card "Ficha Asiento Contable": number, date, description,
// reference, posted or deferred, and the book of the entry. It returns 1
// after creating, 2 after editing and 2 also when closed without saving, so
// the hub reloads in every case.
#include <QLineEdit>
#include <QRadioButton>

#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "ledger/diario/contab_compro_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_compro : public formkit::ventana {
    Q_OBJECT
public:
    // argumento: a text with "NUEVO" creates an entry, any other edits the
    // header of row registro.
    contab_compro(shell::contexto& ctx, const QString& argumento, std::int64_t registro, QWidget* padre = nullptr);

    bool revisa_numero();
    bool revisa_fecha();
    void guardar() override;
    contab_compro_modelo& modelo() { return modelo_; }

    QLineEdit* numero;
    formkit::caja_fecha* fecha;
    formkit::boton_fecha* calendario;
    QLineEdit* nombre;
    QLineEdit* referencia;
    QRadioButton* actual;
    QRadioButton* diferido;
    QRadioButton* ninguna;
    QRadioButton* compra;
    QRadioButton* venta;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void muestra();
    void toma();
    void avisa(const rechazo& r);

    shell::contexto& ctx_;
    contab_compro_modelo modelo_;
};

}  // namespace ledger
