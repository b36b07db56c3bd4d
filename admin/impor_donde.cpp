/*
 * Builds one equality between a system field and a source field from two lists shown side by side.
 * Both lists need a selection before elige() accepts; it then writes the comparison to elegido_
 * and closes, and abre_impor_donde() returns that text once the modal loop ends. Closing the
 * window without a choice returns an empty string.
 */
#include "admin/impor_donde.h"

#include <QGridLayout>
#include <QLabel>

#include "admin/campos_importar.h"
#include "admin/importar_actualiza_modelo.h"
#include "formkit/kit.h"

namespace admin {

impor_donde::impor_donde(core::conexion& db, const tabla_vista& sistema, const tabla_vista& origen, QWidget* padre)
    : ventana(QStringLiteral("impor_donde"), QStringLiteral("Seleccione"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::corto, padre),
      tabla_(sistema.nombre) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* capa = new QGridLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("SISTEMA")), 0, 0);
    ver_sistema = boton_ver(QStringLiteral("ver_sistema"));
    capa->addWidget(ver_sistema, 0, 1, Qt::AlignRight);
    capa->addWidget(new QLabel(QStringLiteral("ORIGEN")), 0, 2);
    ver_origen = boton_ver(QStringLiteral("ver_origen"));
    capa->addWidget(ver_origen, 0, 3, Qt::AlignRight);
    campos_sistema = lista_campos(QStringLiteral("campos_sistema"), QStringLiteral("SISTEMA"));
    llena_campos(campos_sistema, sistema.campos);
    capa->addWidget(campos_sistema, 1, 0, 1, 2);
    campos_origen = lista_campos(QStringLiteral("campos_origen"), QStringLiteral("ORIGEN"));
    llena_campos(campos_origen, origen.campos);
    capa->addWidget(campos_origen, 1, 2, 1, 2);
    selecciona = formkit::boton_texto(QStringLiteral("Seleccionar Campos"), QStringLiteral("selecciona"));
    capa->addWidget(selecciona, 2, 0, 1, 4, Qt::AlignHCenter);
    connect(selecciona, &QPushButton::clicked, this, &impor_donde::elige);
    // Each view button works on its own copy of the table description; an empty list opens
    // nothing.
    connect(ver_sistema, &QPushButton::clicked, this, [this, &db, sistema] {
        if (campos_sistema->count() > 0) hija([&] { abre_mostrar_tabla(db, sistema, this); });
    });
    connect(ver_origen, &QPushButton::clicked, this, [this, &db, origen] {
        if (campos_origen->count() > 0) hija([&] { abre_mostrar_tabla(db, origen, this); });
    });
    // Each call puts its second widget after its first, so the chain is built from front to back:
    // lists, pick button, view buttons.
    setTabOrder(campos_sistema, campos_origen);
    setTabOrder(campos_origen, selecciona);
    setTabOrder(selecciona, ver_sistema);
    setTabOrder(ver_sistema, ver_origen);
    resize(520, 400);
    elfoco = campos_sistema->objectName();
}

void impor_donde::elige() {
    const QListWidgetItem* s = campos_sistema->currentItem();
    const QListWidgetItem* o = campos_origen->currentItem();
    if (!s || !o || !s->isSelected() || !o->isSelected()) return;
    // The table keeps the spelling it came with, while field names go to capitals: cuenta with
    // codigo and clave gives "cuenta.CODIGO = origen1.CLAVE". The four-argument arg() fills all
    // places in one pass, so a percent sign in a name is not taken for a place.
    elegido_ = QStringLiteral("%1.%2 = %3.%4")
                   .arg(tabla_, s->data(Qt::UserRole).toString().toUpper(), QLatin1String(alias_origen),
                        o->data(Qt::UserRole).toString().toUpper());
    cierra();
}

QString abre_impor_donde(core::conexion& db, const tabla_vista& sistema, const tabla_vista& origen, QWidget* padre) {
    impor_donde v(db, sistema, origen, padre);
    v.exec();
    return v.elegido();
}

}  // namespace admin
