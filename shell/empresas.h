#pragma once
// The company list: pick the company to work on, or create one. Whatever
// closes the window, the chosen company (or the current one) becomes current.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "formkit/ventana.h"
#include "shell/contexto.h"
#include "shell/empresas_modelo.h"

namespace shell {

class empresas : public formkit::ventana {
    Q_OBJECT
public:
    explicit empresas(contexto& ctx, QWidget* padre = nullptr);
    void crear();
    void seleccionar();
    void done(int r) override;

    std::int64_t laempresa = 0;
    QLineEdit* buscar;
    QTableWidget* rejilla;
    QPushButton* boton_crear;
    QPushButton* boton_seleccionar;
    const std::vector<empresa_lista>& filas() const { return filas_; }

protected:
    void recargar() override;
    bool recarga_pendiente() const override { return true; }  // every focus gain reloads

private:
    contexto& ctx_;
    std::vector<empresa_lista> filas_;
    bool cambiada_ = false;
};

}  // namespace shell
