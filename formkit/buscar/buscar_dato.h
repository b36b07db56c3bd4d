#pragma once
// The pick button: opens busca over an open table, with a tag string made
// of its properties, and writes the value that comes back into the
// window's control named by camporetorno; leaving without a choice
// empties that control.
#include "formkit/buscar/boton_dato.h"

namespace formkit {

class buscar_dato : public boton_dato {
    Q_OBJECT
public:
    explicit buscar_dato(core::entorno& e, QWidget* padre = nullptr);

    QString elarchivo;     // ALIAS
    QString loscampos;     // CAMPOS
    QString lostitulos;    // TITULOS
    QString elbuscando;    // BUSCANDO
    QString elretorno;     // RETORNO
    QString laventana;     // VENTANA
    QString elordenado;    // ORDENADO
    QString eltitulo;      // TITULO BUSCAR
    QString camporetorno;  // objectName of the control that receives the value

    // The tag string, its pieces in their fixed order, FILTRO "verdad".
    QString etiqueta() const;

protected:
    void actua() override;
};

}  // namespace formkit
