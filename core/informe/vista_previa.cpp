#include "core/informe/vista_previa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/informe/pintor.h"

namespace core::informe {

namespace {

// 100% shows the paper at the size of a usual screen's inch.
constexpr double ppp_pantalla = 96;

QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

vista_previa::vista_previa(const documento& d, QWidget* padre) : QDialog(padre), d_(d) {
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
    hoja_ = new QLabel;
    hoja_->setObjectName(QStringLiteral("hoja"));
    area_->setWidget(hoja_);
    caja->addWidget(area_, 1);

    connect(primera_, &QPushButton::clicked, this, [this] { ir_a(0); });
    connect(anterior_, &QPushButton::clicked, this, [this] { ir_a(pagina_ - 1); });
    connect(siguiente_, &QPushButton::clicked, this, [this] { ir_a(pagina_ + 1); });
    connect(ultima_, &QPushButton::clicked, this, [this] { ir_a(static_cast<int>(d_.paginas.size()) - 1); });
    connect(zooms_, &QComboBox::currentIndexChanged, this, [this](int i) { pon_zoom(zooms_->itemData(i).toDouble()); });
    connect(imprimir, &QPushButton::clicked, this, [this] {
        if (al_imprimir) al_imprimir(d_);
    });
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    mostrar();
}

void vista_previa::ir_a(int pagina) {
    const int n = static_cast<int>(d_.paginas.size());
    pagina_ = std::clamp(pagina, 0, std::max(0, n - 1));
    mostrar();
}

void vista_previa::pon_zoom(double factor) {
    zoom_ = std::clamp(factor, 0.25, 4.0);
    const int i = zooms_->findData(zoom_);
    if (i >= 0 && i != zooms_->currentIndex()) zooms_->setCurrentIndex(i);
    mostrar();
}

void vista_previa::mostrar() {
    const int n = static_cast<int>(d_.paginas.size());
    cuenta_->setText(QStringLiteral("Página %1 de %2").arg(n ? pagina_ + 1 : 0).arg(n));
    primera_->setEnabled(pagina_ > 0);
    anterior_->setEnabled(pagina_ > 0);
    siguiente_->setEnabled(pagina_ + 1 < n);
    ultima_->setEnabled(pagina_ + 1 < n);
    if (n == 0) return;
    // Only the page shown is drawn: a long report costs no more to open.
    const QImage img = pagina_a_imagen(d_, static_cast<size_t>(pagina_), ppp_pantalla * zoom_);
    hoja_->setPixmap(QPixmap::fromImage(img));
    hoja_->resize(img.size());
}

}  // namespace core::informe
