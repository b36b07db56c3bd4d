#pragma once
// The denied-windows editor: the windows of `ventanas` with "SI" or "NO"
// under "Permitir Acceso"; "Guardar" returns the new denied list.
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "formkit/ventana.h"
#include "shell/contexto.h"
#include "shell/negadas.h"

namespace shell {

class usuario_ventanas : public formkit::ventana {
    Q_OBJECT
public:
    usuario_ventanas(contexto& ctx, const QString& negadas, QWidget* padre = nullptr);
    void cambiar();
    void guardar() override;

    QString negadas;  // the list it started from
    QString retorno;  // what it returns: the given list unless saved
    QTableWidget* rejilla;
    QPushButton* boton_cambiar;
    QPushButton* boton_guardar;
    const std::vector<ventana_acceso>& filas() const { return filas_; }

private:
    void pinta_fila(int i);
    contexto& ctx_;
    std::vector<ventana_acceso> filas_;
};

}  // namespace shell
