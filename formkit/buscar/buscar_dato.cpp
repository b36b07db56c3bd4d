#include "formkit/buscar/buscar_dato.h"

#include "formkit/buscar/busca.h"
#include "formkit/buscar/valor_control.h"
#include "formkit/kit.h"
#include "formkit/ventana.h"

namespace formkit {

buscar_dato::buscar_dato(core::entorno& e, QWidget* padre) : QFrame(padre), e_(e) {
    setObjectName(QStringLiteral("buscar_dato"));
    Image1 = cuadro_imagen(this, QStringLiteral("Image1"), QStringLiteral("nuevo.png"));
    Command1 = boton_transparente(this);
    connect(Command1, &QPushButton::clicked, this, &buscar_dato::pulsa);
    resize(24, 24);
}

void buscar_dato::resizeEvent(QResizeEvent* ev) {
    QFrame::resizeEvent(ev);
    Image1->setGeometry(rect());
    Command1->setGeometry(rect());
    Command1->raise();
}

QString buscar_dato::etiqueta() const {
    // Values go in as they are; none may hold a closing bracket.
    const std::pair<const char*, QString> piezas[] = {
        {"ALIAS", elarchivo},   {"CAMPOS", loscampos}, {"TITULOS", lostitulos},  {"BUSCANDO", elbuscando},
        {"RETORNO", elretorno}, {"VENTANA", laventana}, {"FILTRO", QStringLiteral("verdad")},
        {"ORDENADO", elordenado}, {"TITULO BUSCAR", eltitulo},
    };
    QString t;
    for (const auto& [clave, valor] : piezas) t += QStringLiteral("<%1 %2>").arg(QString::fromLatin1(clave), valor);
    return t;
}

void buscar_dato::pulsa() {
    if (otra_accion) {
        otra_accion();
        return;
    }
    e_.datos.seleccionar(elarchivo);
    core::valor elegido;
    auto abrir = [&] { elegido = abre_busca(e_, etiqueta(), window()); };
    if (auto* v = qobject_cast<ventana*>(window())) v->hija(abrir);
    else abrir();
    if (QWidget* control = window()->findChild<QWidget*>(camporetorno)) {
        pon_en_control(control, elegido);
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace formkit
