/*
 * Turns the installation settings into a card of text lines laid over a background picture.
 * lineas() builds the texts without any widget, and the constructor makes one label of each, in
 * that order. The picture is outside the layout, so resizeEvent() has to keep it as large as the
 * body.
 */
#include "formkit/ayudas/contacto.h"

#include <QRegularExpression>
#include <QVBoxLayout>

#include "formkit/kit.h"

namespace formkit {

namespace {

// The settings keep the numbers as one text; they show apart.
QString telefonos(const QString& t) {
    // Splits on a comma, a semicolon or a double slash, with the blanks around them: "111,
    // 222;333" shows as "111 // 222 // 333". A single slash stays inside its number.
    static const QRegularExpression separador(QStringLiteral("\\s*(?:,|;|//)\\s*"));
    QStringList l = t.split(separador, Qt::SkipEmptyParts);
    for (QString& n : l) n = n.trimmed();
    // A part made of blanks alone passes SkipEmptyParts and is empty only after trimming, so it is
    // removed here.
    l.removeAll(QString());
    return l.join(QStringLiteral(" // "));
}

}  // namespace

QStringList contacto::lineas(const core::instalacion& inst) {
    return {
        QStringLiteral("Teléfonos:") + telefonos(inst.soporte_telefono),
        QStringLiteral("Horario de atención: ") + inst.soporte_horario,
        QStringLiteral("Telegram: ") + inst.soporte_mensajeria,
        QStringLiteral("Recuerde visitar: ") + inst.web,
        QStringLiteral("Verifique las actualizaciones de sus sistemas"),
        QStringLiteral("e-mail: ") + inst.soporte_correo,
        inst.soporte_empresa + QStringLiteral(" // R.I.F.: ") + inst.soporte_rif,
    };
}

contacto::contacto(const core::instalacion& inst, QWidget* padre)
    : ventana(QStringLiteral("contacto"), QStringLiteral("Centro de Soporte"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    fondo = cuadro_imagen(cuerpo(), QStringLiteral("fondo"), QStringLiteral("soporte.png"));
    auto* capa = new QVBoxLayout(cuerpo());
    int i = 0;
    for (const QString& t : lineas(inst)) {
        auto* l = new QLabel(t, cuerpo());
        l->setObjectName(QStringLiteral("linea%1").arg(++i));
        // Settings are shown literally, even if they contain something that looks like markup.
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        capa->addWidget(l);
        renglones << l;
    }
    fondo->lower();
    resize(460, 260);
}

void contacto::resizeEvent(QResizeEvent* e) {
    ventana::resizeEvent(e);
    fondo->setGeometry(cuerpo()->rect());
}

void abre_contacto(const core::instalacion& inst, QWidget* padre) {
    contacto c(inst, padre);
    c.exec();
}

}  // namespace formkit
