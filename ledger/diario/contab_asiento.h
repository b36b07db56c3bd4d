#pragma once
// The posted entry editor "Edición Asiento Contable": the posted lines of
// one entry, added, edited or deleted through the line card. No result.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "formkit/ventana.h"
#include "ledger/diario/contab_asiento_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class contab_asiento : public formkit::ventana {
    Q_OBJECT
public:
    contab_asiento(shell::contexto& ctx, QDate fecha, const QString& numero, QWidget* padre = nullptr);

    void nuevo();
    void editar();
    void borrar();
    contab_asiento_modelo& modelo() { return modelo_; }

    // Opens the line card with its parameter and gives its result; tests
    // replace it.
    std::function<int(const QString&)> abre_renglon;

    QLineEdit* fecha;
    QLineEdit* numero;
    QLineEdit* descripcion;
    QLineEdit* cuenta;
    QTableWidget* lista;
    QPushButton* b_nuevo;
    QPushButton* b_editar;
    QPushButton* b_borrar;

protected:
    void recargar() override;
    // Every focus gain rebuilds the list, unless a message was just shown.
    bool recarga_pendiente() const override { return true; }

private:
    void avisa(const QString& texto);
    void muestra_cuenta();
    std::int64_t seleccionado() const;  // row of libror, 0 when none
    shell::contexto& ctx_;
    contab_asiento_modelo modelo_;
    bool intento_ = false;       // a change was attempted
    std::int64_t recordado_ = 0;  // line to select again
    int hecho_ = 0;               // 0 nothing, 1 line added or deleted, 2 edited
    bool borrado_ = false;        // a deletion was asked
};

}  // namespace ledger
