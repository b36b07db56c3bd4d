/*
 * Builds a window's title bar and restyles it as the window gains or loses the focus. The
 * constructor creates the label and buttons, paints them and sets a first visibility from the
 * window's tag words and the config() hooks. Later pon_muestra stores the state in muestra_,
 * aplica_botones turns it into button visibility, and the colours follow from activo_ and texto_.
 * A resize reaches coloca, which places the children by hand, as no layout is used. Clicking
 * salida just emits cerrar_pedido, leaving the decision to close to the window. The two derived
 * bars run after the base constructor and correct what it set up.
 */
#include "formkit/titulo_ventana.h"

#include "formkit/arrastre.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

namespace {
constexpr int alto_barra = 30;

bool es_verdad(const core::globales* g) { return g && g->swayuda; }
}  // namespace

titulo_ventana::titulo_ventana(QWidget* ventana) : QFrame(ventana), ventana_(ventana) {
    setObjectName(QStringLiteral("titulo"));
    setFixedHeight(alto_barra);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Label1->setIndent(8);
    // Captions such as "<ESC>=Cancela..." must not be read as markup.
    Label1->setTextFormat(Qt::PlainText);
    new arrastre(Label1);
    salida = boton_barra(this, QStringLiteral("salida"), QStringLiteral("cerrar"));
    salida->setToolTip(QStringLiteral("Cerrar"));
    imagen_ayuda = new cuadro_icono(this, QStringLiteral("imagen_ayuda"), QStringLiteral("ayuda"));
    imagen_ayuda->hide();
    ayuda = boton_barra(this, QStringLiteral("ayuda"), QString());
    ayuda->setEnabled(false);
    ayuda->hide();
    cambio = boton_barra(this, QStringLiteral("cambio"), QStringLiteral("menu"));
    cambio->hide();
    connect(salida, &QToolButton::clicked, this, &titulo_ventana::cerrar_pedido);
    connect(ayuda, &QToolButton::clicked, this, &titulo_ventana::al_ayuda);
    connect(cambio, &QToolButton::clicked, this, &titulo_ventana::al_cambio);

    // activo_ and texto_ keep the active look, so the bar can return to it after being painted
    // inactive. This first paint uses them although muestra_ is still false.
    const core::globales& k = constantes();
    activo_ = color(k.cc_gris);
    texto_ = color(k.cc_negro);
    pinta(this, activo_, texto_);
    pinta(Label1, activo_, texto_);

    pon_leyenda(ventana->windowTitle());
    // Creation state: swayuda is not consulted yet.
    const bool con_ayuda = !etiqueta_tiene(QStringLiteral("sin-ayuda")) && config().hay_ayuda && config().hay_ayuda();
    imagen_ayuda->setVisible(con_ayuda);
    ayuda->setVisible(con_ayuda);
    ayuda->setEnabled(con_ayuda);
    cambio->setVisible(etiqueta_tiene(QStringLiteral("cambio")) && !(config().buscando && config().buscando()));
    // When pon_leyenda has fixed the height at 60 for a two-line caption, Qt clamps this resize to
    // that height, so the request for 30 takes nothing away.
    resize(ventana->width(), alto_barra);
}

// Matches a substring, not a whole word, and a window without the property has no tags. The
// property must be set before the bar is built, since the constructor already asks.
bool titulo_ventana::etiqueta_tiene(const QString& palabra) const {
    return ventana_->property("etiqueta").toString().contains(palabra);
}

// With the titulo_sistema tag the label gets two lines, the program's name above the caption, and
// the bar doubles from 30 to 60. The name comes from the running globals when there are any, else
// from the constants.
void titulo_ventana::pon_leyenda(const QString& leyenda) {
    if (etiqueta_tiene(QStringLiteral("titulo_sistema"))) {
        QFont f = Label1->font();
        f.setPointSize(14);
        Label1->setFont(f);
        const QString sistema = config().g ? config().g->mi_programa : constantes().mi_programa;
        Label1->setText(sistema + QLatin1Char('\n') + leyenda);
        setFixedHeight(2 * alto_barra);
    } else {
        Label1->setText(leyenda);
    }
}

void titulo_ventana::pon_color(const QColor& fondo, const QColor& texto) {
    activo_ = fondo;
    texto_ = texto;
    pinta(this, fondo, texto);
    pinta(Label1, fondo, texto);
}

// Needs muestra_ set first. A null g counts as swayuda being off, and an unset hay_ayuda hook as
// no help.
void titulo_ventana::aplica_botones() {
    core::globales* g = config().g;
    // The short bar stops here, so the buttons its constructor hid are not shown again.
    if (corto_) {
        salida->setVisible(muestra_);
        return;
    }
    mostrar_ayuda_ = muestra_ && !etiqueta_tiene(QStringLiteral("sin-ayuda")) && config().hay_ayuda &&
                     config().hay_ayuda() && es_verdad(g);
    imagen_ayuda->setVisible(mostrar_ayuda_);
    ayuda->setVisible(mostrar_ayuda_);
    ayuda->setEnabled(mostrar_ayuda_);
    salida->setVisible(muestra_);
    // The search flag matters only to a window that carries the word.
    cambio->setVisible(muestra_ && etiqueta_tiene(QStringLiteral("cambio")) &&
                       !(config().buscando && config().buscando()));
}

