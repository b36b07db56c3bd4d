#pragma once
// The continue button of the message windows: a picture that closes the
// window it sits on, framed while the pointer is over it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "formkit/iconos.h"

namespace formkit {

class boton_continuar : public QFrame {
    Q_OBJECT
public:
    explicit boton_continuar(QWidget* padre = nullptr);
    QFrame* Shape1;
    cuadro_icono* Image1;
    QPushButton* Command1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace formkit
