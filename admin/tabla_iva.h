#pragma once
// "Valores del I.V.A.": the VAT rates of `xivas` by date, edited in place.
#include <QPushButton>
#include <QTableView>

#include "admin/tabla_iva_modelo.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace admin {

class tabla_iva : public formkit::ventana {
    Q_OBJECT
public:
    explicit tabla_iva(shell::contexto& ctx, QWidget* padre = nullptr);

    void pulsa_nuevo();
    void pulsa_borrar();
    void pulsa_recalcular();

    // Whether the user accepted the price recalculation before closing.
    bool recalcular = false;

    tabla_iva_modelo modelo;
    QTableView* lista;
    QPushButton* nuevo;
    QPushButton* borrar;
    QPushButton* recalcula;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void no_grabado();
    shell::contexto& ctx_;
};

// Option "3. Tabla del I.V.A.": the window, then every open table closed
// however it was closed.
void abre_tabla_iva(shell::contexto& ctx, QWidget* padre);

}  // namespace admin