void titulo_ventana::pon_muestra(bool valor) {
    muestra_ = valor;
    aplica_botones();
    // The inactive background is passed straight to pinta; storing it in activo_ would lose the
    // colour to restore on the next activation.
    const QColor fondo = valor ? activo_ : color(constantes().cc_cemento);
    pinta(this, fondo, texto_);
    pinta(Label1, fondo, texto_);
}

// Changes just the drawing: the button is neither hidden nor disabled here, so a click or Esc
// still reaches it.
void titulo_ventana::pon_cerrar_visible(bool activo) {
    // Not drawn while inactive: no icon and no text mark.
    if (activo)
        pon_icono(salida, QStringLiteral("cerrar"));
    else
        salida->setIcon(QIcon());
    // The text mark stands in only when pon_icono left the button without an icon.
    salida->setText(activo && salida->icon().isNull() ? marca(QStringLiteral("cerrar")) : QString());
    salida->setStyleSheet(activo ? QStringLiteral("QToolButton { border: none; background: transparent; }"
                                                  "QToolButton:hover { background: white; }")
                                 : QStringLiteral("QToolButton { border: none; background: transparent; }"));
}

void titulo_ventana::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    coloca();
}

void titulo_ventana::coloca() {
    const int h = height();
    // Buttons stay 30 square on a 60 high bar. At width 400, salida starts at 370, cambio at 340
    // and the help pair at 310.
    const int lado = std::min(h, alto_barra);
    Label1->setGeometry(0, 0, width(), h);
    salida->setGeometry(width() - lado, 0, lado, lado);
    cambio->setGeometry(width() - 2 * lado, 0, lado, lado);
    imagen_ayuda->setGeometry(width() - 3 * lado, 0, lado, lado);
    ayuda->setGeometry(width() - 3 * lado, 0, lado, lado);
    for (QToolButton* b : {salida, cambio}) b->setIconSize(QSize(lado - 10, lado - 10));
    // Label1 spans the full width, so the buttons must lie above it to get their clicks. ayuda,
    // which has no icon name of its own, also lies over imagen_ayuda and takes the clicks on that
    // picture.
    salida->raise();
    cambio->raise();
    ayuda->raise();
}

void titulo_ventana::al_ayuda() {
    if (config().abrir_manual)
        config().abrir_manual(ventana_->objectName().toUpper(), ventana_->property("comentario").toString());
}

void titulo_ventana::al_cambio() {
    core::globales* g = config().g;
    const QString nombre = ventana_->objectName().toUpper();
    if (g) {
        // The list of hidden windows is a declared global of the switch menu.
        const QString lista = g->leer(QStringLiteral("c_ventanas")).value_or(core::valor(QString())).texto();
        // Splitting compares whole names, so a window MENU is still added when the list holds
        // MENU2. An empty list becomes "MENU", and the next window makes it "MENU,OTRA"; a name
        // already there is not added twice.
        if (!lista.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(nombre))
            g->escribir(QStringLiteral("c_ventanas"),
                        core::valor(lista.isEmpty() ? nombre : lista + QLatin1Char(',') + nombre));
    }
    ventana_->hide();
    if (config().abrir_cambio) config().abrir_cambio(ventana_->objectName());
}

titulo_ventana_fondo::titulo_ventana_fondo(QWidget* ventana) : titulo_ventana(ventana) {
    fondo = new QLabel(this);
    fondo->setObjectName(QStringLiteral("fondo"));
    fondo->setScaledContents(true);
    fondo->setPixmap(imagen(QStringLiteral("titulo_fondo.png")));
    fondo->lower();
    activo_ = color(constantes().cc_cemento);
    pon_color(activo_, color(constantes().cc_negro));
    Label1->setAutoFillBackground(false);
    // This must follow the creation of fondo, which the override uses. The base constructor could
    // not have reached this class's overrides, hence the explicit calls here and to coloca.
    pon_muestra(true);
    coloca();
}

void titulo_ventana_fondo::pon_muestra(bool valor) {
    muestra_ = valor;
    aplica_botones();
    fondo->setVisible(valor);
    texto_ = color(valor ? constantes().cc_negro : constantes().cc_blanco);
    pinta(this, color(constantes().cc_cemento), texto_);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, texto_);
    Label1->setPalette(p);
    // The label has to stay unfilled, or it would cover the picture beneath it.
    Label1->setAutoFillBackground(false);
}

void titulo_ventana_fondo::coloca() {
    titulo_ventana::coloca();
    fondo->setGeometry(0, 0, width(), height());
    fondo->lower();
}

titulo_ventana_corto::titulo_ventana_corto(QWidget* ventana) : titulo_ventana(ventana) {
    Label1->setText(QStringLiteral(" ") + ventana->windowTitle());
    // Set after the base constructor has run as a full bar and possibly shown the help and switch
    // buttons, which is why they are hidden by hand below.
    corto_ = true;
    imagen_ayuda->hide();
    ayuda->hide();
    cambio->hide();
}

}  // namespace formkit
