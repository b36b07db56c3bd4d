/*
 * Lists the contacts that match a search text, lets the user add, edit or delete them, and can
 * hand one field of the chosen contact back to the caller. recargar fills filas_ and the grid in
 * the same order, so the grid's current row is also the index into filas_. Card and deletion leave
 * their outcome in accion, editing leaves the contact to keep in registro, and recargar clears
 * both.
 */
#include "ledger/listin/listin.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/rutinas/derechos.h"
#include "formkit/ajustar_ventana.h"
#include "formkit/buscar/mayusculas.h"
#include "ledger/listin/listin_ficha.h"
#include "shell/rejilla.h"

namespace ledger {

listin::listin(shell::contexto& ctx, const QString& campo, QWidget* padre)
    : ventana(QStringLiteral("listin"), QStringLiteral("Listado de Contactos"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      campo_(campo.trimmed()) {
    auto* capa = new QVBoxLayout(cuerpo());
    buscar = new QLineEdit;
    buscar->setObjectName(QStringLiteral("buscar"));
    buscar->setMaxLength(20);
    formkit::pon_mayusculas(buscar);
    capa->addWidget(buscar);
    rejilla = shell::rejilla_lista(
        {QStringLiteral("R.I.F./CEDULA"), QStringLiteral("PROVEEDOR"), QStringLiteral("TELEFONOS")});
    capa->addWidget(rejilla, 1);
    auto* botones = new QHBoxLayout;
    auto boton = [&](const QString& texto, const QString& nombre) {
        auto* b = new QPushButton(texto);
        b->setObjectName(nombre);
        botones->addWidget(b);
        return b;
    };
    boton_nuevo = boton(QStringLiteral("NUEVO"), QStringLiteral("nuevo"));
    boton_editar = boton(QStringLiteral("EDITAR"), QStringLiteral("editar"));
    boton_borrar = boton(QStringLiteral("BORRAR"), QStringLiteral("borrar"));
    boton_usar = boton(QStringLiteral("USAR"), QStringLiteral("usar"));
    // Without a field name there is nothing to return, so the window then serves only for lookup
    // and upkeep.
    boton_usar->setEnabled(!campo_.isEmpty());
    capa->addLayout(botones);
    connect(buscar, &QLineEdit::textChanged, this, [this] { pide_recarga(formkit::tras_tecla_ms); });
    connect(boton_nuevo, &QPushButton::clicked, this, &listin::nuevo);
    connect(boton_editar, &QPushButton::clicked, this, &listin::editar);
    connect(boton_borrar, &QPushButton::clicked, this, &listin::borrar);
    connect(boton_usar, &QPushButton::clicked, this, &listin::usar);
    accion = 1;  // the first focus gain loads the list
    resize(640, 460);
    (new formkit::ajustar_ventana(this))->pon_ajustar(true);
}

// The pointer goes into filas_ and is good only until the next recargar. Null when no listed row
// is current or the row's registro is 0.
const contacto* listin::actual() const {
    const int i = rejilla->currentRow();
    if (i < 0 || i >= static_cast<int>(filas_.size())) return nullptr;
    const contacto& c = filas_[static_cast<size_t>(i)];
    return c.registro != 0 ? &c : nullptr;
}

// A failed load gives an empty list. The contact in registro is selected again if the search still
// lets it through, else the first row: with registro 57 found at index 3, row 3 is selected, and
// row 0 if 57 is not listed.
void listin::recargar() {
    auto r = carga_listin(ctx_.e, buscar->text());
    filas_ = r ? std::move(r.valor()) : std::vector<contacto>{};
    rejilla->setRowCount(static_cast<int>(filas_.size()));
    int fila = 0;
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
        const contacto& c = filas_[static_cast<size_t>(i)];
        shell::pon_fila(rejilla, i, {c.rif, c.nombre, c.telefonos});
        if (registro != 0 && c.registro == registro) fila = i;
    }
    if (!filas_.empty()) rejilla->selectRow(fila);
    // Good for one reload only; otherwise a later search would jump back to that contact instead
    // of starting at the top.
    registro = 0;
    accion = 0;
}

void listin::avisa(const QString& texto, double segundos) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto, segundos); });
}

void listin::abre_ficha(bool es_nuevo) {
    if (core::f_negada(ctx_.e, QStringLiteral("listin_ficha"))) {
        avisa(QStringLiteral("No autorizado..."));
        return;
    }
    const contacto* c = actual();
    if (!es_nuevo && !c) {
        avisa(QStringLiteral("No ha seleccionado un registro..."));
        return;
    }
    // A copy, so the card does not depend on a pointer into filas_, which a reload replaces. A new
    // card also receives the current row's data, or an empty contact when there is none.
    const contacto elegido = c ? *c : contacto{};
    registro = es_nuevo ? 0 : elegido.registro;
    hija([&] {
        listin_ficha ficha(ctx_, es_nuevo ? QStringLiteral("NUEVO") : QStringLiteral("EDITAR"), elegido, this);
        accion = ficha.exec();
    });
}

void listin::nuevo() { abre_ficha(true); }
void listin::editar() { abre_ficha(false); }

void listin::borrar() {
    const contacto* c = actual();
    if (!c) {
        avisa(QStringLiteral("No hay registro para Eliminar..."));
        return;
    }
    // Taken before the question, so the callback holds the number and not a pointer into filas_.
    const std::int64_t n = c->registro;
    hija([&] {
        accion = formkit::f_ooo(ctx_.srv, QStringLiteral("Desea eliminar el Registro Seleccionado?"),
                                [this, n] { return borra_contacto(ctx_.e, n); }, QStringLiteral("Si, Eliminar"),
                                &ctx_.e.datos.db());
    });
}

void listin::usar() {
    if (campo_.isEmpty()) return;
    const contacto* c = actual();
    if (!c) {
        avisa(QStringLiteral("Debe seleccionar un registro..."), 1);
        return;
    }
    retorno_ = campo_contacto(*c, campo_);
    pon_resultado(1);
    cierra();
}

QString abre_listin(shell::contexto& ctx, QWidget* padre, const QString& campo) {
    const QString antes = ctx.e.datos.seleccionado();
    QString r;
    {
        listin v(ctx, campo, padre);
        v.exec();
        // Without a field the caller gets ten blanks, whatever was done in the window.
        r = campo.trimmed().isEmpty() ? QString(10, QLatin1Char(' ')) : v.retorno();
    }
    // Puts back the caller's selection once the block above has destroyed the window; an empty
    // name means there was none to restore.
    if (!antes.isEmpty()) ctx.e.datos.seleccionar(antes);
    return r;
}

}  // namespace ledger
