/*
 * Fills a framed column with an icon, the contact lines taken from the installation data and a
 * closing icon. The texts are copied into labels once, in the constructor, so a later change to
 * inst does not show here.
 */
#include "formkit/contacto_opciones.h"

#include <QVBoxLayout>

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

contacto_opciones::contacto_opciones(const core::instalacion& inst, QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("contacto_opciones"));
    setFrameShape(QFrame::Box);
    setLineWidth(5);
    auto* capa = new QVBoxLayout(this);
    // Adds the label to the layout at once, so the order of the calls is the order on screen.
    // Plain text keeps tags in a configured value from being rendered as markup.
    auto etiqueta = [&](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setTextFormat(Qt::PlainText);
        capa->addWidget(l);
        return l;
    };
    capa->addWidget(new cuadro_icono(this, QStringLiteral("correo"), QStringLiteral("correo")));
    etiqueta("Label1", QStringLiteral("Contacto por los teléfonos:"));
    telefonos = etiqueta("telefonos", inst.soporte_telefono);
    horario = etiqueta("horario", QStringLiteral("Horario de atención: ") + inst.soporte_horario);
    mensajeria = etiqueta("mensajeria", QStringLiteral("Telegram: ") + inst.soporte_mensajeria);
    web = etiqueta("web", QStringLiteral("Recuerde visitar: ") + inst.web);
    web->setWordWrap(true);
    etiqueta("Label2", QStringLiteral("Verifique las actualizaciones de sus sistemas"));
    capa->addWidget(new cuadro_icono(this, QStringLiteral("mensajeria_imagen"), QStringLiteral("mensajeria")));
}

}  // namespace formkit
