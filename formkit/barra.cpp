/*
 * Watches its own events to switch between an idle look and an invitation. Entering starts a
 * single-shot timer and leaving cancels it, so the contact action runs only if the pointer stays
 * or clicks. The action itself is a callback taken from the shared configuration.
 */
#include "formkit/barra.h"

#include <QEvent>

#include "formkit/kit.h"

namespace formkit {

barra::barra(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("barra"));
    setProperty("etiqueta", QStringLiteral("ancho-abajo"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setCursor(Qt::PointingHandCursor);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &barra::abre_contacto);
    // The bar filters its own events, which is why eventFilter compares the object with this.
    installEventFilter(this);
    setFixedHeight(24);
    sale();
}

void barra::entra() {
    pinta(this, color(constantes().cc_celeste), color(constantes().cc_negro));
    pinta(Label1, color(constantes().cc_celeste), color(constantes().cc_negro));
    // Without globals the invitation still shows, with nothing after the colon.
    const QString fecha = config().g ? config().g->mi_actualizado : QString();
    Label1->setText(QStringLiteral("Contactanos - Actualización: ") + fecha);
    Timer1->start(ms(5000));
}

void barra::sale() {
    pinta(this, color(constantes().cc_negro), color(constantes().cc_blanco));
    pinta(Label1, color(constantes().cc_negro), color(constantes().cc_blanco));
    Label1->setText(QStringLiteral("Diseñado por: Quelmar"));
    Timer1->stop();
}

void barra::abre_contacto() {
    // A click before the timeout cancels the pending one, so a single stay does not open the
    // contact twice.
    Timer1->stop();
    if (config().abrir_contacto) config().abrir_contacto();
}

bool barra::eventFilter(QObject* o, QEvent* e) {
    if (o == this && e->type() == QEvent::Enter) entra();
    if (o == this && e->type() == QEvent::Leave) sale();
    // A click on the credit line reaches the bar too, as the label ignores it.
    if (o == this && e->type() == QEvent::MouseButtonRelease) abre_contacto();
    return QFrame::eventFilter(o, e);
}

void barra::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Label1->setGeometry(rect());
}

}  // namespace formkit
