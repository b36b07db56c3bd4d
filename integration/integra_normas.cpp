/*
 * Lists the integration rules and runs the actions on the highlighted one. The grid model reads
 * the window's own vector by reference, so recargar refills that vector and then tells the model
 * to renew itself. Two values steer each reload: accion, which takes the result of the card or of
 * the delete question, and registro, the record to stand on afterwards. Whatever the user does,
 * the caller gets 2.
 */
#include "integration/integra_normas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "formkit/ajustar_ventana.h"
#include "formkit/kit.h"
#include "integration/integra_normas_ficha.h"

namespace integration {

// Screen readers get the same text as the screen; other roles, and rows beyond the current list,
// get an empty value.
QVariant rejilla_normas::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= filas() || (rol != Qt::DisplayRole && rol != Qt::AccessibleTextRole)) return {};
    const norma& n = filas_[static_cast<size_t>(i.row())];
    switch (i.column()) {
    case 0: return n.numero;
    case 1: return n.nombre;
    case 2: return n.codigo;
    default: return {};
    }
}

const QStringList& rejilla_normas::titulos() const {
    static const QStringList t{QStringLiteral("Número"), QStringLiteral("Nombre"), QStringLiteral("Código")};
    return t;
}

integra_normas::integra_normas(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("integra_normas"), QStringLiteral("Normas de Integración"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    // The card is reached through this replaceable function. It lives on the stack, so it is
    // destroyed once its result has been taken.
    abre_ficha = [this](const QString& modo, const norma& actual) {
        integra_normas_ficha f(ctx_, modo, actual, this);
        return f.exec();
    };
    auto* capa = new QVBoxLayout(cuerpo());
    // The model keeps a reference to filas_, not a copy: the vector may be reassigned but must
    // remain this same member.
    rejilla_ = new rejilla_normas(filas_, this);
    lista = ledger::vista_lista(rejilla_);
    lista->setAccessibleName(QStringLiteral("Normas de Integración"));
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->setColumnWidth(0, 80);
    lista->setColumnWidth(1, 360);
    capa->addWidget(lista, 1);
    auto* botones = new QHBoxLayout;
    auto boton = [&](const QString& texto, const QString& nombre) {
        auto* b = formkit::boton_texto(texto, nombre);
        b->setMinimumHeight(32);
        botones->addWidget(b);
        return b;
    };
    boton_nuevo = boton(QStringLiteral("NUEVO"), QStringLiteral("nuevo"));
    boton_editar = boton(QStringLiteral("EDITAR"), QStringLiteral("editar"));
    boton_borrar = boton(QStringLiteral("BORRAR"), QStringLiteral("borrar"));
    boton_duplicar = boton(QStringLiteral("DUPLICAR"), QStringLiteral("duplicar"));
    capa->addLayout(botones);
    connect(boton_nuevo, &QPushButton::clicked, this, &integra_normas::nuevo);
    connect(boton_editar, &QPushButton::clicked, this, &integra_normas::editar);
    connect(boton_borrar, &QPushButton::clicked, this, &integra_normas::borrar);
    connect(boton_duplicar, &QPushButton::clicked, this, &integra_normas::duplicar);
    pon_resultado(2);
    accion = 1;  // the first focus gain loads the list
    resize(700, 480);
    (new formkit::ajustar_ventana(this))->pon_ajustar(true);
}

// The pointer goes into filas_ and is dead after the next reload, so copy what is needed before
// opening another window.
const norma* integra_normas::actual() const {
    const QModelIndex i = lista->currentIndex();
    if (!i.isValid() || i.row() >= static_cast<int>(filas_.size())) return nullptr;
    return &filas_[static_cast<size_t>(i.row())];
}

// An accion of 1 drops the remembered record and the list stands on its first row; any other value
// keeps it. After editing record 7 with result 2, the row holding record 7 is selected again, or
// the first row if it is gone. A failed load shows its message and empties the list. Both values
// are cleared at the end so they do not carry over to a later reload.
void integra_normas::recargar() {
    if (accion == 1) registro = 0;
    auto r = carga_normas(ctx_.e);
    if (!r) avisa(r.error().mensaje);
    filas_ = r ? std::move(r.valor()) : std::vector<norma>{};
    rejilla_->renueva();
    int fila = 0;
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i)
        if (registro != 0 && filas_[static_cast<size_t>(i)].registro == registro) fila = i;
    if (!filas_.empty()) lista->selectRow(fila);
    registro = 0;
    accion = 0;
}

void integra_normas::avisa(const QString& texto, double segundos) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto, segundos); });
}

void integra_normas::ficha(bool es_nuevo) {
    const norma* n = actual();
    if (!es_nuevo && !n) {
        avisa(QStringLiteral("Selecciones un registro para editar..."));
        return;
    }
    // A copy, because the pointer would not survive a reload of the list. For a new rule it is
    // blank, which also leaves registro at 0.
    const norma elegida = n && !es_nuevo ? *n : norma{};
    registro = elegida.registro;
    hija([&] { accion = abre_ficha(es_nuevo ? QStringLiteral("NUEVO") : QStringLiteral("EDITAR"), elegida); });
}

void integra_normas::nuevo() { ficha(true); }
void integra_normas::editar() { ficha(false); }

void integra_normas::borrar() {
    if (filas_.empty()) {
        avisa(QStringLiteral("NO hay registros para eliminar..."), 1);
        return;
    }
    const norma* n = actual();
    if (!n) {
        avisa(QStringLiteral("Seleccione un registro para eliminar..."), 1);
        return;
    }
    // The delete action captures the record number, not the pointer, so it does not depend on
    // filas_ staying as it is while the question is open.
    const std::int64_t r = n->registro;
    hija([&] {
        accion = formkit::f_ooo(ctx_.srv, QStringLiteral("Desea Borrar el registro indicado?"),
                                [this, r] { return borra_norma(ctx_.e, r); }, QStringLiteral("Si, Eliminar"),
                                &ctx_.e.datos.db());
    });
}

void integra_normas::duplicar() {
    const norma* n = actual();
    if (!n) {
        avisa(QStringLiteral("Seleccione un registro para duplicar..."));
        return;
    }
    // Without a card or question there is no result to steer a reload, so this method sets accion
    // and reloads by itself.
    auto r = duplica_norma(ctx_.e, n->registro);
    if (!r) {
        avisa(r.error().mensaje);
        return;
    }
    // The list shows the copy at once and stands on its first row.
    accion = 1;
    recargar();
}

// Blocks until the list is closed; the window's own result is not used.
int abre_integra_normas(shell::contexto& ctx, QWidget* padre) {
    integra_normas v(ctx, padre);
    v.exec();
    return 2;
}

}  // namespace integration
