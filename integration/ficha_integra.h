#pragma once
// What the integration cards share: their text boxes, the refusal of a
// number that keeps the focus in its box, and the way out without saving.
#include <QBoxLayout>
#include <QLineEdit>
#include <optional>

#include "core/base/resultado.h"
#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace integration {

// A box named after its field, at most largo characters, with its caption
// as accessible name.
QLineEdit* caja_ficha(const QString& nombre, int largo, const QString& texto, const QString& leyenda);

// The card's "Guardar", centred at the foot of capa.
formkit::boton_guardar* guardar_al_pie(QBoxLayout* capa);

// True when the check found nothing to refuse; otherwise shows the refusal
// (or the failure) and keeps the focus in caja, which cannot be left.
bool acepta_numero(formkit::ventana& v, shell::contexto& ctx, QLineEdit* caja,
                   const core::resultado<std::optional<QString>>& revision);

// The close button and Esc ask "Desea abandonar los cambios?"; consent
// closes the card with the result it already holds, refusal puts the focus
// back on foco.
void pregunta_abandono(formkit::ventana& v, shell::contexto& ctx, QWidget* foco);

}  // namespace integration
