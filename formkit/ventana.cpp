#include "formkit/ventana.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "formkit/kit.h"

namespace formkit {

ventana::ventana(const QString& nombre, const QString& leyenda, const QString& etiqueta, clase_barra clase,
                 QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), recarga_([this] { recargar(); }, this) {
    setObjectName(nombre);
    setWindowTitle(leyenda);
    setProperty("etiqueta", etiqueta);
    setModal(true);
    switch (clase) {
    case clase_barra::normal: barra_ = new titulo_ventana(this); break;
    case clase_barra::fondo: barra_ = new titulo_ventana_fondo(this); break;
    case clase_barra::corto: barra_ = new titulo_ventana_corto(this); break;
    }
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("desplazable"));
    area_->setFrameShape(QFrame::NoFrame);
    // The body's frame never takes the focus: Tab and the opening focus go
    // to the window's own controls, where the focus mark shows.
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setWidgetResizable(true);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cuerpo_ = new QWidget;
    cuerpo_->setObjectName(QStringLiteral("cuerpo"));
    area_->setWidget(cuerpo_);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(barra_);
    capa->addWidget(area_, 1);
    connect(barra_, &titulo_ventana::cerrar_pedido, this, &ventana::pide_cierre);
}

void ventana::pon_leyenda(const QString& leyenda) {
    setWindowTitle(leyenda);
    barra_->pon_leyenda(leyenda);
}

bool ventana::debe_salir() const { return vigila_salida && config().g && config().g->swsalida; }

void ventana::hija(const std::function<void()>& abrir) {
    al_perder_foco();
    abrir();
    if (debe_salir()) salida = true;
    al_ganar_foco();
}

void ventana::al_ganar_foco() {
    switch (aspecto_) {
    case aspecto::completo: barra_->pon_muestra(true); break;
    case aspecto::solo_cerrar: barra_->pon_cerrar_visible(true); break;
    case aspecto::ninguno: break;
    }
    if (salida) {
        cierra();
        return;
    }
    if (mensaje)
        mensaje = false;  // back from a message: no reload this time
    else if (recarga_pendiente())
        pide_recarga(tras_foco_ms);
    if (!elfoco.isEmpty()) {
        if (auto* w = findChild<QWidget*>(elfoco)) w->setFocus(Qt::OtherFocusReason);
        elfoco.clear();
    }
}

void ventana::al_perder_foco() {
    switch (aspecto_) {
    case aspecto::completo: barra_->pon_muestra(false); break;
    case aspecto::solo_cerrar: barra_->pon_cerrar_visible(false); break;
    case aspecto::ninguno: break;
    }
}

void ventana::pide_recarga(int milisegundos) { recarga_.pide(milisegundos); }

void ventana::pide_cierre() { cierra(); }

void ventana::reject() { pide_cierre(); }

void ventana::keyPressEvent(QKeyEvent* e) {
    // Esc presses the close button, so editors ask first.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        barra_->salida->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ventana::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    centra();
    if (debe_salir()) {
        // Opened while the program must end: closes at once, from the event
        // loop, since a dialog closed inside its own show never leaves exec().
        salida = true;
        QTimer::singleShot(0, this, [this] { cierra(); });
        return;
    }
    al_ganar_foco();
}

void ventana::centra() {
    // A window fitted to the main window stays at its top left corner.
    if (property("ajustada").toBool()) return;
    const QWidget* sobre = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect marco = sobre ? sobre->geometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (marco.isValid()) move(marco.center() - rect().center());
}

}  // namespace formkit
