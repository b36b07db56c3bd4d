/*
 * Resolves the names in an expression to fields, variables, globals or constants, and caches
 * compiled texts and bindings. vincular runs resolver on each name of a tree and reuses the result
 * until version_ changes, which happens when a source is set or removed or a new variable appears.
 * Scopes nest: a child asks its parent for what it lacks, and only a scope without a parent opens
 * an alias or reads the globals here. Source and variable keys are trimmed and in lower case.
 */
#include "core/expr/ambito.h"

#include <algorithm>

#include "core/base/globales.h"
#include "core/datos/entorno.h"
#include "core/expr/vinculo.h"

namespace core::expr {

namespace {

// Bound texts kept per scope; a caller that parses anew for every row would
// otherwise grow this without end.
constexpr size_t limite_vinculos = 256;

QString clave(const QString& alias) { return alias.trimmed().toLower(); }

}  // namespace

// With hasta_el_menor only the common length counts: \"ab\" equals \"abc\", and an empty text
// equals any other. Otherwise trailing spaces are ignored, so \"ab  \" equals \"ab\" but \" ab\"
// does not.
bool textos_iguales(const QString& a, const QString& b, modo_texto m) {
    if (m == modo_texto::hasta_el_menor) {
        const qsizetype n = std::min(a.size(), b.size());
        return QStringView(a).left(n) == QStringView(b).left(n);
    }
    qsizetype na = a.size(), nb = b.size();
    while (na > 0 && a.at(na - 1) == QLatin1Char(' ')) --na;
    while (nb > 0 && b.at(nb - 1) == QLatin1Char(' ')) --nb;
    return QStringView(a).left(na) == QStringView(b).left(nb);
}

ambito::ambito() = default;
ambito::ambito(entorno& e) : e_(&e), g_(&e.g) {}
ambito::ambito(const globales& g) : g_(&g) {}
ambito::~ambito() = default;

// A nested scope whose main source is fila. It keeps pointers to padre and fila, so both must
// outlive it.
ambito::ambito(ambito& padre, const QString& alias, fuente_filas& fila)
    : modo(padre.modo), desconocidos_sin_valor(padre.desconocidos_sin_valor), sep(padre.sep), e_(padre.e_),
      g_(padre.g_), padre_(&padre), anidamiento_(padre.anidamiento_ + 1) {
    fuente(alias, fila, true);
}

// Stores the address of f, so the caller must keep it alive until it is removed or replaced. An
// alias already present is replaced.
void ambito::fuente(const QString& alias, fuente_filas& f, bool principal) {
    fuentes_[clave(alias)] = &f;
    if (principal) principal_ = clave(alias);
    ++version_;
}

void ambito::quita_fuente(const QString& alias) {
    fuentes_.erase(clave(alias));
    // recno indexes fuentes_ with principal_ unchecked, so principal_ must not go on naming a
    // source that is gone.
    if (principal_ == clave(alias)) principal_.clear();
    ++version_;
}

int ambito::variable(const QString& nombre, const valor& v) {
    const QString k = clave(nombre);
    if (auto it = nombres_variables_.find(k); it != nombres_variables_.end()) {
        // Assigning to a known variable reuses its slot and leaves version_ alone: bindings hold a
        // pointer to the slot and see the new value.
        variables_[static_cast<size_t>(it->second)] = v;
        return it->second;
    }
    variables_.push_back(v);
    const int h = static_cast<int>(variables_.size()) - 1;
    nombres_variables_[k] = h;
    // A new name may change what an expression resolves to, for instance by hiding a global, so
    // older bindings must be made again.
    ++version_;
    return h;
}

std::int64_t ambito::recno(const QString& alias) {
    if (alias.trimmed().isEmpty()) {
        if (!principal_.isEmpty()) return fuentes_[principal_]->recno();
        return padre_ ? padre_->recno() : 0;
    }
    // A source that cannot be found or opened gives 0 here; its message is dropped.
    auto f = fuente_de(clave(alias), 0);
    return f ? f.valor()->recno() : 0;
}

// Expects the alias already in key form, as recno passes it.
resultado<fuente_filas*> ambito::fuente_de(const QString& alias, int pos) {
    if (auto it = fuentes_.find(alias); it != fuentes_.end()) return it->second;
    // The parent is asked before anything is opened, so the outermost scope opens the alias and
    // owns its row source, and the nested scopes share it.
    if (padre_) return padre_->fuente_de(alias, pos);
    if (e_ && e_->datos.alias(alias)) {
        auto f = fila_de_alias::abrir(*e_, alias);
        if (!f) return fallo_expresion(f.error().mensaje, pos);
        fuente_filas* p = f.valor().get();
        // propias_ owns the source while fuentes_ holds just the pointer. version_ stays as it is,
        // so existing bindings remain current.
        propias_.push_back(std::move(f.valor()));
        fuentes_[alias] = p;
        return p;
    }
    return fallo_expresion(QStringLiteral("La tabla %1 no está abierta").arg(alias.toUpper()), pos);
}

// For a name without an alias the order is main source, variables, parent, globals, built-in
// constants. A failure is stored in the slot's error, not returned, so vincular can still bind the
// other names.
ambito::ranura ambito::resolver(const nombre_ref& n) {
    ranura r;
    auto campo_de = [&](fuente_filas* f) {
        const int i = f->indice(n.campo);
        if (i < 0) return false;
        if (f->campos()[static_cast<size_t>(i)].secreto) {
            r.error = fallo_expresion(QStringLiteral("El campo %1 no se puede leer").arg(n.campo.toUpper()), n.pos);
            // true means the search is over, not that the field is usable: a secret field must
            // give its error and not fall through to a variable of the same name.
            return true;
        }
        r.c = ranura::clase::campo;
        r.f = f;
        r.i = i;
        return true;
    };
    if (!n.alias.isEmpty()) {
        auto f = fuente_de(n.alias, n.pos);
        if (!f) {
            r.error = f.error();
        } else if (!campo_de(f.valor())) {
            r.error = fallo_expresion(QStringLiteral("El campo %1 no existe en %2").arg(n.campo.toUpper(), n.alias.toUpper()),
                                      n.pos);
        }
        return r;
    }
    if (!principal_.isEmpty())
        if (auto it = fuentes_.find(principal_); it != fuentes_.end() && campo_de(it->second)) return r;
    if (auto it = nombres_variables_.find(n.campo); it != nombres_variables_.end()) {
        r.c = ranura::clase::variable;
        r.var = &variables_[static_cast<size_t>(it->second)];
        return r;
    }
    // From here on only a scope without a parent continues, so it is that scope's
    // desconocidos_sin_valor that decides about unknown names.
    if (padre_) return padre_->resolver(n);
    // The three constants never change; the other globals are read live.
    const bool fija = n.campo == QLatin1String("verdad") || n.campo == QLatin1String("falso") ||
                      n.campo == QLatin1String("nada");
    if (g_) {
        if (auto v = g_->leer(n.campo)) {
            r.c = fija ? ranura::clase::constante : ranura::clase::global;
            r.nombre = n.campo;
            r.constante = *v;
            return r;
        }
    }
    if (fija) {
        // Without the program's globals the language still knows them.
        r.c = ranura::clase::constante;
        r.constante = n.campo == QLatin1String("nada") ? valor(QString()) : valor(n.campo == QLatin1String("verdad"));
        return r;
    }
    if (desconocidos_sin_valor) {
        r.c = ranura::clase::sin_valor;
        return r;
    }
    r.error = fallo_expresion(QStringLiteral("Nombre desconocido: %1").arg(n.campo.toUpper()), n.pos);
    return r;
}

// The reference returned lasts until the same tree is bound again or the cache is cleared, so do
// not hold it across other calls.
const ambito::vinculo& ambito::vincular(const expresion& x) {
    const arbol* a = &x.a();
    auto it = vinculos_.find(a);
    if (it != vinculos_.end() && it->second->version == version_) return *it->second;
    // Only a tree not seen before can trigger the clearing; a stale binding is replaced in its own
    // entry and adds nothing.
    if (it == vinculos_.end() && vinculos_.size() >= limite_vinculos) vinculos_.clear();
    auto v = std::make_unique<vinculo>();
    // The map is keyed by the tree's address. Keeping the tree with its binding prevents that
    // address from being reused by another tree while the entry exists.
    v->a = x.compartido();
    v->ranuras.reserve(a->nombres.size());
    for (const nombre_ref& n : a->nombres) {
        v->ranuras.push_back(resolver(n));
        fuente_filas* f = v->ranuras.back().f;
        // Several names may share a source, but it is listed once: two fields of one table give
        // two slots and one entry in fuentes.
        if (f && std::find(v->fuentes.begin(), v->fuentes.end(), f) == v->fuentes.end()) v->fuentes.push_back(f);
    }
    v->version = version_;
    auto& hueco = vinculos_[a];
    hueco = std::move(v);
    return *hueco;
}

// The key is the exact text, so a difference in spaces compiles again. Texts that fail are not
// stored and are compiled on each call.
resultado<expresion> ambito::compilado(const QString& texto) {
    if (auto it = compilados_.find(texto); it != compilados_.end()) return it.value();
    auto x = expresion::compilar(texto);
    if (!x) return x;
    if (compilados_.size() >= static_cast<qsizetype>(limite_vinculos)) compilados_.clear();
    compilados_.insert(texto, x.valor());
    return x;
}

resultado<valor> ambito::evaluar(const QString& texto) {
    auto x = compilado(texto);
    if (!x) return x.error();
    return evaluar(x.valor());
}

}  // namespace core::expr
