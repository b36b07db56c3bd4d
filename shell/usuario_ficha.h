#pragma once
// The user card: a name, a password and the denied list. The password is
// checked for emptiness and uniqueness when the focus leaves its box and
// again on "Guardar", so a duplicate can never be stored.
#include <QLineEdit>
#include <QPushButton>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace shell {

class usuario_ficha : public formkit::ventana {
    Q_OBJECT
public:
    // opciones: "<NUEVO>" creates; otherwise the row recno of usuario is edited.
    usuario_ficha(contexto& ctx, const QString& opciones, std::int64_t recno, QWidget* padre = nullptr);

    // The checks of the password box; true when they pass.
    bool revisa_clave();
    void guardar() override;
    void pide_cierre() override;
    void al_ganar_foco() override;

    bool swnuevo;
    QString negadas;  // held, not shown
    QLineEdit* clave;
    QLineEdit* nombre;
    QPushButton* seguridad;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void muestra(const QString& linea1);
    contexto& ctx_;
    std::int64_t recno_;
};

}  // namespace shell
