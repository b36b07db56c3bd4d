#pragma once
// The duplication window "Duplicar Asiento Contable": the entry the hub
// stands on, copied with its lines to a new number and date. Result 2,
// whether it saved or was closed.
#include <QLineEdit>
#include <QRadioButton>

#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "ledger/cierres/contab_duplicar_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_duplicar : public formkit::ventana {
    Q_OBJECT
public:
    // registro: the row of libro to copy (the hub's current registro);
    // modo: the hub passes "EDITAR", and any value behaves alike.
    contab_duplicar(shell::contexto& ctx, std::int64_t registro, const QString& modo = QStringLiteral("EDITAR"),
                    QWidget* padre = nullptr);

    void guardar() override;
    // A date set by the program: inside the selected open period it
    // proposes the next number, else it tells so.
    void fecha_puesta();
    // The checks of the boxes on leaving them; true when they pass.
    bool revisa_fecha();
    bool revisa_numero();

    QLineEdit* o_numero;
    QLineEdit* o_fecha;
    QLineEdit* o_nombre;
    QLineEdit* o_referencia;
    QRadioButton* actual;
    QRadioButton* diferido;
    QRadioButton* ninguna;
    QRadioButton* compra;
    QRadioButton* venta;
    formkit::caja_fecha* fecha;
    formkit::boton_fecha* calendario;
    QLineEdit* numero;
    QLineEdit* nombre;
    QLineEdit* referencia;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void avisa(const QString& texto, double segundos = 0);
    void propone(QDate f);
    shell::contexto& ctx_;
    contab_duplicar_modelo modelo_;
};

}  // namespace ledger
