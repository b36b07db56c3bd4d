#pragma once
// Lays the rows of a cursor out into pages, band by band, as a layout says.
#include <QDateTime>
#include <QString>

#include "core/informe/cursor.h"
#include "core/informe/diseno.h"
#include "core/informe/evaluador.h"
#include "core/informe/paginas.h"

namespace core::informe {

struct opciones_composicion {
    QString condicion;         // a row prints only when this is true; empty: every row
    QString carpeta_imagenes;  // pictures are read from below this folder only
    QDateTime ahora;           // what date and time elements print; invalid: the clock
};

// Every expression is compiled before the first row, so a bad one is
// reported before anything is laid out.
resultado<documento> componer(const diseno& d, cursor& c, evaluador& ev, const opciones_composicion& o = {});

}  // namespace core::informe
