/*
 * Opens a date picker on the current text of a field found by name, then writes the answer back
 * and returns the focus to that field. The field is searched for at each press, so it may be
 * created after this button or changed through pon_campo.
 */
#include "formkit/boton_fecha.h"

#include <QLineEdit>

#include "core/base/fecha.h"
#include "formkit/calendario.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "formkit/ventana.h"

namespace formkit {

boton_fecha::boton_fecha(QWidget* padre, const QString& campo) : QFrame(padre), campo_(campo) {
    setObjectName(QStringLiteral("boton_fecha"));
    Image1 = new cuadro_icono(this, QStringLiteral("Image1"), QStringLiteral("calendario"));
    fecha = boton_transparente(this, QStringLiteral("Permite seleccionar una fecha en el Calendario"));
    fecha->setObjectName(QStringLiteral("fecha"));
    connect(fecha, &QPushButton::clicked, this, &boton_fecha::pulsa);
    fecha->setAccessibleName(fecha->toolTip());
    resize(30, 30);
}

void boton_fecha::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Image1->setGeometry(rect());
    fecha->setGeometry(rect());
    fecha->raise();
}

void boton_fecha::pulsa() {
    QWidget* control = window()->findChild<QWidget*>(campo_);
    // A control that is not a line edit gets the focus back but no text; with no match at all, the
    // picker still opens, on a null date.
    auto* linea = qobject_cast<QLineEdit*>(control);
    const QDate actual = linea ? core::desde_dma(linea->text()) : QDate();
    // Filled by abrir through a reference and read further down, so the picker must have finished
    // by then.
    QDate elegida;
    auto abrir = [&] { elegida = elige_fecha(actual, window()); };
    if (auto* v = qobject_cast<ventana*>(window())) {
        v->hija(abrir);
    } else {
        abrir();
    }
    // Esc in the picker empties the box: an empty date, never a stand-in.
    if (linea) linea->setText(core::fecha_dma(elegida));
    if (control) control->setFocus(Qt::OtherFocusReason);
}

}  // namespace formkit
