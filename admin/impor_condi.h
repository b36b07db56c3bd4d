#pragma once
// "Seleccione": a source field, given back as the start of a selection
// condition ("origen1.CODIGO = ").
#include <QListWidget>
#include <QPushButton>

#include "admin/mostrar_tabla.h"
#include "formkit/ventana.h"

namespace admin {

class impor_condi : public formkit::ventana {
    Q_OBJECT
public:
    impor_condi(core::conexion& db, const tabla_vista& origen, QWidget* padre = nullptr);
    void elige();
    const QString& elegido() const { return elegido_; }

    QListWidget* campos;
    QPushButton* ver;
    QPushButton* selecciona;

private:
    QString elegido_;
};

QString abre_impor_condi(core::conexion& db, const tabla_vista& origen, QWidget* padre);

}  // namespace admin
