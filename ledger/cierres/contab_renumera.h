#pragma once
// The renumbering window "Renumeración Periodo": the entries of the last
// closed period get one running sequence from a proposed number. Result 2
// after a renumbering, 0 otherwise.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "formkit/boton_duda.h"
#include "formkit/boton_si_no.h"
#include "formkit/ventana.h"
#include "ledger/cierres/contab_renumera_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_renumera : public formkit::ventana {
    Q_OBJECT
public:
    explicit contab_renumera(shell::contexto& ctx, QWidget* padre = nullptr);

    void al_ganar_foco() override;
    void renumera();
    void obtiene_numero();
    contab_renumera_modelo& modelo() { return modelo_; }

    QLineEdit* numero;
    QLineEdit* periodo;
    QPushButton* obtener;
    QCheckBox* confirma;
    formkit::boton_si_no* interruptor;
    formkit::boton_duda* duda;
    QPushButton* renumerar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void avisa(const QString& texto, double segundos = 0);
    shell::contexto& ctx_;
    contab_renumera_modelo modelo_;
    QString error_;
};

}  // namespace ledger
