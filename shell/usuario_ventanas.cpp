/*
 * Edits a denied list as a grid of windows marked "SI" or "NO". The constructor expands the given
 * list into filas_, cambiar() flips one row, and guardar() folds the rows back into a list in
 * retorno. Nothing is written to the database here: the caller reads retorno after exec() and
 * decides what to do with it.
 */
#include "shell/usuario_ventanas.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/rejilla.h"

namespace shell {

usuario_ventanas::usuario_ventanas(contexto& ctx, const QString& dada, QWidget* padre)
    : ventana(QStringLiteral("usuario_ventanas"), QStringLiteral("Acceso a Ventanas"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      negadas(dada),
      retorno(dada),
      ctx_(ctx) {
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Ventanas del Sistema")));
    rejilla = rejilla_lista({QStringLiteral("Nombre del Módulo"), QStringLiteral("Permitir Acceso")});
    capa->addWidget(rejilla, 1);
    boton_cambiar = new QPushButton(QStringLiteral("Cambiar"));
    boton_cambiar->setObjectName(QStringLiteral("cambiar"));
    boton_guardar = new QPushButton(QStringLiteral("Guardar"));
    boton_guardar->setObjectName(QStringLiteral("guardar"));
    capa->addWidget(boton_cambiar);
    capa->addWidget(boton_guardar);
    connect(boton_cambiar, &QPushButton::clicked, this, &usuario_ventanas::cambiar);
    connect(boton_guardar, &QPushButton::clicked, this, &usuario_ventanas::guardar);
    resize(460, 520);

    auto r = filas_acceso(ctx.e, dada);
    // A failed read and an empty table end alike, with filas_ empty. The window then closes from a
    // zero timer, because inside the constructor exec() has not started yet.
    if (r) filas_ = std::move(r.valor());
    if (filas_.empty()) {
        // Closes once it runs, returning the given list.
        QTimer::singleShot(0, this, [this] {
            ctx_.srv.aviso(ctx_.e.g.c_aviso1, QStringLiteral("Error en el archivo de Ventanas..."),
                           core::icono::informacion);
            cierra();
        });
        return;
    }
    // Rows first: pinta_fila() puts items into rows that already exist.
    rejilla->setRowCount(static_cast<int>(filas_.size()));
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) pinta_fila(i);
    rejilla->selectRow(0);
}

void usuario_ventanas::pinta_fila(int i) {
    const auto& f = filas_[static_cast<size_t>(i)];
    pon_fila(rejilla, i, {f.nombre, f.acceso});
}

void usuario_ventanas::cambiar() {
    const int i = rejilla->currentRow();
    // With no current row Qt gives -1, and the click is ignored.
    if (i < 0 || i >= static_cast<int>(filas_.size())) return;
    auto& f = filas_[static_cast<size_t>(i)];
    // Anything but "SI" turns into "SI", so two clicks on a "NO" row give "SI" and then "NO"
    // again. Just filas_ and the grid change; retorno waits for guardar().
    f.acceso = f.acceso == QLatin1String("SI") ? QStringLiteral("NO") : QStringLiteral("SI");
    pinta_fila(i);
    rejilla->selectRow(i);
}

void usuario_ventanas::guardar() {
    // Set before closing, since the caller reads it as soon as exec() returns.
    retorno = lista_negadas(filas_);
    cierra();
}

}  // namespace shell
