#pragma once
// The confirmation row the closing and renumbering windows share: a
// caption, the yes/no switch over a hidden check box, and the bulb.
#include <QCheckBox>
#include <QHBoxLayout>

#include "formkit/boton_duda.h"
#include "formkit/boton_si_no.h"

namespace ledger {

struct fila_confirma {
    QHBoxLayout* capa;
    QCheckBox* caja;
    formkit::boton_si_no* interruptor;
    formkit::boton_duda* duda;
};

fila_confirma crea_confirmacion(QWidget* cuerpo, const QString& leyenda, const QString& ayuda);

}  // namespace ledger
