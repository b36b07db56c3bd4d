/*
 * Evaluates a report's texts with the program's expression language. An adapter presents the
 * engine's current row as a source of rows, and the evaluator registers it in its scope under the
 * alias "reporte". Each compiled text is kept, and its position is the handle the engine evaluates
 * it by, once per row or band.
 */
#include "core/informe/evaluador_expr.h"

#include <deque>

#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/formato.h"
#include "core/expr/fuentes.h"

namespace core::informe {

namespace {

// The engine's row seen as a source of the language.
class fuente_informe : public expr::fuente_filas {
public:
    void apunta(fila_informe& f) { f_ = &f; }
    const std::vector<campo>& campos() const override { return f_ ? f_->campos() : vacios_; }
    // Needs a row set by apunta. Until then campos() is empty, so there is no valid index to ask
    // for.
    resultado<valor> leer(int i) override { return f_->leer(i); }
    std::int64_t recno() override { return f_ ? f_->recno() : 0; }

private:
    fila_informe* f_ = nullptr;
    std::vector<campo> vacios_;
};

class evaluador_expr : public evaluador {
public:
    // Accepts whatever the scope can be built from: the two factories below pass an entorno or the
    // globals.
    template <class P>
    explicit evaluador_expr(P& programa) : am_(programa) {
        am_.desconocidos_sin_valor = true;
        am_.sep = expr::separadores_impresos;
    }

    void fila(fila_informe& f) override {
        fuente_.apunta(f);
        // The row's alias is its own name; nothing else may claim "reporte".
        am_.fuente(QStringLiteral("reporte"), fuente_, true);
    }
    int variable(const QString& nombre) override { return am_.variable(nombre); }
    void pon(int v, const valor& x) override { am_.pon(v, x); }
    resultado<int> compilar(const QString& texto) override {
        auto x = expr::expresion::compilar(texto);
        if (!x) return x.error();
        compiladas_.push_back(std::move(x).valor());
        return static_cast<int>(compiladas_.size() - 1);
    }
    resultado<valor> evaluar(int h) override { return am_.evaluar(compiladas_[static_cast<size_t>(h)]); }

private:
    expr::ambito am_;
    fuente_informe fuente_;
    // Entries are added and never removed, so a handle stays good for the evaluator's whole life.
    std::deque<expr::expresion> compiladas_;
};

}  // namespace

std::unique_ptr<evaluador> evaluador_programa(entorno& e) { return std::make_unique<evaluador_expr>(e); }
std::unique_ptr<evaluador> evaluador_globales(const globales& g) { return std::make_unique<evaluador_expr>(g); }

}  // namespace core::informe
