#pragma once
// The delete button: deletes the current row of an open table after the
// confirmation "Desea Borrar el registro indicado?", addressed by its
// record number, and leaves the answer in the window's accion (1 deleted,
// 0 cancelled or failed) so that the window's next focus gain reloads.
#include "formkit/buscar/boton_dato.h"

namespace formkit {

class borrar_dato : public boton_dato {
    Q_OBJECT
public:
    explicit borrar_dato(core::entorno& e, QWidget* padre = nullptr);

    QString elarchivo;    // alias of the table whose current row goes
    QString lacondicion;  // windows may set it; the button does not read it

protected:
    void actua() override;
};

}  // namespace formkit
