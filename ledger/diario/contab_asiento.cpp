/*
 * Builds the window that lists one entry's lines and passes the database work to modelo_. Row i of
 * lista stands for element i of modelo_.lineas(), and recargar brings the two back in step. nuevo,
 * editar and borrar do not touch the list themselves: they leave notes in intento_, hecho_,
 * recordado_ and borrado_. The next recargar reads those notes to decide whether the totals need
 * recomputing and which line to select, then clears them.
 */
#include "ledger/diario/contab_asiento.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "core/rutinas/derechos.h"
#include "formkit/kit.h"
#include "ledger/diario/contab_renglon.h"
#include "ledger/plan_cuentas.h"
#include "shell/rejilla.h"

namespace ledger {

namespace {

QLineEdit* solo_lectura(const QString& nombre) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setReadOnly(true);
    return c;
}

}  // namespace

// The model is bound to one date and number for the window's whole life, so showing another entry
// takes another window.
contab_asiento::contab_asiento(shell::contexto& ctx, QDate f, const QString& n, QWidget* padre)
    : ventana(QStringLiteral("contab_asiento"), QStringLiteral("Edición Asiento Contable"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(ctx.e, f, n) {
    // The card lives on the stack and is gone when exec returns; its int result is what nuevo and
    // editar store in hecho_. The function captures this, so a copy of it must not outlive the
    // window.
    abre_renglon = [this](const QString& argumento) {
        contab_renglon card(ctx_, argumento, this);
        return card.exec();
    };
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("ASIENTO CONTABLE")));
    auto* campos = new QFormLayout;
    fecha = solo_lectura(QStringLiteral("fecha"));
    numero = solo_lectura(QStringLiteral("numero"));
    descripcion = solo_lectura(QStringLiteral("descripcion"));
    cuenta = solo_lectura(QStringLiteral("cuenta"));
    campos->addRow(QStringLiteral("Fecha:"), fecha);
    campos->addRow(QStringLiteral("Número:"), numero);
    campos->addRow(QStringLiteral("Descripción:"), descripcion);
    capa->addLayout(campos);
    capa->addWidget(new QLabel(QStringLiteral("Detalle Asiento Contable")));
    lista = shell::rejilla_lista({QStringLiteral("Código"), QStringLiteral("Referencia"), QStringLiteral("Concepto"),
                                  QStringLiteral("Monto")});
    lista->setObjectName(QStringLiteral("lista"));
    capa->addWidget(lista);
    auto* fc = new QFormLayout;
    fc->addRow(QStringLiteral("Cuenta:"), cuenta);
    capa->addLayout(fc);
    auto* botones = new QHBoxLayout;
    b_nuevo = formkit::boton_texto(QStringLiteral("Nuevo"), QStringLiteral("nuevo"));
    b_editar = formkit::boton_texto(QStringLiteral("Editar"), QStringLiteral("editar"));
    b_borrar = formkit::boton_texto(QStringLiteral("Borrar"), QStringLiteral("borrar"));
    botones->addWidget(b_nuevo);
    botones->addWidget(b_editar);
    botones->addWidget(b_borrar);
    capa->addLayout(botones);

    connect(b_nuevo, &QPushButton::clicked, this, &contab_asiento::nuevo);
    connect(b_editar, &QPushButton::clicked, this, &contab_asiento::editar);
    connect(b_borrar, &QPushButton::clicked, this, &contab_asiento::borrar);
    // Moving through the rows refreshes the account name below the list, which has no column of
    // its own for it.
    connect(lista, &QTableWidget::itemSelectionChanged, this, &contab_asiento::muestra_cuenta);

    // A failed opening is reported but the window still comes up. The three header boxes are
    // filled when a posted header was found and stay blank otherwise. The list gets its rows in
    // recargar, not here.
    if (auto h = modelo_.abrir(); !h) avisa(h.error().mensaje);
    if (modelo_.asentado()) {
        fecha->setText(core::fecha_dma(modelo_.cabeza().fecha));
        numero->setText(numero_pantalla(modelo_.cabeza().numero));
        descripcion->setText(modelo_.cabeza().nombre);
    }
    resize(720, 480);
}

void contab_asiento::avisa(const QString& texto) {
    hija([&] { mensaje = ctx_.srv.mensaje(texto); });
}

// The result is the libror row of the selected line, not its position in the list. The bounds
// check covers currentRow giving -1 with no selection, and a grid row that has no line behind it;
// both give 0, which the callers treat as no selection.
std::int64_t contab_asiento::seleccionado() const {
    const int i = lista->currentRow();
    const auto& l = modelo_.lineas();
    if (i < 0 || i >= static_cast<int>(l.size())) return 0;
    return l[static_cast<size_t>(i)].registro;
}

