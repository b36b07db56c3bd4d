/*
 * Shows a notice and reports whether the user accepted it. The constructor wires two buttons: one
 * sets retorno and closes, the other opens the support card and leaves the notice up. abre_aviso
 * runs the window and reads retorno once exec() has returned, so closing it in another way gives
 * false.
 */
#include "formkit/mensaje01.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

mensaje01::mensaje01(const QString& aviso, QWidget* padre)
    : ventana(QStringLiteral("mensaje01"), QStringLiteral("Aviso del Sistema - Leer atentamente"),
              QStringLiteral("sin-ayuda"), clase_barra::normal, padre) {
    vigila_salida = false;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    texto = new QPlainTextEdit(cuerpo());
    texto->setObjectName(QStringLiteral("texto"));
    texto->setReadOnly(true);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setPlainText(aviso + QStringLiteral("\r\r") + QStringLiteral("presione Aceptar para continuar..."));
    aceptar = new QPushButton(QStringLiteral("Aceptar"), cuerpo());
    aceptar->setObjectName(QStringLiteral("aceptar"));
    // Keeps Enter pressed elsewhere in the window from counting as a press of this button.
    aceptar->setAutoDefault(false);
    aceptar->setIcon(icono(QStringLiteral("aceptar")));
    contacto = new QPushButton(cuerpo());
    contacto->setObjectName(QStringLiteral("contacto"));
    contacto->setAutoDefault(false);
    contacto->setToolTip(QStringLiteral("Centro de Soporte"));
    contacto->setIcon(icono(QStringLiteral("contacto")));
    // Without a picture the button would be blank, so a word stands in for it.
    if (contacto->icon().isNull()) contacto->setText(QStringLiteral("Soporte"));
    connect(aceptar, &QPushButton::clicked, this, [this] {
        // Both answers are set before cierra(), since the waiting caller reads retorno as soon as
        // the window is gone.
        retorno = true;
        pon_resultado(1);
        cierra();
    });
    // The notice stays open behind the support card.
    connect(contacto, &QPushButton::clicked, this, [this] {
        hija([] {
            if (config().abrir_contacto) config().abrir_contacto();
        });
    });
    auto* pie = new QHBoxLayout;
    pie->addWidget(contacto);
    pie->addStretch(1);
    pie->addWidget(aceptar);
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(texto, 1);
    capa->addLayout(pie);
    resize(520, 320);
}

bool abre_aviso(const QString& aviso, QWidget* padre) {
    mensaje01 v(aviso, padre);
    v.exec();
    return v.retorno;
}

}  // namespace formkit
