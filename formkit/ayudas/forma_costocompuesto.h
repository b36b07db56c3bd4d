#pragma once
// The carried-over cost build-up "Costo Compuesto" of one product: its
// stages in a grid, the buttons that change them, and "Guardar", which
// writes them back and gives the total. Nothing in the program opens it.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/datos/entorno.h"
#include "formkit/ayudas/costo_modelo.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"

namespace formkit {

class forma_costocompuesto : public ventana {
    Q_OBJECT
public:
    forma_costocompuesto(core::entorno& e, servicios_ventanas& srv, const QString& codigo, QWidget* padre = nullptr);

    costo_modelo& modelo() { return modelo_; }
    // The total after "Guardar", in cents; 0 otherwise.
    std::int64_t retorno() const { return retorno_; }

    void pide_cierre() override;
    QPushButton* boton(const QString& nombre) const;

    QTableWidget* lista;
    QLineEdit* concepto;
    QDoubleSpinBox* monto;
    QLabel* costo_total;

private:
    void muestra(int fila);
    void al_fila();
    void al_guardar();
    std::int64_t monto_centimos() const;

    core::entorno& e_;
    servicios_ventanas& srv_;
    costo_modelo modelo_;
    std::int64_t retorno_ = 0;
};

// Opens the window for a product and returns the saved total in cents, or 0.
std::int64_t f_costocompuesto(core::entorno& e, servicios_ventanas& srv, const QString& codigo, QWidget* padre = nullptr);

}  // namespace formkit
