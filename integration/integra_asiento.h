#pragma once
// "Ficha Asiento Contable": one integration template's number, description
// and reference. The number is checked when its box is left and again on
// "Guardar"; a changed number takes the template's lines along. Result: 1
// created, 2 edited, and 2 also when closed without saving, so the hub
// reloads.
#include <QLineEdit>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "integration/integra_modelo.h"
#include "shell/contexto.h"

namespace integration {

class integra_asiento : public formkit::ventana {
    Q_OBJECT
public:
    // modo: new when it holds "NUEVO"; otherwise actual (its registro) is edited.
    integra_asiento(shell::contexto& ctx, const QString& modo, const plantilla_integra& actual, QWidget* padre = nullptr);

    bool revisa_numero();
    void guardar() override;
    void pide_cierre() override;

    bool swnuevo;
    QLineEdit* numero;
    QLineEdit* nombre;
    QLineEdit* referencia;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    shell::contexto& ctx_;
    std::int64_t registro_;
    QString numero_antes_;  // the number the lines carry until the save
};

}  // namespace integration
