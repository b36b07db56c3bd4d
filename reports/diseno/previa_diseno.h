#pragma once
// What the designer's preview runs over: every expression checked first,
// so all the faults show at once, then a few blank rows of the declared
// columns when no caller gives rows.
#include <QStringList>
#include <memory>

#include "core/base/resultado.h"
#include "core/datos/sqlite.h"
#include "core/informe/cursor.h"
#include "core/informe/diseno.h"

namespace reports::diseno {

// An expression as the interpreter reads it: empty when it compiles, else
// its message with the position.
QString falla_expresion(const QString& texto);

// One line per expression of the layout that does not compile, naming
// where it stands ("Detalle, elemento 2, expresión: ...").
QStringList errores_expresiones(const core::informe::diseno& d);

// Rows of the layout's declared columns, every field blank; the cursor
// reads from a database of its own.
class filas_en_blanco {
public:
    static core::resultado<std::unique_ptr<filas_en_blanco>> de(const core::informe::diseno& d, int filas = 3);
    core::informe::cursor& c() { return *c_; }

private:
    core::conexion db_;
    std::unique_ptr<core::informe::cursor> c_;
};

}  // namespace reports::diseno
