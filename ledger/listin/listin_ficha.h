#pragma once
// "Ficha Proveedor": one contact of the directory. The RIF is checked when
// the user leaves its box and again on "Guardar", so a blank or duplicate
// RIF is never stored.
#include <QLineEdit>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "ledger/listin/listin_modelo.h"
#include "shell/contexto.h"

namespace ledger {

class listin_ficha : public formkit::ventana {
    Q_OBJECT
public:
    // modo: new when it holds "NUEVO"; otherwise actual (its registro) is edited.
    listin_ficha(shell::contexto& ctx, const QString& modo, const contacto& actual, QWidget* padre = nullptr);

    // The RIF box's checks; true when they pass.
    bool revisa();
    void guardar() override;
    void pide_cierre() override;

    bool swnuevo;
    QLineEdit* rif;
    QLineEdit* nombre;
    QLineEdit* contacto_;
    QLineEdit* telefonos;
    QLineEdit* direccion;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void avisa(const QString& texto, double segundos = 0);
    shell::contexto& ctx_;
    std::int64_t registro_;
};

}  // namespace ledger
