#pragma once
// The user list: the users (kept with company 1), filtered by words of the
// name; "NUEVO" and "EDITAR" open the card, "BORRAR" deletes after a question.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "formkit/ventana.h"
#include "shell/contexto.h"
#include "shell/usuarios.h"

namespace shell {

class usuario : public formkit::ventana {
    Q_OBJECT
public:
    explicit usuario(contexto& ctx, QWidget* padre = nullptr);
    void nuevo();
    void editar();
    void borrar();

    QLineEdit* buscar;
    QTableWidget* rejilla;
    QPushButton* boton_nuevo;
    QPushButton* boton_editar;
    QPushButton* boton_borrar;
    const std::vector<usuario_fila>& filas() const { return filas_; }
    // The row's record number in usuario; 0 when the list is empty.
    std::int64_t actual() const;

protected:
    void recargar() override;

private:
    void abre_ficha(bool es_nuevo);
    contexto& ctx_;
    std::vector<usuario_fila> filas_;
};

// Opens the list over padre and returns when it closes (the options hub's
// entry "2. Control de Usuarios", after its rights test).
void abre_usuarios(contexto& ctx, QWidget* padre);

}  // namespace shell
