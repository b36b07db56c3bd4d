#pragma once
// "Seleccione": one comparison of the match condition, a system field
// against a source field ("cuenta.CODIGO = origen1.CODIGO").
#include <QListWidget>
#include <QPushButton>

#include "admin/mostrar_tabla.h"
#include "formkit/ventana.h"

namespace admin {

class impor_donde : public formkit::ventana {
    Q_OBJECT
public:
    impor_donde(core::conexion& db, const tabla_vista& sistema, const tabla_vista& origen, QWidget* padre = nullptr);
    void elige();
    const QString& elegido() const { return elegido_; }

    QListWidget* campos_sistema;
    QListWidget* campos_origen;
    QPushButton* ver_sistema;
    QPushButton* ver_origen;
    QPushButton* selecciona;

private:
    QString tabla_;
    QString elegido_;
};

QString abre_impor_donde(core::conexion& db, const tabla_vista& sistema, const tabla_vista& origen, QWidget* padre);

}  // namespace admin
