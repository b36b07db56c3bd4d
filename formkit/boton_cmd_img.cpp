/*
 * Stacks a picture, a label and four edge strips under one button that receives the pointer and
 * paints the description itself. The layout and the enabled state are both derived in crear, which
 * runs on each resize and must be called again after a layout switch or denial binding changes.
 * Hovering sets the action to 0 and leaving sets it to 1; the action decides whether the button
 * paints its description or lets the picture show through.
 */
#include "formkit/boton_cmd_img.h"

#include <QEvent>
#include <QPainter>
#include <optional>

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

namespace {

constexpr int banderas_descripcion = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int letra_minima = 6;

QRect caja_descripcion(const QWidget* b) { return b->rect().adjusted(3, 2, -3, -2); }

// The largest font, from the button's own down to letra_minima points, in
// which the description fits the box without breaking a word; nullopt
// when none does.
std::optional<QFont> letra_descripcion(const QPushButton* b) {
    // Tries sizes downwards, so a 9-point button font is tested at 9, 8, 7 and 6. A font sized in
    // pixels reports a point size of -1, which skips the loop and yields nullopt.
    const QRect caja = caja_descripcion(b);
    QFont f = b->font();
    for (int puntos = f.pointSize(); puntos >= letra_minima; --puntos) {
        f.setPointSize(puntos);
        const QFontMetrics m(f);
        // Each word is measured alone because wrapping breaks only between words: one word wider
        // than the box would stick out even when the wrapped height fits.
        bool palabras = true;
        for (const QString& w : b->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palabras = palabras && m.horizontalAdvance(w) <= caja.width();
        if (palabras && m.boundingRect(caja, banderas_descripcion, b->text()).height() <= caja.height()) return f;
    }
    return std::nullopt;
}

// The command button: transparent over the picture, or, while the
// description shows, white with the description word-wrapped inside it, so
// no word is cut at the button's edges.
class boton_descripcion : public QPushButton {
public:
    using QPushButton::QPushButton;
    bool mostrar = false;

protected:
    // The base class is not called, so nothing of the normal button is drawn. With mostrar off,
    // only the dashed focus line can appear over the picture.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
        if (!mostrar) return;
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // When no size fits, the text is drawn at letra_minima anyway and may not fit the box
        // whole.
        QFont f = font();
        f.setPointSize(letra_minima);
        p.setFont(letra_descripcion(this).value_or(f));
        p.setPen(isEnabled() ? Qt::black : Qt::gray);
        p.drawText(caja_descripcion(this), banderas_descripcion, text());
    }
};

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
    Image1 = new cuadro_icono(this, QStringLiteral("Image1"), QString());
    Command1 = new boton_descripcion(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Inside a dialog Enter would press it from any field.
    Command1->setAutoDefault(false);
    Command1->setFlat(true);
    Command1->installEventFilter(this);
    izquierdo = borde(this, "izquierdo");
    derecho = borde(this, "derecho");
    inferior = borde(this, "inferior");
    resize(80, 80);
}

void boton_cmd_img::pon_imagen(const QString& dibujo) { Image1->pon_dibujo(dibujo); }

void boton_cmd_img::pon_textos(const QString& corto, const QString& largo) {
    Label1->setText(corto);
    Command1->setText(largo);
    Command1->setAccessibleName(largo.isEmpty() ? corto : largo);
}

void boton_cmd_img::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    crear();
}

