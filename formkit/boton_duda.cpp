/*
 * Alternates two pictures on a timer and, when clicked, packs its public fields into one tag
 * string and shows it. The pointer events only change enelboton and the timer's interval; parpadea
 * reads that flag at each tick to pick the slow or the quick rhythm. The fields are read at the
 * click, so they can be changed at any time before it.
 */
#include "formkit/boton_duda.h"

#include <QEvent>

#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "formkit/mensaje.h"
#include "formkit/ventana.h"

namespace formkit {

boton_duda::boton_duda(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("duda"));
    duda1 = new cuadro_icono(this, QStringLiteral("duda1"), QStringLiteral("duda1"));
    duda2 = new cuadro_icono(this, QStringLiteral("duda2"), QStringLiteral("duda2"));
    duda2->hide();
    duda = boton_transparente(this, QStringLiteral("Click para Información..."));
    duda->setObjectName(QStringLiteral("duda"));
    duda->setCursor(Qt::PointingHandCursor);
    duda->installEventFilter(this);
    connect(duda, &QPushButton::clicked, this, &boton_duda::pulsa);
    duda->setAccessibleName(duda->toolTip());
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &boton_duda::parpadea);
    Timer1->start(ms(2000));
    resize(32, 32);
}

void boton_duda::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    duda1->setGeometry(rect());
    duda2->setGeometry(rect());
    duda->setGeometry(rect());
    duda->raise();
}

void boton_duda::parpadea() {
    if (!enelboton) {
        duda1->setVisible(!duda1->isVisible());
        // Reads the visibility just changed on the line above, so the order of the two calls
        // matters.
        duda2->setVisible(!duda1->isVisible());
        return;
    }
    // Under the pointer: 600 ms the first picture, 200 ms the second.
    const bool segunda = duda2->isVisible();
    duda1->setVisible(segunda);
    duda2->setVisible(!segunda);
    Timer1->start(ms(segunda ? 600 : 200));
}

bool boton_duda::eventFilter(QObject* o, QEvent* e) {
    if (o == duda && e->type() == QEvent::Enter) {
        enelboton = true;
        // A short first interval makes the quick blink begin at once instead of after what is left
        // of the 2000 ms.
        Timer1->start(ms(50));
    }
    if (o == duda && e->type() == QEvent::Leave) {
        enelboton = false;
        Timer1->start(ms(2000));
        duda1->show();
        duda2->hide();
    }
    return QFrame::eventFilter(o, e);
}

QString boton_duda::etiqueta_mensaje() const {
    const QString texto = mensaje.isEmpty() ? comentario : mensaje;
    QString t = QStringLiteral("<MENSAJE ") + texto + QStringLiteral("><TITULO ") + titulo + QLatin1Char('>');
    // The status tip and audio are independent: with both set, the string carries two AUDIO tags,
    // the status tip's first.
    if (!statusTip().isEmpty()) t += QStringLiteral("<AUDIO ") + statusTip() + QLatin1Char('>');
    if (!audio.isEmpty()) t += QStringLiteral("<AUDIO ") + audio + QLatin1Char('>');
    if (izquierda) t += QStringLiteral("<IZQUIERDA>");
    // The fraction is dropped, so 16.9 gives 16 and 0.5 gives no size tag. Only the first three
    // characters are kept: 1200 becomes 120.
    const int tama = static_cast<int>(tama_letra);
    if (tama != 0) t += QStringLiteral("<TAMA_LETRA ") + QString::number(tama).left(3) + QLatin1Char('>');
    return t;
}

void boton_duda::pulsa() {
    const QString t = etiqueta_mensaje();
    auto muestra = [&] { return mostrar ? mostrar(t) : abre_mensaje(t, 0, window()); };
    // Only a ventana keeps the result; in another kind of window it is dropped. The lambdas
    // capture locals by reference, so they must not outlive this call.
    if (auto* v = qobject_cast<ventana*>(window()))
        v->hija([&] { v->mensaje = muestra(); });
    else
        muestra();
}

}  // namespace formkit
