#pragma once
// Shared by the kit's tests: a QApplication, a fast clock, and a way to act
// on a modal window once it has opened.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "formkit/boton_cmd_img.h"
#include "formkit/kit.h"

namespace prueba {

// The kit's settings for one test: whatever the test changes is put back
// when it ends, pass or fail.
class kit_prueba {
public:
    kit_prueba() : antes_(formkit::config()) {}
    ~kit_prueba() { formkit::config() = antes_; }
    formkit::kit& operator*() { return formkit::config(); }
    formkit::kit* operator->() { return &formkit::config(); }

private:
    formkit::kit antes_;
};

// The intervals of the kit run at this fraction of their real length.
inline constexpr double escala_prueba = 0.01;

// Calls accion with the first visible top-level window named nombre, as
// soon as it shows up (the caller is about to block in its exec()). Gives
// up after a few seconds, so a window that never opens cannot be acted on
// by a later test.
inline void cuando_abra(const QString& nombre, std::function<void(QWidget*)> accion) {
    auto* sondeo = new QTimer;
    sondeo->setInterval(2);
    auto vueltas = std::make_shared<int>(0);
    QObject::connect(sondeo, &QTimer::timeout, [sondeo, nombre, accion, vueltas] {
        if (++*vueltas > 2500) {
            sondeo->stop();
            sondeo->deleteLater();
            ADD_FAILURE() << "no se abrio " << nombre.toStdString();
            return;
        }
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

// Every picture button of a window shows its theme icon and, under the
// pointer, its whole description.
inline void botones_con_icono(const QWidget& v, qsizetype al_menos) {
    const auto botones = v.findChildren<formkit::boton_cmd_img*>();
    ASSERT_GE(botones.size(), al_menos);
    for (const formkit::boton_cmd_img* b : botones) {
        EXPECT_FALSE(b->Image1->icono_actual().isNull()) << qPrintable(b->objectName());
        EXPECT_TRUE(b->descripcion_cabe()) << qPrintable(b->Command1->text());
    }
}

}  // namespace prueba
