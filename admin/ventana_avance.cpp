/*
 * Runs a derived class's work inside a modal dialog: the first show arms a timer, the timer calls
 * trabaja, and the work reports through avanza until the dialog accepts itself.
 */
#include "admin/ventana_avance.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace admin {

ventana_avance::ventana_avance(const QString& nombre, const QString& texto, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(nombre);
    setWindowTitle(texto);
    setModal(true);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QDialog#%1 { background: #dfe8f3; border: 1px solid #5b7da8; }").arg(nombre));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 20);
    leyenda = new QLabel(texto);
    leyenda->setObjectName(QStringLiteral("leyenda"));
    leyenda->setAlignment(Qt::AlignCenter);
    leyenda->setWordWrap(true);
    QFont f = leyenda->font();
    f.setBold(true);
    leyenda->setFont(f);
    capa->addWidget(leyenda);
    barra = new formkit::progreso;
    barra->setObjectName(QStringLiteral("progreso"));
    barra->setMinimumHeight(28);
    barra->setFrameShape(QFrame::Box);
    barra->pon_valor(0);
    capa->addWidget(barra);
    resize(460, 130);
}

void ventana_avance::avanza(int porcentaje) {
    barra->pon_valor(porcentaje);
    // User input stays queued while the bar repaints, so a click or key cannot start something
    // else in the middle of the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ventana_avance::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Showing the window again after hiding it must not run the work twice.
    if (empezada_) return;
    empezada_ = true;
    QTimer::singleShot(100, this, [this] {
        trabaja();
        barra->hide();
        accept();
    });
}

}  // namespace admin
