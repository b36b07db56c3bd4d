#pragma once
// A field's value into an editing control and back, by the field's kind:
// texts cut to the field's width (in capitals for an upper-case box),
// numbers with the field's decimals, dates as day/month/year with the
// empty date as an empty box, logicals in check boxes.
#include <QString>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/estructura.h"

class QWidget;

namespace formkit {

// The kind of control as the setting c_tipo_campo names it: "TEXTBOX",
// "SPINNER", "CHECKBOX", "EDITBOX"; another name for other controls.
QString clase_control(const QWidget* w);

// Shows v in the control. Without a field the value shows as it is.
void pon_en_control(QWidget* w, const core::valor& v, const core::campo* c = nullptr);

// The control's value ready for the field; a clear Spanish failure when the
// box holds no valid number or date.
core::resultado<core::valor> lee_de_control(const QWidget* w, const core::campo& c);

}  // namespace formkit
