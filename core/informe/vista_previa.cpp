/*
 * Shows a layout in progress one page at a time while the remaining pages are still being made. A
 * zero-interval timer asks for batches on the window's own thread, and each batch, page change or
 * zoom ends in the same refresh, which clamps the page, updates the buttons and redraws if needed.
 * The document is read by reference from the layout, so it grows under the dialog without copying.
 * A fault sets a flag that stops further batches and printing, but leaves the pages already made
 * on view.
 */
#include "core/informe/vista_previa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "core/informe/pintor.h"

namespace core::informe {

namespace {

// 100% shows the paper at the size of a usual screen's inch.
constexpr double ppp_pantalla = 96;
// One batch runs without returning to the event loop, so a larger number makes the window answer
// later.
constexpr size_t pagina_lote = 20;

QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    // In a dialog, buttons are auto-default and Enter would press one of them; this turns that
    // off.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Keeps references to the layout and its document, so the layout must outlive the dialog.
vista_previa::vista_previa(composicion& c, QWidget* padre) : QDialog(padre), c_(c), d_(c.doc()) {
    setObjectName(QStringLiteral("vista_previa_paginas"));
    auto* caja = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    primera_ = boton(QStringLiteral("|<"), "primera", this);
    anterior_ = boton(QStringLiteral("<"), "anterior", this);
    siguiente_ = boton(QStringLiteral(">"), "siguiente", this);
    ultima_ = boton(QStringLiteral(">|"), "ultima", this);
    cuenta_ = new QLabel(this);
    cuenta_->setObjectName(QStringLiteral("cuenta_paginas"));
    zooms_ = new QComboBox(this);
    zooms_->setObjectName(QStringLiteral("zoom"));
    for (int z : {50, 75, 100, 125, 150, 200, 300}) zooms_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    // Index 2 is 100%, matching the initial zoom. It is chosen before the signal is connected, so
    // no refresh runs while the widgets are still being built.
    zooms_->setCurrentIndex(2);
    auto* imprimir = boton(QStringLiteral("Imprimir"), "imprimir", this);
    auto* cerrar = boton(QStringLiteral("Cerrar"), "cerrar", this);
    for (QWidget* w : std::initializer_list<QWidget*>{primera_, anterior_, cuenta_, siguiente_, ultima_, zooms_})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(imprimir);
    barra->addWidget(cerrar);
    caja->addLayout(barra);
    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignHCenter);
    area_->setBackgroundRole(QPalette::Dark);
    // Has no parent here; the scroll area takes ownership when it is set as its widget.
    hoja_ = new QLabel;
    hoja_->setObjectName(QStringLiteral("hoja"));
    area_->setWidget(hoja_);
    caja->addWidget(area_, 1);

    connect(primera_, &QPushButton::clicked, this, [this] { ir_a(0); });
    connect(anterior_, &QPushButton::clicked, this, [this] { ir_a(pagina_ - 1); });
    connect(siguiente_, &QPushButton::clicked, this, [this] { ir_a(pagina_ + 1); });
    connect(ultima_, &QPushButton::clicked, this, [this] { ir_a(enteras() - 1); });
    connect(zooms_, &QComboBox::currentIndexChanged, this, [this](int i) { pon_zoom(zooms_->itemData(i).toDouble()); });
    connect(imprimir, &QPushButton::clicked, this, &vista_previa::imprimir);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    // Gives the buttons and the count a correct state before the first timer tick.
    mostrar();
    // The rest is laid out between events, so the window answers meanwhile.
    auto* reloj = new QTimer(this);
    connect(reloj, &QTimer::timeout, this, [this, reloj] {
        if (!seguir()) reloj->stop();
    });
    reloj->start(0);
}

// No exception may leave a slot: a fault of the layout stops it with a message.
bool vista_previa::avanzar(size_t paginas) {
    hecho h;
    try {
        h = c_.avanzar(paginas);
    } catch (const std::exception& x) {
        h = hacer_fallo(clase_fallo::interno, QStringLiteral("No se pudo hacer el reporte"), {}, QString::fromUtf8(x.what()));
    }
    if (!h) {
        // Set before the callback runs: if that opens a message box with its own event loop, a
        // timer tick arriving meanwhile finds the flag and starts no new batch.
        detenida_ = true;
        if (al_fallar) al_fallar(h.error());
    }
    mostrar();
    return h.ok();
}

// Returning false is what stops the timer, after the last page or after a fault.
bool vista_previa::seguir() {
    if (detenida_ || c_.terminada()) return false;
    return avanzar(pagina_lote) && !c_.terminada();
}

void vista_previa::imprimir() {
    // Printing needs every page, so the rest is laid out here in one go, however long it takes.
    // The figure is beyond any real page count, and half the maximum can still be added to one
    // without wrapping round. A fault on the way prints nothing.
    if (detenida_ || !avanzar(std::numeric_limits<size_t>::max() / 2)) return;
    if (al_imprimir) al_imprimir(d_);
}

void vista_previa::ir_a(int pagina) {
    pagina_ = pagina;
    mostrar();
}

// With 20 pages begun and the layout unfinished this gives 19; once it finishes, 20. After a fault
// the last page counts as well, since nothing more will be added to it.
int vista_previa::enteras() const {
    const int n = static_cast<int>(d_.paginas.size());
    // The page still being filled is not shown until it is whole.
    return c_.terminada() || detenida_ ? n : std::max(0, n - 1);
}

void vista_previa::pon_zoom(double factor) {
    zoom_ = std::clamp(factor, 0.25, 4.0);
    // A zoom outside the list, such as 1.1, is not found, and the box keeps its earlier entry.
    // When the entry does change, its signal calls this method again with the same factor; the
    // index then matches, so it goes no deeper, and the outer refresh finds the page already
    // drawn.
    const int i = zooms_->findData(zoom_);
    if (i >= 0 && i != zooms_->currentIndex()) zooms_->setCurrentIndex(i);
    mostrar();
}

void vista_previa::mostrar() {
    const int n = enteras();
    // Callers may pass any number, such as -1 or one past the end, and it is brought into range
    // here. With no whole page yet it is 0, and the label reads 0 of 0.
    pagina_ = std::clamp(pagina_, 0, std::max(0, n - 1));
    cuenta_->setText(QStringLiteral("Página %1 de %2%3")
                         .arg(n ? pagina_ + 1 : 0)
                         .arg(n)
                         .arg(c_.terminada() ? QString() : QStringLiteral("...")));
    primera_->setEnabled(pagina_ > 0);
    anterior_->setEnabled(pagina_ > 0);
    siguiente_->setEnabled(pagina_ + 1 < n);
    ultima_->setEnabled(pagina_ + 1 < n);
    if (n == 0) return;
    // Only the page shown is drawn, and again only when it changes (the
    // page count is filled in once the last page is laid out).
    const std::tuple<int, double, bool> ahora{pagina_, zoom_, c_.terminada()};
    // The stored state starts at page -1, which no real page equals, so the first whole page is
    // always drawn.
    if (ahora == dibujada_) return;
    dibujada_ = ahora;
    const QImage img = pagina_a_imagen(d_, static_cast<size_t>(pagina_), ppp_pantalla * zoom_);
    hoja_->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not resize its widget by default, so the label takes the image's size
    // itself and the scroll bars follow it.
    hoja_->resize(img.size());
}

}  // namespace core::informe
