#pragma once
// The records of an outside dBase file read straight from the mapped file,
// as a source of expressions: record i is reached without a search and its
// fields are decoded only when read. A look-up into the source loads the
// file into the data store the first time one is made.
#include <QFile>
#include <memory>
#include <optional>
#include <vector>

#include "core/dbf/lector_dbf.h"
#include "core/expr/fuentes.h"

namespace core {
struct entorno;
}

namespace integration {

class fuente_dbf : public core::expr::fuente_filas {
public:
    // None when the file has memo fields (their memo file is read through
    // the data store instead) or cannot be read; the failure then.
    static core::resultado<std::unique_ptr<fuente_dbf>> abrir(core::entorno& e, const QString& ruta,
                                                              const QString& alias);

    const std::vector<core::campo>& campos() const override { return campos_; }
    core::resultado<core::valor> leer(int i) override;
    std::int64_t recno() override { return static_cast<std::int64_t>(actual_) + 1; }
    QString alias_almacen() const override;

    std::uint32_t registros() const { return lector_->cabecera().registros; }
    bool borrado(std::uint32_t i) const { return lector_->borrado(i); }
    void mueve(std::uint32_t i) {
        actual_ = i;
        leido_ = false;
    }

private:
    fuente_dbf(core::entorno& e, QString ruta, QString alias) : e_(e), ruta_(std::move(ruta)), alias_(std::move(alias)) {}

    core::entorno& e_;
    QString ruta_;
    QString alias_;
    QFile archivo_;
    std::optional<core::lector_dbf> lector_;
    std::vector<core::campo> campos_;
    std::vector<core::dato> datos_;
    std::uint32_t actual_ = 0;
    bool leido_ = false;
    mutable bool cargado_ = false;
};

}  // namespace integration
