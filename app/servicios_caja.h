#pragma once
// Notices and questions in plain message boxes, until the program's own
// message windows take their place.
#include "core/base/servicios.h"

class servicios_caja : public core::servicios {
public:
    void aviso(const QString& titulo, const QString& texto, core::icono i) override;
    core::respuesta pregunta(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto) override;
};
