#include "core/rutinas/periodo.h"

#include "core/datos/entorno.h"

namespace core {

bool f_enperiodo(const entorno& e, QDate fecha) {
    // An empty date or an unset period end compares as nothing.
    if (!fecha.isValid() || !e.g.c_periodo_inicio.isValid() || !e.g.c_periodo_final.isValid()) return false;
    return fecha >= e.g.c_periodo_inicio && fecha <= e.g.c_periodo_final;
}

bool f_verifica_periodo(const entorno& e, QDate fecha) {
    return !e.g.c_periodo_cerrado && f_enperiodo(e, fecha);
}

}  // namespace core
