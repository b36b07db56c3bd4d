#pragma once
// The import run: each selected source row finds the system rows its match
// condition pairs it with, then updates them or adds a row, by mode.
#include <QString>
#include <functional>
#include <vector>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace admin {

// The alias the source's fields are named by in mapping lines and conditions.
inline constexpr const char* alias_origen = "origen1";

enum class modo_importacion { actualizar = 1, importar = 2, ambos = 3 };

struct par_importacion {
    QString campo;      // "cuenta.SALDO"
    QString expresion;  // "origen1.DEBE+origen1.HABER"
};

struct pedido_importacion {
    modo_importacion modo = modo_importacion::ambos;
    QString tabla;      // the system table, open under its own name
    QString condicion;  // the match condition
    std::vector<par_importacion> pares;
    QString origen;     // the selected source rows: a TEMP table
};

struct cuentas_importacion {
    int actualizados = 0;
    int importados = 0;
    int omitidos = 0;       // rows rolled back after a failure
    QString primer_fallo;   // what the first of them said
    bool interrumpido = false;  // the user gave up waiting for the lock
};

// "Registros Actualizados: u", "Registros Importados: i", and the rows left
// out when some failed, so no failure reads as success.
QString texto_cuentas(const cuentas_importacion& c);

// Checks the condition, the expressions and the names they use once, then
// runs row by row: each source row is written whole or not at all, and the
// writes are committed in groups a fraction of a second apart. A failure
// before the first row is the result's error and nothing is written.
// avance hears the percentage done.
core::resultado<cuentas_importacion> corre_importacion(core::entorno& e, const pedido_importacion& p,
                                                       const std::function<void(int)>& avance = {});

}  // namespace admin
