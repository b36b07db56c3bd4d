/*
 * Shows a dialog with a list of field names and hands back the picked one. The constructor fills
 * the list and ties the button to selecciona, which stores the trimmed text in elegido_ and
 * closes; abre_visor_campos runs the dialog and reads elegido_ afterwards.
 */
#include "integration/visor_campos.h"

#include <QVBoxLayout>

#include "formkit/kit.h"

namespace integration {

visor_campos::visor_campos(const QStringList& loscam2, QWidget* padre)
    : ventana(QStringLiteral("visor_campos"), QStringLiteral("Campos"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre) {
    auto* capa = new QVBoxLayout(cuerpo());
    lista = new QListWidget;
    lista->setObjectName(QStringLiteral("lista"));
    lista->setAccessibleName(QStringLiteral("Campos"));
    lista->setUniformItemSizes(true);
    lista->addItems(loscam2);
    if (lista->count() > 0) lista->setCurrentRow(0);
    capa->addWidget(lista, 1);
    confirma = formkit::boton_texto(QStringLiteral("Selecciona"), QStringLiteral("selecciona"));
    capa->addWidget(confirma, 0, Qt::AlignHCenter);
    connect(confirma, &QPushButton::clicked, this, &visor_campos::selecciona);
    lista->setFocus();
    resize(320, 420);
}

void visor_campos::selecciona() {
    // An empty list has no current item, so elegido_ stays empty although the result is still 1.
    if (const QListWidgetItem* i = lista->currentItem()) elegido_ = i->text().trimmed();
    pon_resultado(1);
    cierra();
}

QString abre_visor_campos(const QStringList& loscam2, QWidget* padre) {
    visor_campos v(loscam2, padre);
    v.exec();
    return v.elegido();
}

}  // namespace integration
