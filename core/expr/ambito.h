#pragma once
// Where the names of an expression find their values, and the evaluation
// itself. A caller plugs in its rows (by alias), its own variables, and the
// program (globals, open aliases, look-ups) through the entorno.
//
// Bare names read, in this order: a field of the main source, a variable of
// the caller, a global. alias.field reads the current row of a plugged
// source or of an open alias of the data store.
#include <QHash>
#include <QString>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/expr/arbol.h"
#include "core/expr/fuentes.h"
#include "core/expr/formato.h"

namespace core {
struct entorno;
struct globales;
}  // namespace core

namespace core::expr {

// How "=" and "!=" compare two texts.
enum class modo_texto {
    hasta_el_menor,       // selections and look-ups: as far as the shorter reaches
    sin_blancos_finales,  // everywhere else: trailing blanks ignored
};

bool textos_iguales(const QString& a, const QString& b, modo_texto m);
// "=" of the language; values of different kinds are never equal.
bool valores_iguales(const valor& a, const valor& b, modo_texto m);
// -1, 0 or 1 for values of one kind; texts by character code.
int orden_valores(const valor& a, const valor& b);

class ambito {
public:
    ambito();                                // no program behind: sources and variables only
    explicit ambito(entorno& e);
    explicit ambito(const globales& g);      // globals, but no tables
    ~ambito();
    ambito(const ambito&) = delete;
    ambito& operator=(const ambito&) = delete;

    modo_texto modo = modo_texto::sin_blancos_finales;
    // Layouts and line texts: a bare name that names nothing has no value
    // instead of failing.
    bool desconocidos_sin_valor = false;
    separadores sep;  // TRANSFORM's output; the report engine prints with its own

    // The caller keeps the source alive while the ambito uses it. Plugging
    // in again says its fields may have changed, so texts bind anew: for row
    // after row, plug once and move the source.
    void fuente(const QString& alias, fuente_filas& f, bool principal = false);
    void quita_fuente(const QString& alias);
    // Declares or sets a variable; the handle sets it faster per row.
    int variable(const QString& nombre, const valor& v = {});
    void pon(int variable, const valor& v) { variables_[static_cast<size_t>(variable)] = v; }

    resultado<valor> evaluar(const expresion& x);
    // Parses (once per text, cached) and evaluates.
    resultado<valor> evaluar(const QString& texto);

    entorno* programa() const { return e_; }
    const globales* g() const { return g_; }

    // For look-ups: a scope whose main source is a found row, falling back
    // on this one for every other name.
    ambito(ambito& padre, const QString& alias, fuente_filas& fila);
    resultado<expresion> compilado(const QString& texto);
    int anidamiento() const { return anidamiento_; }
    // A plugged source, or an open alias of the data store read for this scope.
    resultado<fuente_filas*> fuente_de(const QString& alias, int pos);
    // RECNO(): the main source's record number; 0 without one.
    std::int64_t recno(const QString& alias = {});

    struct ranura;
    struct vinculo;

private:
    friend struct evaluacion;
    ranura resolver(const nombre_ref& n);
    const vinculo& vincular(const expresion& x);

    entorno* e_ = nullptr;
    const globales* g_ = nullptr;
    ambito* padre_ = nullptr;
    std::map<QString, fuente_filas*> fuentes_;  // by lower-case alias
    QString principal_;
    std::vector<std::unique_ptr<fuente_filas>> propias_;  // open aliases read for this scope
    std::map<QString, int> nombres_variables_;
    std::deque<valor> variables_;  // stable addresses for bound names
    std::unordered_map<const arbol*, std::unique_ptr<vinculo>> vinculos_;
    QHash<QString, expresion> compilados_;
    unsigned version_ = 0;  // bumps when a name may resolve differently
    int anidamiento_ = 0;   // look-ups evaluating texts inside texts
};

}  // namespace core::expr
