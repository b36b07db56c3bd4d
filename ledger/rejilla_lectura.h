#pragma once
// The read-only lists of the ledger's windows: whole-row highlight, one row
// at a time, over a model the window keeps; the model's grid has fixed
// titles and is rebuilt whole after each load.
#include <QAbstractTableModel>
#include <QStringList>

class QTableView;

namespace ledger {

QTableView* vista_lista(QAbstractItemModel* modelo);

class rejilla_lectura : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : filas(); }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : static_cast<int>(titulos().size());
    }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override;
    // After the window's list was loaded again.
    void renueva();

protected:
    virtual int filas() const = 0;
    virtual const QStringList& titulos() const = 0;
};

}  // namespace ledger
