/*
 * Keeps a copy of the table in memory for the grid and writes changes through to the database as
 * they are made. Changes follow one order: the SQL statement runs first, and the memory copy and
 * the view are updated only when it succeeded, so a failure leaves the grid showing the stored
 * values. The record number kept in a row ties it to its record, because grid positions shift
 * after a deletion. carga() must succeed before rows can be added or deleted.
 */
#include "admin/tabla_iva_modelo.h"

#include <QLocale>
#include <cmath>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"

namespace admin {

namespace {

const QString tabla = QStringLiteral("xivas");
// In the order of the rate columns, so a grid column minus col_iva1 is the index here and in
// fila_iva::iva: col_percibido gives 4 - 1 = 3, "iva_d".
const char* const campos_iva[] = {"iva_a", "iva_b", "iva_c", "iva_d"};

// The table as SQL names it, opened again when a rate look-up closed it.
QString destino(core::entorno& e) { return e.datos.abrir(tabla) ? e.datos.nombre_sql(tabla) : QString(); }

// Two decimals with a point, whatever the system locale: 16 shows as "16.00". The editor's
// validator reads the same form.
QString texto_tasa(double t) { return QLocale(QLocale::English).toString(t, 'f', 2); }

}  // namespace

tabla_iva_modelo::tabla_iva_modelo(core::entorno& e, QObject* padre) : QAbstractTableModel(padre), e_(e) {}

bool tabla_iva_modelo::carga() {
    beginResetModel();
    filas_.clear();
    abierta_ = e_.datos.abrir(tabla);
    if (abierta_) {
        auto st = e_.datos.db().prepara(
            QStringLiteral("SELECT recno, fecha, iva_a, iva_b, iva_c, iva_d FROM %1 ORDER BY recno").arg(e_.datos.nombre_sql(tabla)));
        if (!st) {
            abierta_ = false;
        } else {
            while (st.valor().paso()) {
                fila_iva f;
                f.recno = st.valor().entero(0);
                f.fecha = core::desde_iso(st.valor().texto(1));
                // The rates start at the third selected column, so k = 0 reads column 2, "iva_a".
                for (int k = 0; k < 4; ++k) f.iva[static_cast<size_t>(k)] = st.valor().numero(2 + k);
                filas_.push_back(f);
            }
            // An error in the middle of the reading also ends the loop. The rows read so far stay,
            // but the model counts as not open.
            if (st.valor().falla()) abierta_ = false;
        }
    }
    endResetModel();
    return abierta_;
}

int tabla_iva_modelo::agrega(QDate fecha) {
    if (!abierta_) return -1;
    // If the table cannot be opened again, destino() is empty, the statement has no table name and
    // fails to prepare, and the caller gets -1.
    auto st = e_.datos.db().prepara(
        QStringLiteral("INSERT INTO %1 (fecha, iva_a, iva_b, iva_c, iva_d) VALUES (?1, 0, 0, 0, 0)").arg(destino(e_)));
    if (!st) return -1;
    st.valor().liga(1, core::fecha_iso(fecha));
    if (!st.valor().ejecuta()) return -1;
    fila_iva f;
    // Read directly after the insert, because a later insert on the connection would change it.
    // Without it the new row could not be edited or deleted.
    f.recno = e_.datos.db().ultimo_id();
    f.fecha = fecha;
    const int n = static_cast<int>(filas_.size());
    // The view must be told before and after the vector changes; the new row goes to the end, at
    // index n.
    beginInsertRows({}, n, n);
    filas_.push_back(f);
    endInsertRows();
    return n;
}

bool tabla_iva_modelo::borrar(int fila) {
    if (!abierta_ || fila < 0 || fila >= rowCount()) return false;
    auto st = e_.datos.db().prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(destino(e_)));
    if (!st) return false;
    // The record is chosen by its number, not by its position in the grid.
    st.valor().liga(1, filas_[static_cast<size_t>(fila)].recno);
    if (!st.valor().ejecuta()) return false;
    beginRemoveRows({}, fila, fila);
    filas_.erase(filas_.begin() + fila);
    endRemoveRows();
    return true;
}

int tabla_iva_modelo::rowCount(const QModelIndex& padre) const {
    // The table is flat: a valid parent means a cell, and cells have no children.
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int tabla_iva_modelo::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : columnas; }

QVariant tabla_iva_modelo::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const fila_iva& f = filas_[static_cast<size_t>(i.row())];
    if (rol == Qt::TextAlignmentRole && i.column() != col_fecha)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};
    if (i.column() == col_fecha) return core::fecha_dma(f.fecha);
    if (i.column() > col_fecha && i.column() < columnas) return texto_tasa(f.iva[static_cast<size_t>(i.column() - col_iva1)]);
    return {};
}

QVariant tabla_iva_modelo::headerData(int seccion, Qt::Orientation o, int rol) const {
    if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, o, rol);
    // One title for each value of columna before columnas, in the same order.
    static const char* const titulos[] = {"Fecha", "IVA 1", "IVA 2", "IVA 3", "Percibido"};
    return seccion >= 0 && seccion < columnas ? QString::fromUtf8(titulos[seccion]) : QVariant();
}

Qt::ItemFlags tabla_iva_modelo::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool tabla_iva_modelo::setData(const QModelIndex& i, const QVariant& v, int rol) {
    if (rol != Qt::EditRole || !i.isValid() || i.row() >= rowCount()) return false;
    fila_iva& f = filas_[static_cast<size_t>(i.row())];
    const QString t = v.toString().trimmed();
    QString sql;
    core::valor nuevo;
    if (i.column() == col_fecha) {
        const QDate d = core::desde_dma(t);
        // remove() changes the string in place, so the test works on a copy and t stays whole for
        // the later conversion.
        QString sin_barras = t;
        // "  /  /    " is the empty date; anything else must be a real day.
        if (!d.isValid() && !sin_barras.remove(QLatin1Char('/')).trimmed().isEmpty()) return false;
        sql = QStringLiteral("fecha");
        nuevo = core::valor(core::fecha_iso(d));
    } else if (i.column() > col_fecha && i.column() < columnas) {
        // An emptied cell means a rate of 0; other text must parse as a number with a decimal
        // point.
        bool ok = t.isEmpty();
        const double x = t.isEmpty() ? 0.0 : t.toDouble(&ok);
        // The mask "99.99": two whole digits, two decimals, no sign.
        if (!ok || !std::isfinite(x) || x < 0 || x >= 100) return false;
        sql = QLatin1String(campos_iva[i.column() - col_iva1]);
        // Rounded to the two decimals shown: 16.126 becomes 1612.6, then 1613, then 16.13.
        nuevo = core::valor(std::round(x * 100.0) / 100.0);
    } else {
        return false;
    }
    // A column name cannot be bound as a parameter, so it is put into the text; it comes from the
    // fixed names above, not from the user.
    auto st = e_.datos.db().prepara(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE recno = ?2").arg(destino(e_), sql));
    if (!st) return false;
    st.valor().liga_valor(1, nuevo).liga(2, f.recno);
    if (!st.valor().ejecuta()) return false;
    if (i.column() == col_fecha)
        f.fecha = core::desde_dma(t);
    else
        f.iva[static_cast<size_t>(i.column() - col_iva1)] = nuevo.numero();
    emit dataChanged(i, i);
    return true;
}

}  // namespace admin
