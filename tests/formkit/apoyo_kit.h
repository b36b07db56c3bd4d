#pragma once
// Shared by the kit's tests: a QApplication, a fast clock, and a way to act
// on a modal window once it has opened.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace prueba {

// The intervals of the kit run at this fraction of their real length.
inline constexpr double escala_prueba = 0.01;

// Calls accion with the first visible top-level window named nombre, as
// soon as it shows up (the caller is about to block in its exec()).
inline void cuando_abra(const QString& nombre, std::function<void(QWidget*)> accion) {
    auto* sondeo = new QTimer;
    sondeo->setInterval(2);
    QObject::connect(sondeo, &QTimer::timeout, [sondeo, nombre, accion] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == nombre && w->isVisible()) {
                sondeo->stop();
                sondeo->deleteLater();
                accion(w);
                return;
            }
        }
    });
    sondeo->start();
}

}  // namespace prueba
