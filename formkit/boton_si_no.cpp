/*
 * Shows a check box as a sliding switch without keeping a value of its own: the box is the only
 * state, read again by refresca. A press flips the box first; with animation on, a timer then
 * moves the visible knob until it meets the hidden one, and the final layout and pictures are set
 * from the box. While the timer runs, resize and show events leave the knobs alone.
 */
#include "formkit/boton_si_no.h"

#include <QKeyEvent>

#include "formkit/kit.h"

namespace formkit {

boton_si_no::boton_si_no(QWidget* padre, const QString& caja, const QString& comentario)
    : QFrame(padre), ruta_(caja), comentario_(comentario) {
    setObjectName(QStringLiteral("si_no"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(3);
    Shape1->hide();
    fondo = cuadro_imagen(this, QStringLiteral("fondo"), QString());
    // Without pictures the switch still reads: plain colours stand in.
    elno = cuadro_imagen(this, QStringLiteral("elno"), QStringLiteral("si_no_no.png"));
    elsi = cuadro_imagen(this, QStringLiteral("elsi"), QStringLiteral("si_no_si.png"));
    for (QLabel* l : {elno, elsi})
        if (l->pixmap().isNull()) pinta(l, color(constantes().cc_blanco), color(constantes().cc_negro));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &boton_si_no::paso);
    Command1 = boton_transparente(this);
    Command1->setFocusPolicy(Qt::StrongFocus);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &boton_si_no::pulsa);
    resize(80, 30);
}

QCheckBox* boton_si_no::caja() const {
    // A box named directly wins over the path. The QPointer turns null if that box is destroyed,
    // and the path is then used again.
    if (caja_) return caja_;
    QObject* aqui = window();
    // "destino.Check1" finds destino under the window, then Check1 under destino. A name that is
    // not found leaves null for the remaining steps.
    for (const QString& nombre : ruta_.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        aqui = aqui ? aqui->findChild<QObject*>(nombre) : nullptr;
    }
    return qobject_cast<QCheckBox*>(aqui);
}

void boton_si_no::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    // Placing the knobs now would throw the moving one back to its end; paso does the layout when
    // the run finishes.
    if (!animando()) coloca();
}

void boton_si_no::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    if (!animando()) refresca();
}

void boton_si_no::coloca() {
    Shape1->setGeometry(rect());
    const QRect dentro = rect().adjusted(2, 2, -2, -2);
    fondo->setGeometry(dentro);
    // At the default 80 by 30 the inner width is 76 and each knob is 29 wide, so elno starts at x
    // = 2 and elsi at 49.
    const int ancho = static_cast<int>(dentro.width() / 2.54);
    elno->setGeometry(dentro.left(), dentro.top(), ancho, dentro.height());
    elsi->setGeometry(dentro.right() + 1 - ancho, dentro.top(), ancho, dentro.height());
    Command1->setGeometry(rect());
    Command1->raise();
}

void boton_si_no::refresca() {
    const QCheckBox* c = caja();
    // A missing box reads as no.
    const bool si = c && c->isChecked();
    elno->setVisible(!si);
    elsi->setVisible(si);
    fondo->setPixmap(imagen(si ? QStringLiteral("si_no_verde.png") : QStringLiteral("si_no_gris.png")));
    // The track's rounded ends show what is behind it; a plain colour only stands in for a missing picture.
    if (fondo->pixmap().isNull())
        pinta(fondo, color(si ? constantes().cc_verde : constantes().cc_gris), color(constantes().cc_negro));
    else
        fondo->setAutoFillBackground(false);
}

void boton_si_no::pulsa() {
    QCheckBox* c = caja();
    if (!c) return;
    c->setChecked(!c->isChecked());
    if (!config().animar) {
        coloca();
        refresca();
        return;
    }
    // A press during a run flips the box again but does not restart the run; its end shows
    // whatever the box then holds.
    if (!animando()) Timer1->start(ms(10));
}

void boton_si_no::paso() {
    const int x1 = elno->x();
    const int x2 = elsi->x();
    // The picture still visible is the old state's knob, as refresca has not run since the flip.
    QLabel* perilla = elno->isVisible() ? elno : elsi;
    // A sixth of the remaining gap, so the knob slows down: from 2 towards 49 the steps start as
    // 7, 6, 5. The minimum of 1 guarantees arrival, and the step never exceeds the gap.
    const int paso = std::max(1, (x2 - x1) / 6);
    if (x1 < x2) {
        perilla->move(perilla->x() + (perilla == elno ? paso : -paso), perilla->y());
        return;
    }
    Timer1->stop();
    // Hidden before coloca sends it back to its own end, so that jump is not seen; refresca then
    // shows the right knob.
    perilla->hide();
    coloca();
    refresca();
}

bool boton_si_no::eventFilter(QObject* o, QEvent* e) {
    if (o != Command1) return QFrame::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->text() == QLatin1String("S") || k->text() == QLatin1String("s") || k->key() == Qt::Key_Return ||
            k->key() == Qt::Key_Enter) {
            pulsa();
            // Consumes the key, so Enter does not go on to a dialog's default button.
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn && comentario_.contains(QLatin1String("borde"))) Shape1->show();
    if (e->type() == QEvent::FocusOut) Shape1->hide();
    return QFrame::eventFilter(o, e);
}

}  // namespace formkit
