/*
 * Lets the user pick one source field and returns it as text for a condition. abre_impor_condi()
 * runs the window modally; elige() stores the text and closes, and the caller gets a copy of it,
 * empty when the window closes without a choice.
 */
#include "admin/impor_condi.h"

#include <QGridLayout>
#include <QLabel>

#include "admin/campos_importar.h"
#include "admin/importar_actualiza_modelo.h"
#include "formkit/kit.h"

namespace admin {

impor_condi::impor_condi(core::conexion& db, const tabla_vista& origen, QWidget* padre)
    : ventana(QStringLiteral("impor_condi"), QStringLiteral("Seleccione"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::corto, padre) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* capa = new QGridLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("ORIGEN")), 0, 0);
    ver = boton_ver(QStringLiteral("ver_origen"));
    capa->addWidget(ver, 0, 1, Qt::AlignRight);
    campos = lista_campos(QStringLiteral("campos_origen"), QStringLiteral("ORIGEN"));
    llena_campos(campos, origen.campos);
    capa->addWidget(campos, 1, 0, 1, 2);
    selecciona = formkit::boton_texto(QStringLiteral("Seleccione Campo"), QStringLiteral("selecciona"));
    capa->addWidget(selecciona, 2, 0, 1, 2, Qt::AlignHCenter);
    connect(selecciona, &QPushButton::clicked, this, &impor_condi::elige);
    // The table description is captured by copy and the connection by reference, so only db has to
    // outlive the window.
    connect(ver, &QPushButton::clicked, this, [this, &db, origen] {
        if (campos->count() > 0) hija([&] { abre_mostrar_tabla(db, origen, this); });
    });
    setTabOrder(campos, selecciona);
    setTabOrder(selecciona, ver);
    resize(300, 400);
    elfoco = campos->objectName();
}

void impor_condi::elige() {
    const QListWidgetItem* i = campos->currentItem();
    // An item can be current without being selected, so both are checked; otherwise the window
    // stays open.
    if (!i || !i->isSelected()) return;
    elegido_ = QStringLiteral("%1.%2 = ").arg(QLatin1String(alias_origen), i->data(Qt::UserRole).toString().toUpper());
    cierra();
}

QString abre_impor_condi(core::conexion& db, const tabla_vista& origen, QWidget* padre) {
    impor_condi v(db, origen, padre);
    v.exec();
    return v.elegido();
}

}  // namespace admin