// Runs on a selection change and again at the end of recargar. It checks the same bounds as
// seleccionado, because the signal can arrive while the grid is being refilled.
void contab_asiento::muestra_cuenta() {
    const int i = lista->currentRow();
    const auto& l = modelo_.lineas();
    cuenta->setText(i >= 0 && i < static_cast<int>(l.size()) ? modelo_.nombre_cuenta(l[static_cast<size_t>(i)].codigo)
                                                            : QString());
}

// Both refusals come before the notes are written, so a refused attempt leaves nothing for
// recargar to act on.
void contab_asiento::nuevo() {
    if (core::f_negada(ctx_.e, QStringLiteral("contab_renglon"))) return avisa(QStringLiteral("No autorizado..."));
    if (auto m = modelo_.revisa_nuevo()) return avisa(m->texto);
    // Kept for the case where the card closes without adding a line: the list then returns to the
    // line selected before. With result 1 recargar ignores it and goes to the first line.
    recordado_ = seleccionado();
    intento_ = true;
    hija([&] { hecho_ = abre_renglon(modelo_.argumento(QStringLiteral("NUEVO"))); });
}

void contab_asiento::editar() {
    if (core::f_negada(ctx_.e, QStringLiteral("contab_renglon"))) return avisa(QStringLiteral("No autorizado..."));
    const std::int64_t r = seleccionado();
    if (r == 0) return avisa(QStringLiteral("Indique el registro a editar..."));
    recordado_ = r;
    intento_ = true;
    // The card's parameter carries the mode, the table names and the difference but no row id, so
    // t_asi must stand on the chosen line before the card opens.
    modelo_.pon_actual(r);
    hija([&] { hecho_ = abre_renglon(modelo_.argumento(QStringLiteral("EDITAR"))); });
}

void contab_asiento::borrar() {
    const std::int64_t r = seleccionado();
    if (r == 0) return avisa(QStringLiteral("Indique el registro a Borrar..."));
    intento_ = true;
    // No line to return to, since the selected one may be gone after this.
    recordado_ = 0;
    int respuesta = 0;
    hija([&] {
        respuesta = ctx_.srv.opcion(QStringLiteral("Desea Borrar el registro indicado?"), QStringLiteral("Si, Eliminar"));
        if (respuesta == 1) {
            // A failed deletion turns the answer back to 0, so hecho_ stays 0 and recargar does
            // not recompute totals for a change that did not happen.
            if (auto h = modelo_.borra(r); !h) {
                respuesta = 0;
                // Shown directly and not through avisa, because this code already runs inside
                // hija.
                ctx_.srv.mensaje(h.error().mensaje.isEmpty() ? QStringLiteral("Problema para guardar la información...")
                                                             : h.error().mensaje);
            }
        }
        hecho_ = respuesta;
        // Deleted or not, the list comes back on its first line.
        borrado_ = true;
    });
}

void contab_asiento::recargar() {
    // Totals are recomputed before the lines are read again, and just when an attempt gave a
    // result: a focus gain without a change, or a card that returned 0, skips this step.
    if (intento_ && hecho_ != 0)
        if (auto h = modelo_.recalcula(); !h) avisa(h.error().mensaje);
    if (auto h = modelo_.recargar(); !h) avisa(h.error().mensaje);
    const auto& l = modelo_.lineas();
    // Surplus rows go with their items; setItem below replaces and frees the item a kept cell had.
    lista->setRowCount(static_cast<int>(l.size()));
    int fila = 0;
    for (int i = 0; i < lista->rowCount(); ++i) {
        const linea_asiento& x = l[static_cast<size_t>(i)];
        lista->setItem(i, 0, new QTableWidgetItem(x.codigo));
        lista->setItem(i, 1, new QTableWidgetItem(x.referencia));
        lista->setItem(i, 2, new QTableWidgetItem(x.concepto));
        auto* m = new QTableWidgetItem(monto_pantalla(x.monto));
        m->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lista->setItem(i, 3, m);
        if (hecho_ != 1 && !borrado_ && x.registro == recordado_) fila = i;
    }
    if (lista->rowCount() > 0) lista->setCurrentCell(fila, 0);
    // Called directly as well, because an empty list sets no current cell and an unchanged
    // selection emits no signal; the box would keep an old name.
    muestra_cuenta();
    // Cleared last, since the loop above still reads them. Left set, they would make the next
    // focus gain recompute again.
    intento_ = false;
    borrado_ = false;
    recordado_ = 0;
    hecho_ = 0;
}

}  // namespace ledger
