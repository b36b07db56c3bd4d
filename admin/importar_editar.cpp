/*
 * Lets the user edit the expression of one mapping line in a small modal dialog and returns the
 * rebuilt line.
 */
#include "admin/importar_editar.h"

#include <QVBoxLayout>

#include "admin/importar_datos_modelo.h"
#include "formkit/kit.h"

namespace admin {

importar_editar::importar_editar(const QString& linea, QWidget* padre)
    : ventana(QStringLiteral("importar_editar"), QStringLiteral("Edita Campo a Importar"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::corto, padre) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const par_importacion p = parte_linea(linea);
    // The field name is kept aside because the box holds just the expression; guardar joins both
    // parts again.
    campo_ = p.campo;
    auto* capa = new QVBoxLayout(cuerpo());
    expresion = new QLineEdit(p.expresion);
    expresion->setObjectName(QStringLiteral("expresion"));
    expresion->setAccessibleName(QStringLiteral("Expresión"));
    capa->addWidget(expresion);
    graba = formkit::boton_texto(QStringLiteral("Guardar"), QStringLiteral("guardar"));
    capa->addWidget(graba, 0, Qt::AlignHCenter);
    connect(graba, &QPushButton::clicked, this, &importar_editar::guardar);
    resize(520, 130);
    elfoco = expresion->objectName();
}

void importar_editar::guardar() {
    // Stored before closing because abre_importar_editar reads it once exec returns. A dialog left
    // another way keeps resultado_ empty.
    resultado_ = une_linea(campo_, expresion->text().trimmed());
    cierra();
}

QString abre_importar_editar(const QString& linea, QWidget* padre) {
    importar_editar v(linea, padre);
    v.exec();
    return v.resultado_linea();
}

}  // namespace admin
