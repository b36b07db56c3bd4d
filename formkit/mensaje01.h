#pragma once
// The notice gate: a notice the user must acknowledge; true only when he
// pressed "Aceptar".
#include <QPlainTextEdit>
#include <QPushButton>

#include "formkit/ventana.h"

namespace formkit {

class mensaje01 : public ventana {
    Q_OBJECT
public:
    explicit mensaje01(const QString& aviso, QWidget* padre = nullptr);
    bool retorno = false;

    QPlainTextEdit* texto;
    QPushButton* aceptar;
    QPushButton* contacto;
};

// Opens the gate, waits for it and returns retorno.
bool abre_aviso(const QString& aviso, QWidget* padre = nullptr);

}  // namespace formkit
