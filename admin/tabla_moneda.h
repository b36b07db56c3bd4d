#pragma once
// "Cambio Divisas": the exchange rates of `moneda`, edited in place.
#include <QPushButton>
#include <QTableView>

#include "admin/tabla_moneda_modelo.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace admin {

class tabla_moneda : public formkit::ventana {
    Q_OBJECT
public:
    explicit tabla_moneda(shell::contexto& ctx, QWidget* padre = nullptr);

    void pulsa_nuevo();
    void pulsa_borrar();
    void pulsa_recalcular();

    // Whether the user accepted the price recalculation before closing.
    bool recalcular = false;

    tabla_moneda_modelo modelo;
    QTableView* lista;
    QPushButton* nuevo;
    QPushButton* borrar;
    QPushButton* recalcula;

private:
    void no_grabado();
    shell::contexto& ctx_;
};

// Today's rate from the frequent foreign currency to the national one.
void refresca_cambio_del_dia(core::entorno& e);

// Option "4. Tabla Cambio/Moneda": the window, then today's rate refreshed
// however it was closed.
void abre_tabla_moneda(shell::contexto& ctx, QWidget* padre);

}  // namespace admin
