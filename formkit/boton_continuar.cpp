/*
 * Layers a hidden frame, a picture and a transparent button; the button's enter and leave events
 * toggle the frame, and its click closes the enclosing window.
 */
#include "formkit/boton_continuar.h"

#include <QEvent>

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

boton_continuar::boton_continuar(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("continuar"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(2);
    Shape1->hide();
    Image1 = new cuadro_icono(this, QStringLiteral("Image1"), QStringLiteral("continuar"));
    Command1 = boton_transparente(this, QStringLiteral("Continuar"));
    Command1->installEventFilter(this);
    // The window is looked up at click time, so the widget may be moved to another one after
    // construction.
    connect(Command1, &QPushButton::clicked, this, [this] { window()->close(); });
    resize(48, 48);
}

void boton_continuar::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Shape1->setGeometry(rect());
    // The inset equals the frame's line width, so the picture, which lies above the frame, does
    // not cover it.
    Image1->setGeometry(rect().adjusted(2, 2, -2, -2));
    Command1->setGeometry(rect());
    Command1->raise();
}

bool boton_continuar::eventFilter(QObject* o, QEvent* e) {
    if (o == Command1 && e->type() == QEvent::Enter) Shape1->show();
    if (o == Command1 && e->type() == QEvent::Leave) Shape1->hide();
    return QFrame::eventFilter(o, e);
}

}  // namespace formkit
