#pragma once
// The company card: creates a company (mode "CREAR") or edits one; it
// writes one row of xcontrol, nothing else.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace shell {

class empresa_crear : public formkit::ventana {
    Q_OBJECT
public:
    // modo "CREAR" with numero 0 creates; any other word edits company numero.
    empresa_crear(contexto& ctx, const QString& modo, std::int64_t numero, QWidget* padre = nullptr);
    void guardar() override;

    QLineEdit* rif;
    QPlainTextEdit* nombre;
    QPlainTextEdit* direccion;
    QLineEdit* telefonos;
    QLineEdit* correo;
    QCheckBox* contribuye;
    QPushButton* confirmar;
    QPushButton* cancelar;

private:
    contexto& ctx_;
    std::int64_t numero_;
};

}  // namespace shell
