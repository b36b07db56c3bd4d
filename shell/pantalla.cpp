/*
 * Makes a dialog modal, sizes it to the primary screen, or to 1024 by 768 when there is none, and
 * covers it with the background picture.
 */
#include "shell/pantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include "formkit/kit.h"

namespace shell {

QLabel* pantalla_completa(QDialog* w, const core::globales& g) {
    w->setModal(true);
    const QSize p = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    w->resize(p);
    QLabel* fondo = formkit::cuadro_imagen(w, QStringLiteral("fondo"), g.mifondo_entra);
    fondo->setGeometry(0, 0, p.width() + 10, p.height() + 10);
    return fondo;
}

}  // namespace shell
