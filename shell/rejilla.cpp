/*
 * Builds the shared list table and writes rows into it; the caller sets the row count first.
 */
#include "shell/rejilla.h"

#include <QHeaderView>

namespace shell {

QTableWidget* rejilla_lista(const QStringList& titulos) {
    auto* r = new QTableWidget(0, static_cast<int>(titulos.size()));
    r->setObjectName(QStringLiteral("rejilla"));
    r->setHorizontalHeaderLabels(titulos);
    r->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->setSelectionBehavior(QAbstractItemView::SelectRows);
    r->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the window's buttons; the arrows move between rows.
    r->setTabKeyNavigation(false);
    r->horizontalHeader()->setStretchLastSection(true);
    r->verticalHeader()->hide();
    return r;
}

void pon_fila(QTableWidget* r, int i, const QStringList& textos) {
    // The table owns the new item and deletes the one it replaces, so repainting is fine; row i
    // must already exist.
    for (int c = 0; c < textos.size(); ++c) r->setItem(i, c, new QTableWidgetItem(textos[c]));
}

}  // namespace shell
