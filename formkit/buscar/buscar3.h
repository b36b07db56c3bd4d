#pragma once
// The three-column search-and-pick window: the third column is headed
// "Saldo" and shows amounts in the picture of xpic1 unless TIPOS DE CAMPO
// has a "C" in its place.
#include "formkit/buscar/busca.h"

namespace formkit {

class buscar3 : public busca {
    Q_OBJECT
public:
    buscar3(core::entorno& e, const QString& etiqueta, QWidget* padre = nullptr);
};

core::valor abre_buscar3(core::entorno& e, const QString& etiqueta, QWidget* padre = nullptr);

}  // namespace formkit
