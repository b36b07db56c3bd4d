/*
 * Builds a tag string from the button's properties, runs busca with it and puts the result in a
 * control found by name in the same window.
 */
#include "formkit/buscar/buscar_dato.h"

#include "formkit/buscar/busca.h"
#include "formkit/buscar/valor_control.h"
#include "formkit/kit.h"
#include "formkit/ventana.h"

namespace formkit {

buscar_dato::buscar_dato(core::entorno& e, QWidget* padre)
    : boton_dato(e, QStringLiteral("buscar_dato"), QStringLiteral("nuevo"), padre) {
    Command1->setAccessibleName(QStringLiteral("Buscar"));  // a picture-only button
}

QString buscar_dato::etiqueta() const {
    // Values go in as they are; none may hold a closing bracket.
    const std::pair<const char*, QString> piezas[] = {
        {"ALIAS", elarchivo},   {"CAMPOS", loscampos}, {"TITULOS", lostitulos},  {"BUSCANDO", elbuscando},
        {"RETORNO", elretorno}, {"VENTANA", laventana}, {"FILTRO", QStringLiteral("verdad")},
        {"ORDENADO", elordenado}, {"TITULO BUSCAR", eltitulo},
    };
    QString t;
    // An elarchivo of "clientes" gives "<ALIAS clientes>". A property left empty still yields its
    // piece, with nothing after the space.
    for (const auto& [clave, valor] : piezas) t += QStringLiteral("<%1 %2>").arg(QString::fromLatin1(clave), valor);
    return t;
}

void buscar_dato::actua() {
    e_.datos.seleccionar(elarchivo);
    core::valor elegido;
    auto abrir = [&] { elegido = abre_busca(e_, etiqueta(), window()); };
    if (auto* v = qobject_cast<ventana*>(window())) v->hija(abrir);
    else abrir();
    // A list that could not be opened also gives empty text, so the control is overwritten then
    // too. If no control has that name, the value is dropped.
    if (QWidget* control = window()->findChild<QWidget*>(camporetorno)) {
        pon_en_control(control, elegido);
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace formkit
