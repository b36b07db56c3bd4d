/*
 * Asks whether to leave the program and records the consent in the shared globals. A switch drives
 * a hidden check box; when the box is checked, the consent button appears and a timer grows it to
 * full height, and clicking it writes swsalir and closes. Closing any other way leaves swsalir as
 * it was. The free functions pick the parent window and block until the dialog closes.
 */
#include "shell/salida2.h"

#include <QKeyEvent>
#include <QTimer>

#include "formkit/caja_mensaje.h"
#include "formkit/kit.h"
#include "shell/inicio.h"

namespace shell {

salida2::salida2(contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("salida2"), QStringLiteral("Salida del Sistema"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    vigila_salida = false;  // it is the way out
    setWindowFlag(Qt::WindowStaysOnTopHint);
    pregunta = new QLabel(ctx.e.g.swsalida ? QStringLiteral("Debe salir del Sistema!!") : QStringLiteral("Desea salir?"),
                          cuerpo());
    pregunta->setObjectName(QStringLiteral("pregunta"));
    pregunta->setGeometry(20, 10, 300, 30);
    caja = new QCheckBox(cuerpo());
    // The box stays hidden but holds the state: cambia follows its toggled signal, and paso and
    // the consent button read isChecked().
    caja->setObjectName(QStringLiteral("Check1"));
    caja->hide();
    interruptor = new formkit::boton_si_no(cuerpo());
    interruptor->setObjectName(QStringLiteral("interruptor"));
    interruptor->pon_caja(caja);
    interruptor->setGeometry(20, 50, 90, 36);
    consiente = new QPushButton(QStringLiteral("Si, Salir del Sistema"), cuerpo());
    consiente->setObjectName(QStringLiteral("consiente"));
    consiente->setGeometry(130, 40, 190, 0);
    consiente->hide();
    crece = new QTimer(this);
    crece->setInterval(formkit::ms(10));
    connect(crece, &QTimer::timeout, this, &salida2::paso);
    connect(caja, &QCheckBox::toggled, this, &salida2::cambia);
    connect(consiente, &QPushButton::clicked, this, [this] {
        ctx_.e.g.swsalir = caja->isChecked();
        cierra();
    });
    caja->setChecked(false);
    resize(340, 140);
}

void salida2::al_ganar_foco() {
    // Opened while the login is open: close without asking.
    if (ctx_.e.g.swsalir) {
        // The zero timer puts the close off until this focus handling has returned to the event
        // loop.
        QTimer::singleShot(0, this, [this] { cierra(); });
        return;
    }
    ventana::al_ganar_foco();
}

void salida2::cambia(bool si) {
    consiente->setVisible(si);
    // Back to height 0 on both changes, so a second "yes" grows the button from the start again.
    consiente->resize(consiente->width(), 0);
    crece->stop();
    if (!si) return;
    if (formkit::config().animar)
        crece->start();
    else
        consiente->resize(consiente->width(), alto_final);
}

void salida2::paso() {
    // Growth slows as it nears the end: from 0 the steps are 75/6 = 12, then 63/6 = 10, then 53/6
    // = 8. Under 6 pixels the division gives 0, so max(1, ...) keeps it moving until it lands
    // exactly on 75.
    const int falta = alto_final - consiente->height();
    consiente->resize(consiente->width(), consiente->height() + std::max(1, falta / 6));
    if (consiente->height() >= alto_final || !caja->isChecked()) crece->stop();
}

void salida2::keyPressEvent(QKeyEvent* e) {
    // S works with or without Shift; combined with another modifier it goes on to the base window.
    if (e->key() == Qt::Key_S && (e->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        interruptor->pulsa();
        return;
    }
    ventana::keyPressEvent(e);
}

void abre_salida(contexto& ctx, QWidget* padre) {
    salida2 v(ctx, padre);
    v.exec();
}

void salida(contexto& ctx) {
    // Opened as a child of the window in front, so that window runs its
    // focus-gain steps afterwards: it finds swsalida (or swsalir) there.
    QWidget* frente = formkit::ventana_al_frente();
    if (auto* v = qobject_cast<formkit::ventana*>(frente)) {
        v->hija([&] { abre_salida(ctx, v); });
        return;
    }
    if (auto* p = qobject_cast<inicio*>(frente)) {
        p->hija([&] { abre_salida(ctx, p); });
        return;
    }
    abre_salida(ctx, frente);
}

}  // namespace shell
