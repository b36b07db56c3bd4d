/*
 * Draws a window's title bar and carries out its buttons. Minimise, maximise and restore act on
 * window() directly, restore also emitting restaurado, while close only emits cerrar_pedido and
 * leaves the closing to whoever listens. resizeEvent places everything by hand from the right
 * edge. abre_web hands web_ to the browser if it passes as a web address, and otherwise shows an
 * error through srv_ or, without it, a message window.
 */
#include "formkit/titulo.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/base/servicios.h"
#include "formkit/arrastre.h"
#include "formkit/kit.h"
#include "formkit/mensaje.h"

namespace formkit {

namespace {
constexpr int alto_barra = 30;

const QString gris = QStringLiteral("rgb(160,160,160)");

QToolButton* boton(QWidget* padre, const char* nombre, const QString& archivo) {
    return boton_barra(padre, QString::fromLatin1(nombre), archivo, gris);
}
}  // namespace

titulo::titulo(QWidget* ventana, core::servicios* srv) : QFrame(ventana), srv_(srv) {
    setObjectName(QStringLiteral("titulo"));
    setProperty("etiqueta", QStringLiteral("ancho"));
    setFixedHeight(alto_barra);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    pinta(Shape1, color(constantes().cc_negro), color(constantes().cc_blanco));
    // Copies the caption as it stands now; nothing in the constructor follows later changes of the
    // window's title.
    Label1 = new QLabel(ventana->windowTitle(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setIndent(8);
    Label1->setTextFormat(Qt::PlainText);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, color(constantes().cc_blanco));
    Label1->setPalette(p);
    new arrastre(Label1);
    Image5 = boton(this, "Image5", QStringLiteral("web"));
    Image5->setToolTip(QStringLiteral("Abre la Página Web del Sistema"));
    Image4 = boton(this, "Image4", QStringLiteral("cerrar"));
    Image3 = boton(this, "Image3", QStringLiteral("maximizar"));
    Image2 = boton(this, "Image2", QStringLiteral("restaurar"));
    Image1 = boton(this, "Image1", QStringLiteral("minimizar"));
    // Picture-only buttons: what a screen reader says for each.
    Image5->setAccessibleName(Image5->toolTip());
    Image4->setAccessibleName(QStringLiteral("Cerrar"));
    Image3->setAccessibleName(QStringLiteral("Maximizar"));
    Image2->setAccessibleName(QStringLiteral("Restaurar"));
    Image1->setAccessibleName(QStringLiteral("Minimizar"));
    connect(Image4, &QToolButton::clicked, this, &titulo::cerrar_pedido);
    connect(Image3, &QToolButton::clicked, this, [this] { window()->showMaximized(); });
    connect(Image2, &QToolButton::clicked, this, [this] {
        window()->showNormal();
        emit restaurado();
    });
    connect(Image1, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(Image5, &QToolButton::clicked, this, &titulo::abre_web);
    resize(ventana->width(), alto_barra);
}

void titulo::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Shape1->setGeometry(rect());
    const int lado = height() - 4;
    int x = width() - 2;
    // Right to left, so the list order is the screen order reversed. At 600 by 30, lado is 26 and
    // the buttons land at x 572, 544, 516 and 488, leaving x at 486.
    for (QToolButton* b : {Image4, Image3, Image2, Image1}) {
        x -= lado;
        b->setGeometry(x, 2, lado, lado);
        b->setIconSize(QSize(lado - 6, lado - 6));
        x -= 2;
    }
    // The web button stands apart, 8 px further left: at 452 in that example, which leaves the
    // label 450 px and keeps it from lying over the buttons.
    Image5->setGeometry(x - lado - 8, 2, lado, lado);
    Image5->setIconSize(QSize(lado - 6, lado - 6));
    Label1->setGeometry(0, 0, x - lado - 10, height());
}

void titulo::abre_web() {
    // Trimmed first because strict parsing can reject stray blanks; an empty or malformed address
    // makes the url invalid and ends in the error below.
    const QUrl url(web_.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // Only a web address goes to the browser, never a path or a command.
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
    // openUrl() runs only after the check passes, and the window is minimised only when it reports
    // success, so a failed launch keeps the window up for the error.
    if (web && QDesktopServices::openUrl(url)) {
        window()->showMinimized();
        return;
    }
    const QString texto = QStringLiteral("ERROR No.: ") + QString::number(0);
    if (srv_)
        srv_->aviso(constantes().c_aviso1, texto, core::icono::exclamacion);
    else
        abre_mensaje(texto, 0, window());
}

}  // namespace formkit
