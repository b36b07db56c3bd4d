#pragma once
// "Rango de Fechas a Procesar": the two dates of an integration run, both
// today's at opening, and "Iniciar Integración", which runs the hub's
// templates (the marked range, the one marked, or the current one) over
// them and closes after telling how many lines it wrote.
#include <QPushButton>
#include <vector>

#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/ventana.h"
#include "integration/integra_modelo.h"
#include "shell/contexto.h"

namespace integration {

class integra_procesar : public formkit::ventana {
    Q_OBJECT
public:
    // lista: the hub's listed templates in order; actual: the row it stands
    // on (-1 none); desde, hasta: the marked ends, empty when not marked.
    integra_procesar(shell::contexto& ctx, std::vector<plantilla_integra> lista, int actual, const QString& desde,
                     const QString& hasta, QWidget* padre = nullptr);

    void inicia();

    formkit::caja_fecha* fecha_desde;
    formkit::boton_fecha* calendario_desde;
    formkit::caja_fecha* fecha_hasta;
    formkit::boton_fecha* calendario_hasta;
    QPushButton* iniciar;

private:
    void avisa(const QString& texto);

    shell::contexto& ctx_;
    std::vector<plantilla_integra> plantillas_;
};

}  // namespace integration
