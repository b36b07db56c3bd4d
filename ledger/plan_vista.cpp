/*
 * Builds the table view for a list the user can only pick from: it takes no edits and selects one
 * whole row at a time.
 */
#include "ledger/plan_vista.h"

#include <QHeaderView>
#include <QTableView>

namespace ledger {

QTableView* vista_lista(QAbstractItemModel* modelo) {
    auto* v = new QTableView;
    v->setObjectName(QStringLiteral("lista"));
    v->setModel(modelo);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->verticalHeader()->hide();
    return v;
}

}  // namespace ledger
