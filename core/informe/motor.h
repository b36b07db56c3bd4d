#pragma once
// Lays the rows of a cursor out into pages, band by band, as a layout says.
#include <QDateTime>
#include <QString>
#include <memory>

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

class compositor;

// A layout in progress: the preview shows its first page while the rest
// is still being laid out. The layout, cursor, evaluator and options
// outlive it.
class composicion {
public:
    composicion(const diseno& d, cursor& c, evaluador& ev, const opciones_composicion& o);
    ~composicion();
    composicion(const composicion&) = delete;
    composicion& operator=(const composicion&) = delete;

    // Compiles every expression, so a bad one is reported before any row.
    hecho empezar();
    // Lays rows out until this many more pages have begun, or to the end;
    // after a fault it gives that fault again.
    hecho avanzar(size_t paginas);
    hecho terminar();
    bool terminada() const;
    // The pages so far; "page n of m" counts are filled in at the end.
    const documento& doc() const;
    documento soltar();

private:
    std::unique_ptr<compositor> k_;
};

// The whole report at once.
resultado<documento> componer(const diseno& d, cursor& c, evaluador& ev, const opciones_composicion& o = {});

}  // namespace core::informe
