#pragma once
// The delete button: deletes the current row of an open table after the
// confirmation "Desea Borrar el registro indicado?", addressed by its
// record number, and leaves the answer in the window's accion (1 deleted,
// 0 cancelled or failed) so that the window's next focus gain reloads.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/entorno.h"

namespace formkit {

class borrar_dato : public QFrame {
    Q_OBJECT
public:
    explicit borrar_dato(core::entorno& e, QWidget* padre = nullptr);

    QString elarchivo;    // alias of the table whose current row goes
    QString lacondicion;  // windows may set it; the button does not read it

    void pulsa();
    // A window's own click action in place of the deletion.
    std::function<void()> otra_accion;

    QLabel* Image1;
    QPushButton* Command1;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    core::entorno& e_;
};

}  // namespace formkit
