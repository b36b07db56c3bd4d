/*
 * Lays a transparent push button over an icon of the same size and leaves what a click does to the
 * subclass or the window.
 */
#include "formkit/buscar/boton_dato.h"

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

boton_dato::boton_dato(core::entorno& e, const QString& nombre, const QString& dibujo, QWidget* padre)
    : QFrame(padre), e_(e) {
    setObjectName(nombre);
    Image1 = new cuadro_icono(this, QStringLiteral("Image1"), dibujo);
    Command1 = boton_transparente(this);
    connect(Command1, &QPushButton::clicked, this, &boton_dato::pulsa);
    resize(24, 24);
}

void boton_dato::pulsa() {
    if (otra_accion) otra_accion();
    else actua();
}

void boton_dato::resizeEvent(QResizeEvent* ev) {
    QFrame::resizeEvent(ev);
    Image1->setGeometry(rect());
    Command1->setGeometry(rect());
    // The button must stay above the picture, or the picture would cover it and take the mouse.
    Command1->raise();
}

}  // namespace formkit
