#pragma once
// The grid of a search-and-pick window: the rows of its list copy whose
// searched text holds the typed text, read a page at a time so that a
// keystroke costs one short query however large the table.
#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"

namespace formkit {

struct columna_busca {
    QString titulo;
    int campo = -1;      // column of the list copy (c1, c2...); -1: nothing bound
    core::campo def;     // the source field's kind, width and decimals
    bool monto = false;  // numbers in the amount picture
};

class lista_busca : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int pagina = 200;

    explicit lista_busca(core::conexion& db, QObject* padre = nullptr);

    // The list copy (an SQL name) with campos columns c1..cn, and what the grid shows.
    core::hecho pon_copia(const QString& copia, int campos, std::vector<columna_busca> columnas);
    // The rows whose searched text holds texto (all rows for an empty text),
    // in list order; the first page only.
    core::hecho consulta(const QString& texto);
    int consultas() const { return consultas_; }
    // Empties the grid and lets the list copy go.
    void suelta();

    // The source row's record number behind a grid row; 0 when none.
    std::int64_t registro(int fila) const;
    // A cell as stored, for tests and for the caller.
    core::valor celda(int fila, int columna) const;
    const std::vector<columna_busca>& columnas() const { return columnas_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool canFetchMore(const QModelIndex& padre) const override;
    void fetchMore(const QModelIndex& padre) override;

private:
    struct fila {
        std::int64_t orden = 0;
        std::int64_t registro = 0;
        std::vector<core::valor> celdas;
    };
    // The page of rows that follow list position tras.
    core::resultado<std::vector<fila>> lee_pagina(std::int64_t tras);
    QString muestra(const columna_busca& c, const core::valor& crudo) const;

    core::conexion& db_;
    core::sentencia st_;
    int campos_ = 0;
    std::vector<columna_busca> columnas_;
    std::vector<fila> filas_;
    QString texto_;
    bool completo_ = true;
    int consultas_ = 0;
};

}  // namespace formkit
