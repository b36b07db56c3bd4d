#pragma once
// The help texts of `ayuda`, one row per window key, kept in the
// installation's data folder (zuayu) and shared by every company. The
// location rule would put a table of that name in the company folder, so
// the folder's database is attached here under a schema of its own. The
// table is never installed: it exists, or there is no help.
#include <QString>
#include <cstdint>

#include "core/datos/entorno.h"

namespace formkit {

// zuayu's database file.
QString base_ayuda(const core::globales& g);
// Whether the help table exists (the title bars' help button needs it).
bool hay_ayuda(const core::globales& g);

class ayuda_tabla {
public:
    explicit ayuda_tabla(core::entorno& e);
    ~ayuda_tabla();
    ayuda_tabla(const ayuda_tabla&) = delete;
    ayuda_tabla& operator=(const ayuda_tabla&) = delete;

    bool abierta() const { return abierta_; }

    // The key's text. A key without a row gets a blank one when the lock can
    // be had at the first try; otherwise nothing is added and the text is empty.
    QString lee(const QString& formato);
    // The row lee() found or added; 0 when none.
    std::int64_t registro() const { return registro_; }
    enum class escritura { hecha, sin_bloqueo, fallida };
    // Writes the text into that row under the table lock, which may ask the
    // user; a key that got no row when it was read gets one now, so that
    // the text typed is not lost.
    escritura graba(const QString& texto);

    static constexpr int ancho_formato = 30;
    static inline const QString esquema = QStringLiteral("ayu");

private:
    std::int64_t busca(const QString& clave);
    core::entorno& e_;
    bool abierta_ = false;
    bool adjunto_ = false;  // attached by this one, detached with it
    std::int64_t registro_ = 0;
    QString clave_;
};

}  // namespace formkit
