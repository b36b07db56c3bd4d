#pragma once
// Reads a real message box as the user sees it, and answers it.
#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>

#include "tests/formkit/apoyo_kit.h"

namespace prueba {

struct caja_vista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QStringList botones;  // captions, sorted
    QString defecto;      // caption of the default button
    bool visible_todo = false;  // every button shown inside the box
};

inline caja_vista lee_caja(QMessageBox* c) {
    caja_vista v;
    v.titulo = c->windowTitle();
    v.texto = c->text();
    v.icono = c->icon();
    v.visible_todo = true;
    for (QAbstractButton* b : c->buttons()) {
        v.botones << b->text();
        const QRect r(b->mapTo(c, QPoint(0, 0)), b->size());
        v.visible_todo = v.visible_todo && b->isVisible() && c->rect().contains(r);
    }
    std::sort(v.botones.begin(), v.botones.end());
    if (c->defaultButton()) v.defecto = c->defaultButton()->text();
    return v;
}

// Once the next message box shows: reads it into vista, then answers with
// responde (a key or a click on the box).
inline void cuando_abra_caja(caja_vista& vista, std::function<void(QMessageBox*)> responde) {
    cuando_abra(QStringLiteral("caja_mensaje"), [&vista, responde](QWidget* w) {
        auto* c = static_cast<QMessageBox*>(w);
        vista = lee_caja(c);
        responde(c);
    });
}

// Clicks the button with the given caption.
inline void pulsa_boton(QMessageBox* c, const QString& texto) {
    for (QAbstractButton* b : c->buttons())
        if (b->text() == texto) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << texto.toStdString();
    c->reject();
}

}  // namespace prueba
