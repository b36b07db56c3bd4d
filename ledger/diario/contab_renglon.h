#pragma once
// The entry line card "Renglón de Asiento": one line of the entry on which
// the caller's header work table stands. Guardar shows only while the
// account is a valid detail account. Result: 0 nothing saved, 1 created,
// 2 updated; the caller recomputes the totals and balances.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "formkit/ajustar_ventana.h"
#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/boton_si_no.h"
#include "formkit/ventana.h"
#include "ledger/diario/contab_renglon_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_renglon : public formkit::ventana {
    Q_OBJECT
public:
    contab_renglon(shell::contexto& ctx, const entrada_renglon& k, QWidget* padre = nullptr);
    // The windows' tag string, "NUEVO,t_lib,t_libr,-150.00" or
    // "EDITAR,t_lib,t_libr...", read at the card's edge.
    contab_renglon(shell::contexto& ctx, const QString& argumento, QWidget* padre = nullptr);

    void valida_cuenta();
    void guardar() override;
    void al_ganar_foco() override;
    contab_renglon_modelo& modelo() { return modelo_; }

    // Designed size: the height with the invoice box shown; without it the
    // window ends at the box's top edge.
    static constexpr int ancho_ficha = 720;
    static constexpr int alto_con_factura = 650;
    // The height the window is moving to, and the box's top edge.
    int nuevoalto() const { return nuevoalto_; }
    int borde_factura();
    const formkit::ajustar_ventana* ajuste() const { return ajuste_; }

    // The account picker and the contacts directory (the directory in pick
    // mode by default): the chosen value, empty when closed without a choice.
    std::function<QString(QWidget*)> elige_cuenta;
    std::function<QString(QWidget*)> elige_rif;

    QLineEdit* codigo;
    QPushButton* lupa;
    QLabel* nombre_cuenta;
    QLineEdit* concepto;
    QLineEdit* referencia;
    QLineEdit* monto;
    QComboBox* tipo;
    QComboBox* presupuesto;
    QPushButton* cuadra;
    QGroupBox* factura;
    formkit::caja_fecha* fec_fis;
    QLineEdit* rif_fis;
    QPushButton* listin;
    QLineEdit* raz_fis;
    QLineEdit* dir_fis;
    QLineEdit* maq_fis;
    QLineEdit* con_fis;
    QLineEdit* fac_fis;
    QLineEdit* com_fis;
    QLineEdit* ndeb_fis;
    QLineEdit* ncre_fis;
    QLineEdit* afe_fis;
    QLineEdit* por_fis;
    QComboBox* iva_fis;
    QCheckBox* contribuye;  // hidden; the switch shows and flips it
    formkit::boton_si_no* contribuyente;
    QLineEdit* zet_fis;
    formkit::caja_fecha* fec_ret;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    contab_renglon(shell::contexto& ctx, const std::function<core::hecho(contab_renglon_modelo&)>& abre,
                   QWidget* padre);
    void muestra_factura();
    void paso_alto();
    void muestra();
    bool toma();

    shell::contexto& ctx_;
    contab_renglon_modelo modelo_;
    std::vector<vinculo_linea> vinculos_;
    QWidget* principal_;
    QTimer* reloj_alto_;
    formkit::ajustar_ventana* ajuste_;
    int nuevoalto_ = 0;
    bool swinicio_ = true;  // until the window first gains the focus
};

}  // namespace ledger
