#pragma once
// "REASIGNAR TASAS DE CAMBIO": one exchange rate written into every invoice
// of one date of the sales program.
#include <QLineEdit>
#include <QPushButton>

#include "formkit/caja_fecha.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace admin {

class retasas : public formkit::ventana {
    Q_OBJECT
public:
    explicit retasas(shell::contexto& ctx, QWidget* padre = nullptr);

    void pulsa_calendario();
    void pulsa_actualizar();
    void pulsa_buscar();
    // The rate typed, 0 when the box holds no number.
    double tasa() const;

    formkit::caja_fecha* fecha;
    QPushButton* calendario;
    QLineEdit* tasa_dia;
    QPushButton* actualizar;
    QPushButton* buscar;

private:
    void avisa(const QString& texto);
    shell::contexto& ctx_;
};

void abre_retasas(shell::contexto& ctx, QWidget* padre);

}  // namespace admin