void boton_cmd_img::crear() {
    const int w = width();
    const int h = height();
    // The label takes its natural height but at least 16 pixels, so an empty or tiny label still
    // reserves a row.
    const int alto_etiqueta = std::max(Label1->sizeHint().height(), 16);
    const bool lado = imagenderecha || imagenizquierda;
    if (imagenderecha)
        Label1->setGeometry(0, (h - alto_etiqueta) / 2, w / 2 - 2, alto_etiqueta);
    else if (imagenizquierda)
        Label1->setGeometry(w / 2, (h - alto_etiqueta) / 2, w / 2 - 2, alto_etiqueta);
    else
        Label1->setGeometry(2, h - 2 - alto_etiqueta, w - 4, alto_etiqueta);
    Label1->setVisible(con_etiqueta);

    // With the default switches, a 96 by 64 button and a 16-pixel label, ih is 64 - 10 - 16 = 38,
    // iw is also 38 and il is (96 - 38) / 2 = 29.
    int ih = lado ? h - 8 : (con_etiqueta ? h - 10 - alto_etiqueta : h - 8);
    int iw = lado ? w / 2 - 4 : (ancho_imagen ? w - 4 : ih);
    if (imagen_cuadrada) iw = ih = std::min(iw, ih);
    int il = (w - iw) / 2;
    if (imagenderecha) il = w / 2 + (w / 2 - iw) / 2;
    if (imagenizquierda) il = (w / 2 - iw) / 2;
    int it = 4;
    // Shrinks around the centre: a reduction of 10 turns that 38-pixel picture at 29, 4 into 28
    // pixels at 34, 9.
    if (imagen_reduce != 0) {
        iw -= imagen_reduce;
        ih -= imagen_reduce;
        il += imagen_reduce / 2;
        it += imagen_reduce / 2;
    }
    // A very small button or a large reduction can make the sizes negative, hence the floor at
    // zero.
    Image1->setGeometry(il, it, std::max(0, iw), std::max(0, ih));

    Command1->setGeometry(rect());
    // The edge strips are created after the button and would otherwise lie above it; it has to be
    // on top to receive the pointer over the whole area.
    Command1->raise();
    superior->setGeometry(0, 0, w, 2);
    inferior->setGeometry(0, h - 2, w, 2);
    izquierdo->setGeometry(0, 0, 2, h);
    derecho->setGeometry(w - 2, 0, 2, h);

    // A later flag overrides an earlier one, as the login sets them.
    habilitado_ = true;
    // Without globals the button stays enabled. With editar and borrar bound and reportes not,
    // c__noborrar alone decides.
    if (const core::globales* g = config().g) {
        if (crear_) habilitado_ = !g->c__nocrear;
        if (editar) habilitado_ = !g->c__noeditar;
        if (borrar) habilitado_ = !g->c__noborrar;
        if (reportes) habilitado_ = !g->c__noreportes;
    }
    pon_activar(habilitado_);
    // Reapplied because the description may have changed since the action was set, and mostrar
    // depends on whether it is empty.
    pon_accion(accion_);
}

// Leaves habilitado_ alone, so a state set from outside lasts only until the next crear, which a
// resize also triggers.
void boton_cmd_img::pon_activar(bool v) {
    Image1->setEnabled(v);
    Label1->setEnabled(v);
    Command1->setEnabled(v);
}

void boton_cmd_img::pon_accion(int a) {
    if (!con_texto) return;
    accion_ = a;
    // 0: the description covers the picture; 1: the button is not drawn.
    static_cast<boton_descripcion*>(Command1)->mostrar = a == 0 && !Command1->text().isEmpty();
    Command1->update();
}

bool boton_cmd_img::descripcion_cabe() const { return letra_descripcion(Command1).has_value(); }

bool boton_cmd_img::eventFilter(QObject* o, QEvent* e) {
    if (o == Command1 && e->type() == QEvent::Enter) pon_accion(0);
    if (o == Command1 && e->type() == QEvent::Leave) pon_accion(1);
    return QFrame::eventFilter(o, e);
}

boton_cmd_img* boton_comando(const QString& nombre, const QString& corto, const QString& largo, const QString& dibujo,
                             int ancho, int alto) {
    // Built without a parent, so the caller must give it one, for instance through a layout, or
    // delete it.
    auto* b = new boton_cmd_img;
    b->setObjectName(nombre);
    b->Command1->setObjectName(nombre + QStringLiteral("_cmd"));
    b->Command1->setAutoDefault(false);
    b->setFixedSize(ancho, alto);
    b->pon_imagen(dibujo);
    b->pon_textos(corto, largo);
    // Qt may hold back the resize event until the widget is shown, so the layout is done here,
    // after the texts that set the label's height.
    b->crear();
    return b;
}

}  // namespace formkit
