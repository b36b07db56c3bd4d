#include "shell/entra2.h"

#include <QMovie>

#include "formkit/kit.h"
#include "shell/pantalla.h"

namespace shell {

entra2::entra2(contexto& ctx, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), ctx_(ctx) {
    setObjectName(QStringLiteral("entra2"));
    core::globales& g = ctx.e.g;
    g.la_etapa = 0;
    fondo = pantalla_completa(this, g);
    const QSize pantalla = size();

    imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("imagen"));
    imagen->setGeometry(0, 100, 300, 200);
    if (const QString r = formkit::recurso(QStringLiteral("introduccion31.gif")); !r.isEmpty()) {
        auto* peli = new QMovie(r, {}, imagen);
        imagen->setMovie(peli);
        peli->start();
    }
    // The product name and the version on two lines: a label draws the
    // carriage return between them as a blank.
    producto = new QLabel(QString(g.miproyecto).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    producto->setObjectName(QStringLiteral("producto"));
    producto->setGeometry(320, imagen->y(), 300, 40);
    creditos = new QLabel(QStringLiteral("Versión: ") + g.mi_version + QStringLiteral("\nDiseñado por:\n Quelmar"), this);
    creditos->setObjectName(QStringLiteral("creditos"));
    creditos->setGeometry(320, imagen->geometry().bottom() + 1 - 60, 300, 60);
    mensaje = new QLabel(QStringLiteral("Cargando el Sistema..."), this);
    mensaje->setObjectName(QStringLiteral("mensaje"));
    mensaje->setGeometry(0, imagen->geometry().bottom() + 70, 320, 20);
    marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("marco"));
    marco->setFrameShape(QFrame::Box);
    marco->setGeometry(0, mensaje->geometry().bottom() + 4, ancho_final + 4, 14);
    barra = new QFrame(marco);
    barra->setObjectName(QStringLiteral("barra"));
    barra->setAutoFillBackground(true);
    formkit::pinta(barra, QColor(100, 200, 250), Qt::black);
    barra->setGeometry(2, 2, 0, 10);
    mensaje->hide();
    marco->hide();

    // The block of controls, centred on the screen.
    int derecha = 0, abajo = 0;
    for (QWidget* w : {static_cast<QWidget*>(imagen), static_cast<QWidget*>(producto),
                       static_cast<QWidget*>(creditos), static_cast<QWidget*>(marco)}) {
        derecha = std::max(derecha, w->geometry().right() + 1);
        abajo = std::max(abajo, w->geometry().bottom() + 1);
    }
    const QPoint desplaza((pantalla.width() - derecha) / 2, (pantalla.height() - abajo) / 2);
    for (QWidget* w : {static_cast<QWidget*>(imagen), static_cast<QWidget*>(producto),
                       static_cast<QWidget*>(creditos), static_cast<QWidget*>(mensaje), static_cast<QWidget*>(marco)})
        w->move(w->pos() + desplaza);

    desvanece = new QPropertyAnimation(this, "windowOpacity", this);
    desvanece->setStartValue(1.0);
    desvanece->setEndValue(0.0);
    desvanece->setDuration(formkit::ms(500));
    connect(desvanece, &QPropertyAnimation::finished, this, &QDialog::accept);

    reloj = new QTimer(this);
    reloj->setInterval(formkit::ms(20));
    connect(reloj, &QTimer::timeout, this, &entra2::tic);
    if (formkit::config().animar)
        reloj->start();
    else
        QTimer::singleShot(0, this, &QDialog::accept);
}

void entra2::tic() {
    if (abriendo_) {
        bool falta = false;
        if (producto->y() > imagen->y() - 80) {
            producto->move(producto->x(), std::max(imagen->y() - 80, producto->y() - 2));
            falta = true;
        }
        if (creditos->y() < imagen->geometry().bottom() + 1) {
            creditos->move(creditos->x(), std::min(imagen->geometry().bottom() + 1, creditos->y() + 2));
            falta = true;
        }
        if (falta) return;
        abriendo_ = false;
        mensaje->show();
        marco->show();
        reloj->setInterval(formkit::ms(8));
        return;
    }
    barra->resize(std::min(ancho_final, barra->width() + 4), barra->height());
    if (barra->width() < ancho_final) return;
    termina();
}

void entra2::termina() {
    reloj->stop();
    desvanece->start();
}

void entra2::done(int r) {
    reloj->stop();
    ctx_.e.g.la_etapa = 2;
    QDialog::done(r);
}

}  // namespace shell
