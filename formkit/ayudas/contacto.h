#pragma once
// The support card "Centro de Soporte": the support contact details of the
// installation settings, one per line; only the close button and Esc act.
#include <QLabel>

#include "core/datos/entorno.h"
#include "formkit/ventana.h"

namespace formkit {

class contacto : public ventana {
    Q_OBJECT
public:
    explicit contacto(const core::instalacion& inst, QWidget* padre = nullptr);

    // The seven lines, top to bottom.
    static QStringList lineas(const core::instalacion& inst);

    QLabel* fondo;
    QList<QLabel*> renglones;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// Opens the card and waits for it to close.
void abre_contacto(const core::instalacion& inst, QWidget* padre = nullptr);

}  // namespace formkit
