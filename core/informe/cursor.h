#pragma once
// The rows a report prints, read one at a time from a statement: a query's
// result or a table. Two rows are kept, the current one and the one before,
// because a group's footer prints with the last row of its group.
#include <QStringList>
#include <memory>

#include "core/datos/sqlite.h"
#include "core/informe/evaluador.h"

namespace core {
class almacen;
}

namespace core::informe {

class cursor : public fila_informe {
public:
    // Takes a prepared, bound statement; the connection outlives the cursor.
    static resultado<std::unique_ptr<cursor>> de_sentencia(sentencia s);
    // Every row of an open alias of the data store, in the alias's order or
    // by the fields named (each must be one of the table's).
    static resultado<std::unique_ptr<cursor>> de_alias(almacen& datos, const QString& alias,
                                                       const QStringList& orden = {});

    // Steps to the next row; false at the end. A fault of the statement is a fallo.
    resultado<bool> siguiente();
    // Forgets the row just read (it did not meet the print condition): the
    // row before stays the one that comes before the next.
    void descartar() {
        actual_ = 1 - actual_;
        vista_ = actual_;
    }
    // While true, leer() and recno() give the row before the current one.
    void ver_anterior(bool si) { vista_ = si ? 1 - actual_ : actual_; }

    const std::vector<campo>& campos() const override { return campos_; }
    const valor& leer(int i) const override { return filas_[vista_].valores[static_cast<size_t>(i)]; }
    std::int64_t recno() const override { return filas_[vista_].recno; }

private:
    struct fila_leida {
        std::vector<valor> valores;
        std::int64_t recno = 0;
    };
    explicit cursor(sentencia s);

    sentencia s_;
    std::vector<campo> campos_;
    std::vector<bool> tipado_;  // a declared type: read as the field's kind
    int columna_recno_ = -1;
    std::int64_t leidas_ = 0;
    fila_leida filas_[2];
    int actual_ = 0;
    int vista_ = 0;
};

}  // namespace core::informe
