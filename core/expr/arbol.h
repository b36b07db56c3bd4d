#pragma once
// A parsed expression: a flat tree of nodes, so that deep texts cost no
// recursion when they are freed and evaluation walks contiguous memory.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"

namespace core::expr {

enum class tipo_nodo : std::uint8_t {
    literal,   // indice: into literales
    nombre,    // indice: into nombres
    llamada,   // indice: into the function table; hijos: the arguments
    iif,       // three hijos, only one branch is evaluated
    y,
    o,
    no,
    negativo,
    suma,
    resta,
    producto,
    division,
    igual,
    distinto,
    mayor,
    menor,
    mayor_igual,
    menor_igual,
};

struct nodo {
    tipo_nodo tipo = tipo_nodo::literal;
    int pos = 0;      // 1-based character where the node starts, for messages
    int primero = 0;  // first child in arbol::hijos
    int cuenta = 0;   // number of children
    int indice = -1;
};

// A name as written: "ori.cuenta" gives alias "ori" and campo "cuenta";
// a bare name has no alias. Both lower-case.
struct nombre_ref {
    QString alias;
    QString campo;
    int pos = 0;
};

struct arbol {
    QString texto;
    std::vector<nodo> nodos;
    std::vector<int> hijos;
    std::vector<valor> literales;
    std::vector<nombre_ref> nombres;
    int raiz = -1;
};

struct opciones_analisis {
    // Reference and concept texts and import expressions are read with all
    // their letters in capitals; names are case-blind anyway, so only text
    // literals change.
    bool mayusculas = false;
};

// Deeper texts are refused: evaluation recurses over the tree.
inline constexpr int limite_profundidad = 100;

class expresion {
public:
    expresion() = default;
    // Parses once; the tree is shared by copies and evaluated many times.
    static resultado<expresion> compilar(const QString& texto, const opciones_analisis& o = {});

    bool valida() const { return a_ != nullptr; }
    const QString& texto() const;
    const arbol& a() const { return *a_; }
    const std::shared_ptr<const arbol>& compartido() const { return a_; }

private:
    std::shared_ptr<const arbol> a_;
};

// The typed error of the language: class expresion, place "posición N".
fallo fallo_expresion(const QString& mensaje, int pos);

}  // namespace core::expr
