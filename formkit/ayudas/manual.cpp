/*
 * Shows a local help page with a menu frame that unfolds over it. The constructor builds the menu,
 * measures its full size and collapses it before loading the page. alterna() flips the wanted
 * state in abre_, and the timer then calls paso() until the frame has reached that state. Section
 * buttons fold the menu through pliega() and scroll the browser to their anchor.
 */
#include "formkit/ayudas/manual.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "formkit/kit.h"

namespace formkit {

// Each anchor has two uses: it names the button ("seccion_ventas") and is the target looked up in
// the page, so it has to match an anchor there. The captions are read as UTF-8 because of their
// accents.
const std::vector<manual::seccion>& manual::secciones() {
    static const std::vector<seccion> s = {
        {"Inicio", "inicio"}, {"Ventas", "ventas"},     {"Almacén", "almacen"},   {"Compras", "compras"},
        {"Bancos", "bancos"}, {"Reportes", "reportes"}, {"Opciones", "opciones"}, {"Contacto", "contacto"},
    };
    return s;
}

manual::manual(core::entorno& e, QWidget* padre)
    : ventana(QStringLiteral("manual"), QStringLiteral("Manual del Usuario"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* rejilla = new QGridLayout(cuerpo());
    rejilla->setContentsMargins(0, 0, 0, 0);
    boton_menu = new QPushButton(QStringLiteral("&Menú"), cuerpo());
    boton_menu->setObjectName(QStringLiteral("boton_menu"));
    rejilla->addWidget(boton_menu, 0, 0, Qt::AlignLeft);
    web = new navegador(cuerpo());
    web->setObjectName(QStringLiteral("web"));
    rejilla->addWidget(web, 1, 0);

    // The menu floats over the page, outside the layout, so that it can fold.
    menu = new QFrame(cuerpo());
    menu->setObjectName(QStringLiteral("menu"));
    menu->setFrameShape(QFrame::Box);
    menu->setAutoFillBackground(true);
    auto* lista = new QVBoxLayout(menu);
    for (const seccion& s : secciones()) {
        auto* b = new QPushButton(QString::fromUtf8(s.leyenda), menu);
        b->setObjectName(QStringLiteral("seccion_") + QString::fromLatin1(s.ancla));
        const QString ancla = QString::fromLatin1(s.ancla);
        connect(b, &QPushButton::clicked, this, [this, ancla] {
            pliega();
            web->scrollToAnchor(ancla);
        });
        lista->addWidget(b);
    }
    auto* salir = new QPushButton(QStringLiteral("Salir"), menu);
    salir->setObjectName(QStringLiteral("salir"));
    connect(salir, &QPushButton::clicked, this, [this] { cierra(); });
    lista->addWidget(salir);
    // Measured once all buttons are in the layout; this is the size at which unfolding stops.
    completo_ = menu->sizeHint();
    menu->setGeometry(0, 0, 0, 0);
    menu->hide();

    pliegue = new QTimer(this);
    pliegue->setInterval(ms(10));
    connect(pliegue, &QTimer::timeout, this, &manual::paso);
    connect(boton_menu, &QPushButton::clicked, this, &manual::alterna);

    const QString carpeta = e.datos.carpeta_programa() + QStringLiteral("manual");
    // The folder has to be set before the source, because the browser refuses every resource while
    // its folder is empty.
    web->pon_carpeta_local(carpeta);
    web->setSource(QUrl::fromLocalFile(carpeta + QStringLiteral("/ayuda.html")));
    // Within the main window at its restored size.
    resize(900, 600);
}

// Only the direction is flipped, and the size is left as it is. A click halfway through therefore
// turns the movement round from the current size. The frame is placed under the button and raised
// each time, since it belongs to no layout.
void manual::alterna() {
    abre_ = !abre_;
    menu->move(boton_menu->geometry().bottomLeft());
    menu->show();
    menu->raise();
    if (!config().animar) {
        menu->resize(abre_ ? completo_ : QSize(0, 0));
        menu->setVisible(abre_);
        return;
    }
    pliegue->start();
}

void manual::pliega() {
    // While the menu is already folding, another toggle would open it again.
    if (!abre_) return;
    alterna();
}

// One timer tick runs many small steps and redraws once. From 0x0, step n gives n by 2n, a sum of
// 3n, so the first rest is at n = 40 with a size of 40x80, if the full size allows it. Each side
// stops at its own limit.
void manual::paso() {
    // One pixel wider and two taller per step, resting each time width and
    // height add up to a multiple of 40.
    QSize t = menu->size();
    for (;;) {
        if (abre_) t = QSize(std::min(t.width() + 1, completo_.width()), std::min(t.height() + 2, completo_.height()));
        else t = QSize(std::max(t.width() - 1, 0), std::max(t.height() - 2, 0));
        // Unfolding ends when both sides are complete, but folding ends as soon as either side is
        // 0, since nothing is visible then.
        const bool fin = abre_ ? t == completo_ : t.isEmpty();
        if (fin || (t.width() + t.height()) % 40 == 0) {
            menu->resize(t);
            if (fin) {
                pliegue->stop();
                menu->setVisible(abre_);
            }
            return;
        }
    }
}

}  // namespace formkit
