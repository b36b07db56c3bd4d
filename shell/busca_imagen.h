#pragma once
// The background picture chooser: the pictures of the backgrounds folder,
// and "Guardar" writes the chosen one into fondo_sistema.dat.
#include <QListWidget>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace shell {

class busca_imagen : public formkit::ventana {
    Q_OBJECT
public:
    // patron: the backgrounds folder followed by "fondo_*.jpg".
    busca_imagen(contexto& ctx, const QString& patron, QWidget* padre = nullptr);
    void guardar() override;
    void al_ganar_foco() override;

    QString retorno;
    QListWidget* lista;
    formkit::boton_guardar* graba;

private:
    contexto& ctx_;
};

}  // namespace shell
