#include "formkit/boton_cmd_img.h"

#include <QEvent>

#include "formkit/kit.h"

namespace formkit {

namespace {
QFrame* borde(QWidget* padre, const char* nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    pinta(f, color(constantes().cc_gris), color(constantes().cc_negro));
    return f;
}
}  // namespace

boton_cmd_img::boton_cmd_img(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("boton_cmd_img"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    superior = borde(this, "superior");
    Image1 = cuadro_imagen(this, QStringLiteral("Image1"), QString());
    Command1 = boton_transparente(this);
    Command1->installEventFilter(this);
    izquierdo = borde(this, "izquierdo");
    derecho = borde(this, "derecho");
    inferior = borde(this, "inferior");
    resize(80, 80);
}

void boton_cmd_img::pon_imagen(const QString& archivo) { Image1->setPixmap(imagen(archivo)); }

void boton_cmd_img::pon_textos(const QString& corto, const QString& largo) {
    Label1->setText(corto);
    Command1->setText(largo);
}

void boton_cmd_img::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    crear();
}

void boton_cmd_img::crear() {
    const int w = width();
    const int h = height();
    const int alto_etiqueta = std::max(Label1->sizeHint().height(), 16);
    const bool lado = imagenderecha || imagenizquierda;
    if (imagenderecha)
        Label1->setGeometry(0, (h - alto_etiqueta) / 2, w / 2 - 2, alto_etiqueta);
    else if (imagenizquierda)
        Label1->setGeometry(w / 2, (h - alto_etiqueta) / 2, w / 2 - 2, alto_etiqueta);
    else
        Label1->setGeometry(2, h - 2 - alto_etiqueta, w - 4, alto_etiqueta);
    Label1->setVisible(con_etiqueta);

    int ih = lado ? h - 8 : (con_etiqueta ? h - 10 - alto_etiqueta : h - 8);
    int iw = lado ? w / 2 - 4 : (ancho_imagen ? w - 4 : ih);
    if (imagen_cuadrada) iw = ih = std::min(iw, ih);
    int il = (w - iw) / 2;
    if (imagenderecha) il = w / 2 + (w / 2 - iw) / 2;
    if (imagenizquierda) il = (w / 2 - iw) / 2;
    int it = 4;
    if (imagen_reduce != 0) {
        iw -= imagen_reduce;
        ih -= imagen_reduce;
        il += imagen_reduce / 2;
        it += imagen_reduce / 2;
    }
    Image1->setGeometry(il, it, std::max(0, iw), std::max(0, ih));

    Command1->setGeometry(rect());
    Command1->raise();
    superior->setGeometry(0, 0, w, 2);
    inferior->setGeometry(0, h - 2, w, 2);
    izquierdo->setGeometry(0, 0, 2, h);
    derecho->setGeometry(w - 2, 0, 2, h);

    // A later flag overrides an earlier one, as the login sets them.
    habilitado_ = true;
    if (const core::globales* g = config().g) {
        if (crear_) habilitado_ = !g->c__nocrear;
        if (editar) habilitado_ = !g->c__noeditar;
        if (borrar) habilitado_ = !g->c__noborrar;
        if (reportes) habilitado_ = !g->c__noreportes;
    }
    pon_activar(habilitado_);
    pon_accion(accion_);
}

void boton_cmd_img::pon_activar(bool v) {
    Image1->setEnabled(v);
    Label1->setEnabled(v);
    Command1->setEnabled(v);
}

void boton_cmd_img::pon_accion(int a) {
    if (!con_texto) return;
    accion_ = a;
    // 0: the description covers the picture; 1: the button is not drawn.
    Command1->setStyleSheet(a == 0 ? QStringLiteral("background: white; border: 1px solid gray; color: black;")
                                   : QStringLiteral("background: transparent; border: none; color: transparent;"));
}

bool boton_cmd_img::eventFilter(QObject* o, QEvent* e) {
    if (o == Command1 && e->type() == QEvent::Enter) pon_accion(0);
    if (o == Command1 && e->type() == QEvent::Leave) pon_accion(1);
    return QFrame::eventFilter(o, e);
}

boton_cmd_img* boton_comando(const QString& nombre, const QString& corto, const QString& largo, const QString& imagen,
                             int ancho, int alto) {
    auto* b = new boton_cmd_img;
    b->setObjectName(nombre);
    b->Command1->setObjectName(nombre + QStringLiteral("_cmd"));
    b->Command1->setAutoDefault(false);
    b->setFixedSize(ancho, alto);
    b->pon_imagen(imagen);
    b->pon_textos(corto, largo);
    b->crear();
    return b;
}

}  // namespace formkit
