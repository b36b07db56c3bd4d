/*
 * Unrolls and rolls up a box of buttons from a toggle. mostrando_ holds the state aimed at and
 * reloj_ moves the box there: alterna and oculta only change the aim and start the timer, and paso
 * does the work at each tick. Focus ties it together: paso takes it once the box is fully open,
 * and losing it can call oculta. Fill the box with agrega and grupo, then call termina, which
 * measures the height that paso grows to.
 */
#include "formkit/menu_desplegable.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>

#include "formkit/boton_cmd_img.h"
#include "formkit/kit.h"

namespace formkit {

namespace {

constexpr int paso_px = 15;
constexpr int intervalo_ms = 20;

}  // namespace

// Members initialise in the order the header declares them: boton_ must stay ahead of disparador_,
// which reads it.
menu_desplegable::menu_desplegable(const QString& nombre, QWidget* sobre)
    : QFrame(sobre),
      boton_(boton_comando(QStringLiteral("boton_menu"), QStringLiteral("Menú"), QStringLiteral("Mostrar Menú"),
                           QStringLiteral("menu"), 56, 56)),
      disparador_(boton_->Command1),
      capa_(new QHBoxLayout(this)) {
    setObjectName(nombre);
    // Owned by the window even before it lays the toggle out.
    boton_->setParent(sobre);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    boton_->Command1->installEventFilter(this);
    connect(boton_->Command1, &QPushButton::clicked, this, &menu_desplegable::alterna);
    reloj_.setInterval(ms(intervalo_ms));
    connect(&reloj_, &QTimer::timeout, this, &menu_desplegable::paso);
}

boton_cmd_img* menu_desplegable::agrega(const QString& nombre, const QString& corto, const QString& largo,
                                         QHBoxLayout* grupo) {
    // nombre without its first two characters goes in as the fourth argument, so x_copia passes
    // copia.
    auto* b = boton_comando(nombre, corto, largo, nombre.mid(2), 88, 56);
    b->Command1->setFocusPolicy(Qt::NoFocus);
    (grupo ? grupo : capa_)->addWidget(b);
    return b;
}

QHBoxLayout* menu_desplegable::grupo(const QString& titulo) {
    auto* g = new QGroupBox(titulo);
    capa_->addWidget(g);
    return new QHBoxLayout(g);
}

void menu_desplegable::termina() {
    adjustSize();
    alto_ = height();
    resize(width(), 0);
    hide();
    pon_texto();
}

void menu_desplegable::alterna() {
    if (reloj_.isActive()) return;
    mostrando_ = !mostrando_;
    reloj_.start();
}

// Unlike alterna it may cut in while the box unrolls: the next tick then collapses it.
void menu_desplegable::oculta() {
    if (!mostrando_) return;
    mostrando_ = false;
    reloj_.start();
}

void menu_desplegable::paso() {
    if (mostrando_) {
        // Placed anew at each tick, under the toggle wherever it is now; mapTo needs the toggle to
        // stay a descendant of the box's parent.
        move(boton_->mapTo(parentWidget(), QPoint(0, boton_->height())));
        raise();
        show();
        // The last step is cut to fit: an alto_ of 70 goes 15, 30, 45, 60, 70 in five ticks.
        const int alto = std::min(height() + paso_px, alto_);
        resize(sizeHint().width(), alto);
        if (alto < alto_) return;
        reloj_.stop();
        pon_texto();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    resize(width(), 0);
    hide();
    reloj_.stop();
    pon_texto();
}

void menu_desplegable::pon_texto() {
    boton_->pon_textos(QStringLiteral("Menú"), mostrando_ ? QStringLiteral("Ocultar Menú") : QStringLiteral("Mostrar Menú"));
}

void menu_desplegable::focusOutEvent(QFocusEvent* e) {
    // A click on the toggle closes the box itself: losing the focus to it must not.
    if (!en_boton_ && !reloj_.isActive()) oculta();
    QFrame::focusOutEvent(e);
}

bool menu_desplegable::eventFilter(QObject* o, QEvent* e) {
    if (o == disparador_) {
        if (e->type() == QEvent::Enter) en_boton_ = true;
        if (e->type() == QEvent::Leave) en_boton_ = false;
    }
    return QFrame::eventFilter(o, e);
}

}  // namespace formkit
