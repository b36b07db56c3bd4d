/*
 * Holds the rate rows in a vector that mirrors the table, so cells are served without further
 * queries. carga fills the vector; afterwards nuevo, borrar and setData run their SQL first and
 * touch the vector only when it succeeded, so a refused write leaves the grid as it was. The recno
 * kept in each row ties a grid index to its record. nuevo and borrar do nothing until carga has
 * succeeded.
 */
#include "admin/tabla_moneda_modelo.h"

#include <QLocale>
#include <QTime>
#include <cmath>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"

namespace admin {

namespace {

const QString tabla = QStringLiteral("moneda");

// Codes are upper case and as wide as their field.
QString codigo(const QString& t, int ancho) { return t.trimmed().toUpper().left(ancho); }

}  // namespace

// The locale is fixed, so the separators do not follow the system's settings: 1234.5 gives
// "1,234.5000".
QString texto_factor(double factor) {
    QLocale l(QLocale::English, QLocale::UnitedStates);
    return l.toString(factor, 'f', 4);
}

tabla_moneda_modelo::tabla_moneda_modelo(core::entorno& e, QObject* padre) : QAbstractTableModel(padre), e_(e) {}

bool tabla_moneda_modelo::carga() {
    beginResetModel();
    filas_.clear();
    abierta_ = e_.datos.abrir(tabla);
    if (abierta_) {
        auto st = e_.datos.db().prepara(
            QStringLiteral("SELECT recno, fecha, hora, moneda, cambio, factor, operacion FROM %1 ORDER BY recno")
                .arg(e_.datos.nombre_sql(tabla)));
        if (!st) {
            abierta_ = false;
        } else {
            while (st.valor().paso()) {
                fila_moneda f;
                f.recno = st.valor().entero(0);
                f.fecha = core::desde_iso(st.valor().texto(1));
                f.hora = st.valor().entero(2);
                f.moneda = st.valor().texto(3).trimmed();
                f.cambio = st.valor().texto(4).trimmed();
                f.factor = st.valor().numero(5);
                f.operacion = st.valor().texto(6).trimmed();
                filas_.push_back(f);
            }
            // The loop stops both at the last row and on a read error; falla() tells them apart. A
            // table read halfway counts as not open, so nuevo and borrar refuse to work on it.
            if (st.valor().falla()) abierta_ = false;
        }
    }
    // Reached on the failure paths too, because a reset once begun must be ended for the views.
    endResetModel();
    return abierta_;
}

int tabla_moneda_modelo::nuevo() {
    if (!abierta_) return -1;
    fila_moneda f;
    if (!filas_.empty()) {
        f.moneda = filas_.back().moneda;
        f.cambio = filas_.back().cambio;
    }
    f.fecha = e_.hoy();
    // Whole seconds since midnight: 01:02:03 is stored as 3723.
    f.hora = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    auto st = e_.datos.db().prepara(
        QStringLiteral("INSERT INTO %1 (fecha, hora, moneda, cambio, factor, operacion) VALUES (?1, ?2, ?3, ?4, 0, '')")
            .arg(e_.datos.nombre_sql(tabla)));
    if (!st) return -1;
    st.valor().liga(1, core::fecha_iso(f.fecha)).liga(2, f.hora).liga(3, f.moneda).liga(4, f.cambio);
    if (!st.valor().ejecuta()) return -1;
    // Without the new recno, later edits and the deletion of this row would not find its record.
    f.recno = e_.datos.db().ultimo_id();
    // The old size is the index the new row will take. Views must hear of it before the vector
    // grows.
    const int n = static_cast<int>(filas_.size());
    beginInsertRows({}, n, n);
    filas_.push_back(f);
    endInsertRows();
    return n;
}

bool tabla_moneda_modelo::borrar(int fila) {
    if (!abierta_ || fila < 0 || fila >= rowCount()) return false;
    auto st = e_.datos.db().prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(e_.datos.nombre_sql(tabla)));
    if (!st) return false;
    st.valor().liga(1, filas_[static_cast<size_t>(fila)].recno);
    if (!st.valor().ejecuta()) return false;
    beginRemoveRows({}, fila, fila);
    filas_.erase(filas_.begin() + fila);
    endRemoveRows();
    return true;
}

