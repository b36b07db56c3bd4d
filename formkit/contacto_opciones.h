#pragma once
// The static panel of the options hub with the support contact details.
#include <QFrame>
#include <QLabel>

#include "core/base/instalacion.h"

namespace formkit {

class contacto_opciones : public QFrame {
    Q_OBJECT
public:
    explicit contacto_opciones(const core::instalacion& inst, QWidget* padre = nullptr);
    QLabel* telefonos;
    QLabel* horario;
    QLabel* mensajeria;
    QLabel* web;
};

}  // namespace formkit
