/*
 * Builds the row's widgets and links the switch to the check box, which holds the actual state.
 */
#include "ledger/cierres/contab_cierre_confirma.h"

#include <QLabel>

namespace ledger {

fila_confirma crea_confirmacion(QWidget* cuerpo, const QString& leyenda, const QString& ayuda) {
    fila_confirma f{};
    f.caja = new QCheckBox(cuerpo);
    f.caja->setObjectName(QStringLiteral("Check1"));
    // The box stays out of the layout and belongs to cuerpo.
    f.caja->hide();
    // The layout is created without a parent, so the caller must add it to one of its own.
    f.capa = new QHBoxLayout;
    f.capa->addWidget(new QLabel(leyenda));
    f.interruptor = new formkit::boton_si_no(cuerpo);
    f.interruptor->setObjectName(QStringLiteral("interruptor"));
    f.interruptor->pon_caja(f.caja);
    f.interruptor->setFixedSize(90, 36);
    f.capa->addWidget(f.interruptor);
    f.duda = new formkit::boton_duda(cuerpo);
    f.duda->titulo = QStringLiteral("Click para Información");
    f.duda->mensaje = ayuda;
    f.duda->setFixedSize(36, 36);
    f.capa->addWidget(f.duda);
    return f;
}

}  // namespace ledger
