#pragma once
// Rows that expressions read fields from: a row kept in memory, the current
// row of an alias of the data store, or any other source with declared
// widths (a dBase TEMP table, a report cursor).
#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"

namespace core {
struct entorno;
}

namespace core::expr {

class fuente_filas {
public:
    virtual ~fuente_filas() = default;
    // The fields with their kinds and widths; fixed while the source lives.
    virtual const std::vector<campo>& campos() const = 0;
    // Field i of the current row as its kind reads it: texts padded to width.
    virtual resultado<valor> leer(int i) = 0;
    virtual std::int64_t recno() = 0;
    // Called once at the start of each evaluation: a source over a store
    // re-reads, so a row written since then is seen.
    virtual void nueva_lectura() {}
    // The data store's alias behind the source, for look-ups; empty if none.
    virtual QString alias_almacen() const { return {}; }

    int indice(const QString& nombre) const;  // case-blind; -1 when absent
};

// A row the caller fills: the price formula's article, a row read by hand.
class fila_en_memoria : public fuente_filas {
public:
    explicit fila_en_memoria(std::vector<campo> campos);
    const std::vector<campo>& campos() const override { return campos_; }
    resultado<valor> leer(int i) override { return valores_[static_cast<size_t>(i)]; }
    std::int64_t recno() override { return recno_; }

    // Stores the value as the field's kind reads it (texts padded).
    void pon(int i, const valor& crudo);
    void pon_recno(std::int64_t r) { recno_ = r; }
    // Every field blank: the row past the end of a table.
    void en_blanco();
    // The current row of a statement whose columns follow campos().
    void desde(const sentencia& s);
    // A row read out of an alias: look-ups into it search that alias's table.
    void pon_alias_almacen(const QString& a) { alias_almacen_ = a; }
    QString alias_almacen() const override { return alias_almacen_; }

private:
    std::vector<campo> campos_;
    QString alias_almacen_;
    std::vector<valor> valores_;
    std::int64_t recno_ = 0;
};

// The current row of an open alias, read by record number. A fresh alias
// (record 0) stands on its first row in its order; an empty table or a
// record that is gone reads as blank fields.
class fila_de_alias : public fuente_filas {
public:
    static resultado<std::unique_ptr<fila_de_alias>> abrir(entorno& e, const QString& alias);

    const std::vector<campo>& campos() const override { return fila_.campos(); }
    resultado<valor> leer(int i) override;
    std::int64_t recno() override;
    void nueva_lectura() override { leida_ = false; }
    QString alias_almacen() const override { return alias_; }

private:
    fila_de_alias(entorno& e, QString alias, QString tabla, std::vector<campo> campos)
        : e_(e), alias_(std::move(alias)), tabla_(std::move(tabla)), fila_(std::move(campos)) {}
    hecho cargar();

    entorno& e_;
    QString alias_;
    QString tabla_;  // "esquema.tabla" the fields were read from
    fila_en_memoria fila_;
    bool leida_ = false;
};

// "a", "b" of the fields, for SELECT lists that follow campos().
QString lista_columnas(const std::vector<campo>& campos);

}  // namespace core::expr
