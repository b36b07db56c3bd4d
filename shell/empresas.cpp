/*
 * Lists the companies matching the search box and switches the program to the selected one when
 * the window closes. recargar fills filas_ and the grid in the same order, seleccionar turns the
 * current grid row into a company number in laempresa, and done passes that number to
 * cambia_empresa. crear opens the company card as a child window and leaves laempresa alone.
 */
#include "shell/empresas.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/rutinas/derechos.h"
#include "formkit/buscar/mayusculas.h"
#include "shell/empresa_crear.h"
#include "shell/rejilla.h"

namespace shell {

empresas::empresas(contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("empresas"), QStringLiteral("Manejo de Empresas"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      laempresa(static_cast<std::int64_t>(ctx.e.g.jnum_emp)),
      ctx_(ctx) {
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Seleccione una Empresa/ Busqueda por Nombre")));
    buscar = new QLineEdit;
    buscar->setObjectName(QStringLiteral("buscar"));
    buscar->setMaxLength(20);
    formkit::pon_mayusculas(buscar);
    capa->addWidget(buscar);
    rejilla = rejilla_lista({QStringLiteral("Carpeta"), QStringLiteral("Empresa")});
    capa->addWidget(rejilla, 1);
    boton_crear = new QPushButton(QStringLiteral("CREAR"));
    boton_crear->setObjectName(QStringLiteral("crear"));
    // With c_estacion set the button is hidden and disabled; crear tests the same flag again
    // because it is public and can be called directly.
    boton_crear->setVisible(!ctx.e.g.c_estacion);
    boton_crear->setEnabled(!ctx.e.g.c_estacion);
    capa->addWidget(boton_crear);
    boton_seleccionar = new QPushButton(QStringLiteral("Seleccionar"));
    boton_seleccionar->setObjectName(QStringLiteral("seleccionar"));
    capa->addWidget(boton_seleccionar);
    connect(buscar, &QLineEdit::textChanged, this, [this] { pide_recarga(formkit::tras_tecla_ms); });
    connect(boton_crear, &QPushButton::clicked, this, &empresas::crear);
    connect(boton_seleccionar, &QPushButton::clicked, this, &empresas::seleccionar);
    elfoco = QStringLiteral("buscar");
    resize(520, 420);
}

void empresas::recargar() {
    auto r = cargadatos(ctx_.e, buscar->text());
    // A failed read leaves an empty list instead of the old rows, and then seleccionar has nothing
    // to pick.
    filas_ = r ? std::move(r.valor()) : std::vector<empresa_lista>{};
    rejilla->setRowCount(static_cast<int>(filas_.size()));
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
        const auto& f = filas_[static_cast<size_t>(i)];
        pon_fila(rejilla, i, {f.carpeta, f.nombre});
    }
    if (!filas_.empty()) rejilla->selectRow(0);
    elfoco = QStringLiteral("buscar");
}

void empresas::crear() {
    if (ctx_.e.g.c_estacion) return;
    if (core::f_negada(ctx_.e, QStringLiteral("empresa_crear"))) {
        hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("No autorizado...")); });
        return;
    }
    hija([this] {
        empresa_crear card(ctx_, QStringLiteral("CREAR"), 0, this);
        accion = card.exec();
    });
}

void empresas::seleccionar() {
    const int i = rejilla->currentRow();
    // currentRow is -1 when there is no current row; the upper bound protects the index into
    // filas_.
    if (i < 0 || i >= static_cast<int>(filas_.size()) || filas_[static_cast<size_t>(i)].registro <= 0) return;
    laempresa = filas_[static_cast<size_t>(i)].registro;
    cierra();
}

void empresas::done(int r) {
    // laempresa starts as the company already current, so closing without a choice applies that
    // one again. The flag is set before the switch, so a further call to done does not repeat it.
    if (!cambiada_) {
        cambiada_ = true;
        cambia_empresa(ctx_.e, laempresa);
    }
    ventana::done(r);
}

}  // namespace shell
