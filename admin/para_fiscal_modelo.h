#pragma once
// What the parameters window reads and writes without widgets: the one-row
// settings tables bound field by field, the counter update, the server
// folder check and the closing that puts the settings into effect.
#include <QString>
#include <map>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"

namespace core {
struct entorno;
class almacen;
}  // namespace core

namespace admin {

class para_fiscal_modelo {
public:
    explicit para_fiscal_modelo(core::entorno& e);

    // Opens xcontrol (standing on the current company), xsistema,
    // ximpresora, zestacion and contador; a settings table that lost its row
    // gets its template's row back before anything is bound to it.
    void abre();
    bool abierta(const QString& tabla) const;
    // The field as its table declares it; null when the table is not open.
    const core::campo* campo(const QString& tabla, const QString& nombre) const;
    // The stored value, as read at the opening or last written.
    core::valor valor(const QString& tabla, const QString& campo) const;
    // One bound UPDATE of the row when v differs from what is stored.
    core::hecho escribe(const QString& tabla, const QString& campo, const core::valor& v);

    // "Actualizar Contadores": the greatest withholding voucher number of
    // the posted purchase lines into contador.com_ret; no such line, no change.
    core::hecho actualiza_contadores();

    // Settings read again, the printer reloaded, and the exit switch raised
    // (never cleared) when the make or the 32-bit flag changed.
    void cierra();

private:
    struct hoja {
        QString sql;  // "esquema"."tabla"
        std::int64_t recno = 0;
        std::vector<core::campo> campos;
        core::fila fila;
    };
    bool lee(const QString& tabla, std::int64_t recno);
    core::entorno& e_;
    std::map<QString, hoja> hojas_;
};

// What the standard price formula button writes.
QString formula_precio_estandar();

// The fiscal output file "Busca" writes into a chosen folder.
QString archivo_salida_fiscal(const QString& carpeta, double colai);

// The item (from 0) a numbered list shows for a stored number: the first
// unless the value is a number from 1 to items.
int item_de_numero(const QString& guardado, int items);

// A station's server folder: it must end in its separator (or be empty, this
// machine's own installation) and hold an installation, as the station's
// connection test finds it.
bool carpeta_servidor_valida(const core::almacen& d, const QString& texto);

// "Courier New,10,N": name, size and style (N, B, I or BI), as the ticket's
// font setting keeps them.
QString texto_fuente(const QString& nombre, double tamano, bool negrita, bool cursiva);

}  // namespace admin
