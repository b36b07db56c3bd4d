/*
 * Shows a notice, recalculates the prices once on the interface thread, displays the count and
 * closes itself. The first showEvent starts a timer for trabaja, which starts a second one for
 * accept, and that ends in done, where the tables are closed.
 */
#include "admin/recalcula.h"

#include <QTimer>
#include <QVBoxLayout>

#include "admin/recalcula_modelo.h"

namespace admin {

recalcula::recalcula(shell::contexto& ctx, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ctx_(ctx) {
    setObjectName(QStringLiteral("recalcula"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#recalcula { background: #dfe8f3; border: 1px solid #5b7da8; }"));
    leyenda = new QLabel(QStringLiteral("Recalculando precios de artículos en Almacen, con selección en Automático"));
    leyenda->setObjectName(QStringLiteral("leyenda"));
    leyenda->setAccessibleName(QStringLiteral("Recalculando precios"));
    leyenda->setAlignment(Qt::AlignCenter);
    leyenda->setWordWrap(true);
    QFont f = leyenda->font();
    f.setBold(true);
    leyenda->setFont(f);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 20);
    capa->addWidget(leyenda);
    setWindowTitle(leyenda->text());
    resize(440, 120);
}

void recalcula::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt sends a show event each time a hidden window reappears; the flag keeps the work to one
    // run.
    if (empezada_) return;
    empezada_ = true;
    // After the window is painted: the work holds the event loop.
    QTimer::singleShot(espera_inicio, this, [this] { trabaja(); });
}

void recalcula::trabaja() {
    actualizados = recalcula_precios(ctx_.e);
    leyenda->setText(QStringLiteral("Proceso Finalizado\nRegistros Actualizados\n%1").arg(actualizados));
    // Returning to the event loop lets the new text be painted before the window closes.
    QTimer::singleShot(espera_cierre, this, [this] { accept(); });
}

void recalcula::done(int r) {
    // Closes every open table, not just those used here, so a caller must reopen its own after
    // exec returns.
    ctx_.e.datos.cerrar_todo();
    QDialog::done(r);
}

void abre_recalcula(shell::contexto& ctx, QWidget* padre) {
    recalcula v(ctx, padre);
    v.exec();
}

}  // namespace admin
