#pragma once
// The journal's rows: every header of libro in a date range with the chosen
// posted state, by date and number, each followed by its lines in stored
// order (a header without lines gives one row), into p1 of the program
// folder; then p2, the same rows with the name of each line's account.
// The columns header and line share are told apart: the header keeps the
// plain name (numero, fecha, referencia, actual, cierre) and the line's
// copy takes the suffix _r (numero_r, fecha_r...).
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

enum class seleccion_asientos { actuales = 1, diferidos = 2, todos = 3 };

struct parametros_diario {
    QDate desde, hasta;  // null drops that bound; the dates are never swapped
    seleccion_asientos filtro = seleccion_asientos::actuales;
};

// Rewrites p1 and p2 and leaves p2 open under its name; the number of rows.
// The tables libro, libror and cuenta must be open.
core::resultado<std::int64_t> genera_libro_diario(core::entorno& e, const parametros_diario& p);

}  // namespace reports
