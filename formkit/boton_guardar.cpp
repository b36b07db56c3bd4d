#include "formkit/boton_guardar.h"

#include <QEvent>

#include "formkit/caja_fecha.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "formkit/ventana.h"

namespace formkit {

boton_guardar::boton_guardar(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("guardar"));
    setFrameShape(QFrame::Box);
    setLineWidth(3);
    Command1 = new QPushButton(QStringLiteral("Guardar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);  // Enter in a field does not save
    Command1->setToolTip(QStringLiteral("Guarda los cambios realizados"));
    pon_icono(Command1, QStringLiteral("guardar"));
    Command1->setIconSize(QSize(24, 24));
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // A date box holding a date that does not exist refuses first.
        if (auto* v = qobject_cast<ventana*>(window()); v && caja_fecha::aceptan_todas(v)) v->guardar();
    });
    marco(false);
    resize(120, 60);
}

void boton_guardar::marco(bool foco) {
    pinta(this, color(foco ? constantes().cc_foco : constantes().cc_gris), color(constantes().cc_negro));
}

void boton_guardar::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    // 20 px smaller and centred: the frame colour shows as a 10 px border.
    Command1->setGeometry(10, 10, std::max(0, width() - 20), std::max(0, height() - 20));
}

bool boton_guardar::eventFilter(QObject* o, QEvent* e) {
    if (o == Command1 && e->type() == QEvent::FocusIn) marco(true);
    if (o == Command1 && e->type() == QEvent::FocusOut) marco(false);
    return QFrame::eventFilter(o, e);
}

}  // namespace formkit
