#pragma once
// The rows of `moneda` as the "Cambio Divisas" grid edits them: each cell
// written to the table as it is left, "Nuevo" and "Borrar".
#include <QAbstractTableModel>
#include <QDate>
#include <cstdint>
#include <vector>

namespace core {
struct entorno;
}

namespace admin {

struct fila_moneda {
    std::int64_t recno = 0;
    QDate fecha;
    std::int64_t hora = 0;
    QString moneda;
    QString cambio;
    double factor = 0;
    QString operacion;
};

class tabla_moneda_modelo : public QAbstractTableModel {
    Q_OBJECT
public:
    enum columna { col_fecha, col_moneda, col_cambio, col_factor, col_op, columnas };

    explicit tabla_moneda_modelo(core::entorno& e, QObject* padre = nullptr);

    // Re-reads the table in record order; false when it cannot be opened
    // (the data layer has told the user).
    bool carga();
    bool abierta() const { return abierta_; }
    const std::vector<fila_moneda>& filas() const { return filas_; }

    // Appends today's row with the last row's pair, the seconds since
    // midnight and factor 0; its index, -1 when it could not be written.
    int nuevo();
    // Deletes the row at once; false when nothing was deleted.
    bool borrar(int fila);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    // Writes one field of one row; a date that does not exist or a rate
    // that is not a number is refused and the row keeps its value.
    bool setData(const QModelIndex& i, const QVariant& v, int rol = Qt::EditRole) override;

private:
    bool escribe(const fila_moneda& f);
    core::entorno& e_;
    std::vector<fila_moneda> filas_;
    bool abierta_ = false;
};

// The rate text as the grid shows it: "999,999,999.9999".
QString texto_factor(double factor);

}  // namespace admin
