#pragma once
// "Importando y Actualizando los Datos en: ": the import run with its
// progress; it gives back the counts text, or why nothing ran.
#include "admin/importar_actualiza_modelo.h"
#include "admin/ventana_avance.h"

namespace admin {

class importar_actualiza : public ventana_avance {
    Q_OBJECT
public:
    importar_actualiza(core::entorno& e, const QString& nombre, const pedido_importacion& p, QWidget* padre = nullptr);
    const QString& texto() const { return texto_; }

protected:
    void trabaja() override;

private:
    core::entorno& e_;
    pedido_importacion p_;
    QString texto_;
};

QString abre_importar_actualiza(core::entorno& e, const QString& nombre, const pedido_importacion& p, QWidget* padre);

}  // namespace admin
