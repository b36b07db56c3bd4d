#pragma once
// "Mostrando Tabla: ": a read-only grid over a copy of a table's rows taken
// when it opens. The copy is a TEMP table read a page at a time, so a large
// source opens at once.
#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <vector>

#include "core/datos/estructura.h"
#include "formkit/ventana.h"

namespace core {
class conexion;
}

namespace admin {

// A table the import windows show: its name as the user knows it
// ("cuenta", "origen1"), where it lives for SQL, and its fields.
struct tabla_vista {
    QString nombre;
    QString sql;  // "emp"."cuenta", temp."origen1_1"
    std::vector<core::campo> campos;
};

// The letter of a field's kind in the viewer's headers.
QChar letra_de_tipo(core::tipo_campo t);

class modelo_vista : public QAbstractTableModel {
    Q_OBJECT
public:
    modelo_vista(core::conexion& db, const tabla_vista& t);
    ~modelo_vista() override;
    bool valido() const { return !copia_.isEmpty(); }

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

private:
    const QList<QStringList>& pagina(int fila) const;
    core::conexion& db_;
    std::vector<core::campo> campos_;  // without the record number
    QString copia_;                    // the TEMP copy, t_mtt
    int filas_ = 0;
    mutable QHash<int, QList<QStringList>> paginas_;
};

class mostrar_tabla : public formkit::ventana {
    Q_OBJECT
public:
    mostrar_tabla(core::conexion& db, const tabla_vista& t, QWidget* padre = nullptr);
    void al_ganar_foco() override;

    modelo_vista modelo;
    QTableView* rejilla;

protected:
    void changeEvent(QEvent* e) override;
};

void abre_mostrar_tabla(core::conexion& db, const tabla_vista& t, QWidget* padre);

}  // namespace admin
