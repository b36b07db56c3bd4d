/*
 * Serves the fields of a mapped DBF file as typed values. abrir maps the file and derives the
 * field types, leer decodes the current row on demand, and alias_almacen loads the file into the
 * data store when a look-up needs it.
 */
#include "integration/fuente_dbf.h"

#include "core/datos/entorno.h"
#include "core/datos/estructura.h"

namespace integration {

core::resultado<std::unique_ptr<fuente_dbf>> fuente_dbf::abrir(core::entorno& e, const QString& ruta,
                                                               const QString& alias) {
    std::unique_ptr<fuente_dbf> f(new fuente_dbf(e, ruta, alias));
    f->archivo_.setFileName(ruta);
    const auto no_se_lee = [&] {
        return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se puede leer el archivo %1").arg(ruta),
                                 ruta, f->archivo_.errorString());
    };
    // An empty file is refused here, since it has no bytes to map.
    if (!f->archivo_.open(QIODevice::ReadOnly) || f->archivo_.size() == 0) return no_se_lee();
    const uchar* p = f->archivo_.map(0, f->archivo_.size());
    if (!p) return no_se_lee();
    auto l = core::lector_dbf::abrir(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(f->archivo_.size())),
                                     ruta);
    if (!l) return l.error();
    // A table with memos gives a successful result holding a null pointer, so callers must test
    // the pointer as well as the result.
    if (l.valor().cabecera().tiene_memos()) return std::unique_ptr<fuente_dbf>();
    f->lector_.emplace(std::move(l.valor()));
    for (const core::campo_dbf& c : f->lector_->cabecera().campos)
        f->campos_.push_back(core::leer_tipo(c.nombre.toLower(), core::tipo_declarado(f->lector_->cabecera(), c)));
    return f;
}

core::resultado<core::valor> fuente_dbf::leer(int i) {
    // The row is decoded once and its other fields come from datos_. A failed read leaves leido_
    // false, so the next call tries again.
    if (!leido_) {
        if (auto h = lector_->lee(actual_, datos_); !h) return h.error();
        leido_ = true;
    }
    const core::dato& d = datos_[static_cast<size_t>(i)];
    core::valor crudo;
    switch (d.tipo) {
    case core::dato::clase::numero: crudo = core::valor(d.numero); break;
    case core::dato::clase::entero: crudo = core::valor(static_cast<double>(d.entero)); break;
    default: crudo = core::valor(QString::fromUtf8(d.bytes.data(), static_cast<qsizetype>(d.bytes.size()))); break;
    }
    // The raw value takes its final form from the declared type, whichever way the reader stored
    // it.
    return core::valor_de_campo(campos_[static_cast<size_t>(i)], crudo);
}

QString fuente_dbf::alias_almacen() const {
    // A look-up searches a table: the file goes into the data store once.
    if (!cargado_) cargado_ = e_.datos.abrir(ruta_, {}, {}, alias_);
    return cargado_ ? alias_ : QString();
}

}  // namespace integration
