#pragma once
// "Edita Campo a Importar": the source expression of one mapping line.
#include <QLineEdit>
#include <QPushButton>

#include "formkit/ventana.h"

namespace admin {

class importar_editar : public formkit::ventana {
    Q_OBJECT
public:
    explicit importar_editar(const QString& linea, QWidget* padre = nullptr);
    void guardar() override;
    // The edited line; empty when closed without saving.
    const QString& resultado_linea() const { return resultado_; }

    QLineEdit* expresion;
    QPushButton* graba;

private:
    QString campo_;
    QString resultado_;
};

QString abre_importar_editar(const QString& linea, QWidget* padre);

}  // namespace admin
