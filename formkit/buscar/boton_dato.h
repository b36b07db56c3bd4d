#pragma once
// What the pick and delete buttons share: a picture filled by a
// transparent button, configured through properties, whose click a window
// may replace with its own action.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/datos/entorno.h"
#include "formkit/iconos.h"

namespace formkit {

class boton_dato : public QFrame {
    Q_OBJECT
public:
    // The click: the window's own action when it gave one, else actua().
    void pulsa();
    std::function<void()> otra_accion;

    cuadro_icono* Image1;
    QPushButton* Command1;

protected:
    boton_dato(core::entorno& e, const QString& nombre, const QString& dibujo, QWidget* padre);
    virtual void actua() = 0;
    void resizeEvent(QResizeEvent* e) override;
    core::entorno& e_;
};

}  // namespace formkit
