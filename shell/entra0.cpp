/*
 * Shows a square splash dialog that plays a short animation and then accepts itself. Three timers
 * run in turn: one drives mueve_barras, which slides black bars off the picture, the next drives
 * cambia_imagen, which swaps two pictures faster and faster, and the last closes the dialog. With
 * animation off the first two are not started.
 */
#include "shell/entra0.h"

#include "formkit/kit.h"

namespace shell {

namespace {
constexpr int lado = 400;
}

entra0::entra0(contexto& ctx, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName(QStringLiteral("entra0"));
    setModal(true);
    setFixedSize(lado, lado);
    formkit::pinta(this, Qt::black, Qt::white);
    ctx.e.g.la_etapa = 1;
    // Widgets made later lie on top: imagen1 covers imagen2, and the ten bars of 40 pixels cover
    // the whole square until they slide away.
    imagen2 = formkit::cuadro_imagen(this, QStringLiteral("imagen2"), QStringLiteral("tarvo2-1.png"));
    imagen1 = formkit::cuadro_imagen(this, QStringLiteral("imagen1"), QStringLiteral("tarvo2.png"));
    for (QLabel* i : {imagen1, imagen2}) i->setGeometry(0, 0, lado, lado);
    auto* autor = new QLabel(QStringLiteral("Quelmar"), this);
    autor->setObjectName(QStringLiteral("autor"));
    autor->move(lado / 2 - 30, lado - 30);
    for (int k = 0; k < 10; ++k) {
        auto* b = new QLabel(this);
        b->setObjectName(QStringLiteral("barra%1").arg(k));
        b->setAutoFillBackground(true);
        formkit::pinta(b, Qt::black, Qt::black);
        b->setGeometry(0, k * 40, lado, 40);
        barras.push_back(b);
    }

    reloj_barras = new QTimer(this);
    reloj_barras->setInterval(formkit::ms(15));
    connect(reloj_barras, &QTimer::timeout, this, &entra0::mueve_barras);
    reloj_imagen = new QTimer(this);
    connect(reloj_imagen, &QTimer::timeout, this, &entra0::cambia_imagen);
    reloj_cierre = new QTimer(this);
    reloj_cierre->setSingleShot(true);
    connect(reloj_cierre, &QTimer::timeout, this, &QDialog::accept);
    if (formkit::config().animar) {
        reloj_barras->start();
    } else {
        for (QLabel* b : barras) b->hide();
        // A timer of 0 fires only once the event loop runs, so a caller can still enter exec()
        // before accept ends it.
        reloj_cierre->start(0);
    }
}

void entra0::focusInEvent(QFocusEvent* e) {
    QDialog::focusInEvent(e);
    if (reloj_barras->isActive()) reloj_barras->setInterval(formkit::ms(50));
}

void entra0::mueve_barras() {
    sigue = false;
    for (int k = 0; k < static_cast<int>(barras.size()); ++k) {
        if (k < letoca) continue;
        QLabel* b = barras[static_cast<size_t>(k)];
        const int x = b->x();
        // Even bars go left and odd ones right, 20 pixels a tick: from 0 to -400 or 400 takes 20
        // ticks. On the tick after that no bar moves, sigue stays false and the picture timer
        // takes over.
        if (k % 2 == 0 && x > -lado) {
            b->move(x - 20, b->y());
            sigue = true;
        } else if (k % 2 == 1 && x < lado) {
            b->move(x + 20, b->y());
            sigue = true;
        } else {
            ++letoca;
        }
    }
    if (sigue) return;
    reloj_barras->stop();
    intervalo_imagen_ = 150;
    reloj_imagen->start(formkit::ms(intervalo_imagen_));
}

void entra0::cambia_imagen() {
    ++loscambios;
    // From 150 the wait drops to 140, 130, 120, 110 and 100 over the first five calls.
    intervalo_imagen_ -= 10;
    reloj_imagen->setInterval(formkit::ms(intervalo_imagen_));
    (loscambios % 2 == 0 ? imagen2 : imagen1)->raise();
    if (loscambios < 6) return;
    // The sixth change is even and has just raised imagen2, so imagen1 is brought back as the
    // picture that stays until closing.
    imagen1->raise();
    reloj_imagen->stop();
    reloj_cierre->start(formkit::ms(600));
}

}  // namespace shell
