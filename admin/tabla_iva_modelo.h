#pragma once
// The rows of `xivas` as the "Valores del I.V.A." grid edits them: each
// cell written to the table as it is left, a blank row added by moving
// down from the last one, "Nuevo" and "Borrar".
#include <QAbstractTableModel>
#include <QDate>
#include <array>
#include <cstdint>
#include <vector>

namespace core {
struct entorno;
}

namespace admin {

struct fila_iva {
    std::int64_t recno = 0;
    QDate fecha;  // null: older than every dated row
    std::array<double, 4> iva{};  // classes A to D, percent
};

class tabla_iva_modelo : public QAbstractTableModel {
    Q_OBJECT
public:
    enum columna { col_fecha, col_iva1, col_iva2, col_iva3, col_percibido, columnas };

    explicit tabla_iva_modelo(core::entorno& e, QObject* padre = nullptr);

    // Re-reads the table in record order; false when it cannot be opened
    // (the data layer has told the user).
    bool carga();
    bool abierta() const { return abierta_; }
    const std::vector<fila_iva>& filas() const { return filas_; }

    // Appends a row of this date (null for a blank one) with all rates 0;
    // its index, -1 when it could not be written.
    int agrega(QDate fecha);
    // Deletes the row at once; false when nothing was deleted.
    bool borrar(int fila);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    // Writes one field of one row; a date that does not exist or a rate
    // outside 0 to 99.99 is refused and the row keeps its value.
    bool setData(const QModelIndex& i, const QVariant& v, int rol = Qt::EditRole) override;

private:
    core::entorno& e_;
    std::vector<fila_iva> filas_;
    bool abierta_ = false;
};

}  // namespace admin
