/*
 * Sets up a pick-only table view and the shared part of its models: column titles come from
 * titulos(), and a reload is announced as a full reset.
 */
#include "ledger/rejilla_lectura.h"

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
    // Tab goes on to the window's buttons; the arrows move between rows.
    v->setTabKeyNavigation(false);
    return v;
}

QVariant rejilla_lectura::headerData(int s, Qt::Orientation o, int rol) const {
    const QStringList& t = titulos();
    if (o == Qt::Horizontal && rol == Qt::DisplayRole && s >= 0 && s < t.size()) return t[s];
    return QAbstractTableModel::headerData(s, o, rol);
}

// The reset makes attached views ask for the rows again and drops their selection and current row.
void rejilla_lectura::renueva() {
    beginResetModel();
    endResetModel();
}

}  // namespace ledger
