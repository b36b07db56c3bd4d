#pragma once
// The read-only list of the chart windows: whole-row highlight, one row at
// a time, over a model the window keeps.
class QAbstractItemModel;
class QTableView;

namespace ledger {

QTableView* vista_lista(QAbstractItemModel* modelo);

}  // namespace ledger
