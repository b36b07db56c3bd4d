#pragma once
// What the engine asks of an expression language: compile a text once,
// then evaluate it against the current row and the report's variables.
#include <QString>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/estructura.h"

namespace core::informe {

// The row the engine stands on.
class fila_informe {
public:
    virtual ~fila_informe() = default;
    virtual const std::vector<campo>& campos() const = 0;
    // Field i as its kind reads it.
    virtual const valor& leer(int i) const = 0;
    virtual std::int64_t recno() const = 0;
};

class evaluador {
public:
    virtual ~evaluador() = default;
    // Bare names read this row's fields first.
    virtual void fila(fila_informe& f) = 0;
    // Declares a variable of the report; the handle sets it.
    virtual int variable(const QString& nombre) = 0;
    virtual void pon(int variable, const valor& v) = 0;
    // A handle for evaluar(), or the fault with its position.
    virtual resultado<int> compilar(const QString& texto) = 0;
    virtual resultado<valor> evaluar(int expresion) = 0;
};

}  // namespace core::informe
