#include "shell/entra1.h"

#include <QApplication>
#include <QFileInfo>

#include "core/inicio.h"
#include "formkit/kit.h"
#include "shell/entra0.h"
#include "shell/entra2.h"
#include "shell/inicio.h"
#include "shell/pantalla.h"
#include "shell/seguridad.h"

namespace shell {

entra1::entra1(contexto& ctx, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), ctx_(ctx) {
    setObjectName(QStringLiteral("entra1"));
    core::globales& g = ctx.e.g;
    g.la_etapa = 1;
    fondo = pantalla_completa(this, g);
    const QSize pantalla = size();
    texto = new QLabel(QStringLiteral("Bienvenido a\n") + g.mi_programa + QStringLiteral("\n") + g.mi_version, this);
    texto->setObjectName(QStringLiteral("texto"));
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    texto->setGeometry(0, pantalla.height() / 2 - 60, pantalla.width(), 120);
    reloj_color = new QTimer(this);
    reloj_color->setInterval(formkit::ms(30));
    connect(reloj_color, &QTimer::timeout, this, &entra1::colorea);
    reloj_etapa = new QTimer(this);
    reloj_etapa->setInterval(formkit::ms(500));
    connect(reloj_etapa, &QTimer::timeout, this, &entra1::etapa);
    if (formkit::config().animar) {
        reloj_color->start();
    } else {
        elcolor = 255;
        colorea();
    }
}

void entra1::colorea() {
    formkit::pinta(texto, Qt::black, QColor(elcolor, elcolor, elcolor));
    if (elcolor >= 255) {
        reloj_color->stop();
        reloj_etapa->start();
        return;
    }
    elcolor += 5;
}

void entra1::etapa() {
    core::globales& g = ctx_.e.g;
    const int n = static_cast<int>(g.la_etapa);
    // The program must end (the error box's Cancel during the start-up):
    // no further stage opens, and between two stages the welcome window
    // closes, and so ends it, once no box over the stages waits for the
    // user. The login, while open, answers swsalida itself.
    if (g.swsalida && n != 0) {
        if (!sin_cajas()) return;
        reloj_etapa->stop();
        accept();
        return;
    }
    if (n == 1) {
        g.c_automatico = QFileInfo::exists(ctx_.e.datos.carpeta_programa() + QStringLiteral("kwauto.kwk"));
        texto->hide();
        // Children of this window, gone with it: a stage window may close
        // from a timer inside a message's own event loop.
        auto* carga = new entra2(ctx_, this);
        carga->open();
    } else if (n == 2) {
        auto* login = new seguridad(ctx_, this);
        login->open();
    } else if (n >= 4) {
        reloj_etapa->stop();
        accept();
    }
}

bool entra1::sin_cajas() const {
    QWidget* frente = QApplication::activeModalWidget();
    return !frente || frente == this || qobject_cast<entra2*>(frente) || qobject_cast<seguridad*>(frente);
}

void arranca(contexto& ctx) {
    // Every way out of the stages: without a question, swsalida being set.
    auto termina = [&ctx] {
        ctx.e.g.swsalida = true;
        core::salida_sistema(ctx.e);
    };
    if (ctx.e.g.swsalida) {
        // Cancelled in the error box while the program started: it ends
        // from the event loop, which is about to run.
        QTimer::singleShot(0, [termina] { termina(); });
        return;
    }
    auto* splash = new entra0(ctx);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &QDialog::finished, [&ctx, termina] {
        if (ctx.e.g.swsalida) {
            termina();
            return;
        }
        auto* bienvenida = new entra1(ctx);
        bienvenida->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(bienvenida, &QDialog::finished, [&ctx, termina] {
            if (static_cast<int>(ctx.e.g.la_etapa) == 4) {
                auto* principal = new inicio(ctx);
                principal->setAttribute(Qt::WA_DeleteOnClose);
                principal->showMaximized();
                return;
            }
            termina();
        });
        bienvenida->showFullScreen();
    });
    splash->show();
}

}  // namespace shell