// Writes the five editable fields together, whichever changed. hora is left out, so a row keeps
// the time of its insertion.
bool tabla_moneda_modelo::escribe(const fila_moneda& f) {
    auto st = e_.datos.db().prepara(
        QStringLiteral("UPDATE %1 SET fecha = ?1, moneda = ?2, cambio = ?3, factor = ?4, operacion = ?5 WHERE recno = ?6")
            .arg(e_.datos.nombre_sql(tabla)));
    if (!st) return false;
    st.valor()
        .liga(1, core::fecha_iso(f.fecha))
        .liga(2, f.moneda)
        .liga(3, f.cambio)
        .liga(4, f.factor)
        .liga(5, f.operacion)
        .liga(6, f.recno);
    return st.valor().ejecuta().ok();
}

int tabla_moneda_modelo::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int tabla_moneda_modelo::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : columnas; }

QVariant tabla_moneda_modelo::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const fila_moneda& f = filas_[static_cast<size_t>(i.row())];
    if (rol == Qt::TextAlignmentRole && i.column() == col_factor)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};
    switch (i.column()) {
    case col_fecha: return core::fecha_dma(f.fecha);
    case col_moneda: return f.moneda;
    case col_cambio: return f.cambio;
    // The editor also starts from grouped text, which setData can read back because it drops the
    // commas.
    case col_factor: return rol == Qt::EditRole ? QLocale(QLocale::English).toString(f.factor, 'f', 4)
                                               : texto_factor(f.factor);
    case col_op: return f.operacion;
    default: return {};
    }
}

QVariant tabla_moneda_modelo::headerData(int seccion, Qt::Orientation o, int rol) const {
    if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, o, rol);
    // In the order of the enum columna, whose last value, columnas, serves as the count.
    static const char* const titulos[] = {"Fecha", "Moneda Origen", "Cambiar a", "Tasa/Cambio", "OP"};
    return seccion >= 0 && seccion < columnas ? QString::fromUtf8(titulos[seccion]) : QVariant();
}

Qt::ItemFlags tabla_moneda_modelo::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool tabla_moneda_modelo::setData(const QModelIndex& i, const QVariant& v, int rol) {
    if (rol != Qt::EditRole || !i.isValid() || i.row() >= rowCount()) return false;
    // Edited as a copy, so every refusal below leaves the stored row untouched.
    fila_moneda f = filas_[static_cast<size_t>(i.row())];
    const QString t = v.toString();
    switch (i.column()) {
    case col_fecha: {
        QString limpio = t.trimmed();
        const QDate d = core::desde_dma(limpio);
        // "  /  /    " is the empty date; anything else must be a real day.
        if (!d.isValid() && !limpio.remove(QLatin1Char('/')).trimmed().isEmpty()) return false;
        f.fecha = d;
        break;
    }
    case col_moneda: f.moneda = codigo(t, 3); break;
    case col_cambio: f.cambio = codigo(t, 3); break;
    case col_factor: {
        QString n = t.trimmed();
        // The comma only groups digits: "1,234.56" is read as 1234.56. An emptied cell means 0.
        n.remove(QLatin1Char(','));
        bool ok = false;
        const double x = n.isEmpty() ? 0.0 : n.toDouble(&ok);
        if (!n.isEmpty() && (!ok || !std::isfinite(x) || std::abs(x) >= 1e9)) return false;
        // Stored with the four decimals the grid shows: 1.23456 becomes 1.2346.
        f.factor = std::round(x * 10000.0) / 10000.0;
        break;
    }
    case col_op: f.operacion = codigo(t, 1); break;
    default: return false;
    }
    if (!escribe(f)) return false;
    filas_[static_cast<size_t>(i.row())] = f;
    emit dataChanged(i, i);
    return true;
}

}  // namespace admin
