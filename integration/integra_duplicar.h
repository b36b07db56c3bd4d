#pragma once
// "Duplicar Asiento a Integrar": copies the hub's current template with its
// lines under a new number, description and reference. The number is
// checked when its box is left and again on "Guardar". Always returns 2,
// so the hub reloads standing on the origin.
#include <QLineEdit>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "integration/integra_modelo.h"
#include "shell/contexto.h"

namespace integration {

class integra_duplicar : public formkit::ventana {
    Q_OBJECT
public:
    integra_duplicar(shell::contexto& ctx, const QString& modo, const plantilla_integra& origen, QWidget* padre = nullptr);

    bool revisa_numero();
    void guardar() override;
    void pide_cierre() override;

    QLineEdit* numero_origen;
    QLineEdit* nombre_origen;
    QLineEdit* referencia_origen;
    QLineEdit* numero;
    QLineEdit* nombre;
    QLineEdit* referencia;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    shell::contexto& ctx_;
    plantilla_integra origen_;
};

}  // namespace integration
