// Recursive descent over the words, lowest rank first: OR, AND, NOT,
// comparisons, + and -, * and /, unary minus, operands.
#include "core/base/texto.h"
#include "core/expr/arbol.h"
#include "core/expr/funciones.h"
#include "core/expr/lexico.h"

namespace core::expr {

fallo fallo_expresion(const QString& mensaje, int pos) {
    return hacer_fallo(clase_fallo::expresion, QStringLiteral("%1 (posición %2)").arg(mensaje).arg(pos),
                       QStringLiteral("posición %1").arg(pos));
}

// With no tree behind it, this returns one shared empty text, so the reference is valid either
// way; otherwise it lives as long as the tree.
const QString& expresion::texto() const {
    static const QString vacio;
    return a_ ? a_->texto : vacio;
}

namespace {

class analizador {
public:
    analizador(const QString& texto, const opciones_analisis& o) : lex_(a_.texto), o_(o) { a_.texto = texto; }

    // Runs once per analizador, since the finished tree is moved out at the end. The rules from
    // o_logico() down to operando() start with f_ on their first word and leave it on the first
    // word they did not use, so anything but fin after the top rule is surplus, like the 2 in "1
    // 2".
    resultado<arbol> todo() {
        if (auto h = avanza(); !h) return h.error();
        if (f_.tipo == tipo_ficha::fin) return fallo_expresion(QStringLiteral("La expresión está vacía"), 1);
        auto r = o_logico();
        if (!r) return r.error();
        if (f_.tipo != tipo_ficha::fin)
            return fallo_expresion(QStringLiteral("Sobra texto al final de la expresión"), f_.pos);
        a_.raiz = r.valor();
        return std::move(a_);
    }

private:
    using res = resultado<int>;

    hecho avanza() {
        auto r = lex_.siguiente();
        if (!r) return r.error();
        f_ = std::move(r.valor());
        return {};
    }

    // The height of the tree is what evaluation recurses over.
    res agrega(tipo_nodo t, int pos, std::initializer_list<int> hijos, int indice = -1) {
        return agrega_lista(t, pos, std::vector<int>(hijos), indice);
    }
    // Children must be added before their parent, because their heights are read here. For 1+2+3
    // the nodes are 1, 2, the first sum, 3 and the second sum, with heights 1, 1, 2, 1 and 3. A
    // plain sum is thus as deep as it has operands: 100 pass, 101 are refused.
    res agrega_lista(tipo_nodo t, int pos, const std::vector<int>& hijos, int indice = -1) {
        int alto = 1;
        for (int h : hijos) alto = std::max(alto, altura_[static_cast<size_t>(h)] + 1);
        if (alto > limite_profundidad) return demasiado(pos);
        // primero is the size of a_.hijos before the insertion; taken after it, the node would
        // point past its own children.
        nodo n{t, pos, static_cast<int>(a_.hijos.size()), static_cast<int>(hijos.size()), indice};
        a_.hijos.insert(a_.hijos.end(), hijos.begin(), hijos.end());
        a_.nodos.push_back(n);
        altura_.push_back(alto);
        return static_cast<int>(a_.nodos.size()) - 1;
    }
    static fallo demasiado(int pos) {
        return fallo_expresion(QStringLiteral("La expresión está demasiado anidada"), pos);
    }

    // Parenthesis and unary operators recurse without growing the tree.
    struct guardia {
        explicit guardia(int& n) : n_(n) { ++n_; }
        ~guardia() { --n_; }
        int& n_;
    };

    // Reads a run of operators of one rank, with sub reading the next higher rank. Each result
    // becomes the left child of the next node, so 10-4-3 is (10-4)-3, which gives 3. Comparisons
    // chain too: a=b=c compares the outcome of a=b with c.
    template <class Sub>
    res binario(Sub sub, std::initializer_list<std::pair<tipo_ficha, tipo_nodo>> ops) {
        auto izq = (this->*sub)();
        if (!izq) return izq;
        int actual = izq.valor();
        while (true) {
            const auto it = std::find_if(ops.begin(), ops.end(), [&](const auto& p) { return p.first == f_.tipo; });
            if (it == ops.end()) return actual;
            const int pos = f_.pos;
            if (auto h = avanza(); !h) return h.error();
            auto der = (this->*sub)();
            if (!der) return der;
            auto n = agrega(it->second, pos, {actual, der.valor()});
            if (!n) return n;
            actual = n.valor();
        }
    }

    res o_logico() { return binario(&analizador::y_logico, {{tipo_ficha::o, tipo_nodo::o}}); }
    res y_logico() { return binario(&analizador::negacion, {{tipo_ficha::y, tipo_nodo::y}}); }

    // NOT ranks below the comparisons, so NOT a=b negates the whole comparison. NOT NOT a is
    // accepted, but right after a comparison or arithmetic operator a NOT reaches operando() and
    // fails.
    res negacion() {
        if (f_.tipo != tipo_ficha::no) return comparacion();
        guardia g(nivel_);
        // agrega() checks the height only after the operand has been read, when a long run of NOT
        // would already have used the stack; this limit stops it on the way down.
        if (nivel_ > limite_profundidad) return demasiado(f_.pos);
        const int pos = f_.pos;
        if (auto h = avanza(); !h) return h.error();
        auto r = negacion();
        if (!r) return r;
        return agrega(tipo_nodo::no, pos, {r.valor()});
    }

    res comparacion() {
        return binario(&analizador::suma, {{tipo_ficha::igual, tipo_nodo::igual},
                                          {tipo_ficha::distinto, tipo_nodo::distinto},
                                          {tipo_ficha::mayor, tipo_nodo::mayor},
                                          {tipo_ficha::menor, tipo_nodo::menor},
                                          {tipo_ficha::mayor_igual, tipo_nodo::mayor_igual},
                                          {tipo_ficha::menor_igual, tipo_nodo::menor_igual}});
    }
    res suma() {
        return binario(&analizador::producto, {{tipo_ficha::mas, tipo_nodo::suma}, {tipo_ficha::menos, tipo_nodo::resta}});
    }
    res producto() {
        return binario(&analizador::unario, {{tipo_ficha::por, tipo_nodo::producto}, {tipo_ficha::entre, tipo_nodo::division}});
    }

    // The minus binds tighter than * and /, so -2*3 is (-2)*3, and it may follow another operator,
    // as in 5*-2. There is no unary plus: +5 fails in operando().
    res unario() {
        if (f_.tipo != tipo_ficha::menos) return operando();
        guardia g(nivel_);
        if (nivel_ > limite_profundidad) return demasiado(f_.pos);
        const int pos = f_.pos;
        if (auto h = avanza(); !h) return h.error();
        auto r = unario();
        if (!r) return r;
        return agrega(tipo_nodo::negativo, pos, {r.valor()});
    }

    res literal(valor v, int pos) {
        a_.literales.push_back(std::move(v));
        auto n = agrega(tipo_nodo::literal, pos, {}, static_cast<int>(a_.literales.size()) - 1);
        if (!n) return n;
        if (auto h = avanza(); !h) return h.error();
        return n;
    }

    res operando() {
        const int pos = f_.pos;
        switch (f_.tipo) {
        case tipo_ficha::numero: return literal(valor(f_.numero), pos);
        case tipo_ficha::texto: return literal(valor(o_.mayusculas ? a_mayusculas(f_.texto) : f_.texto), pos);
        // A group adds no node of its own and returns the one inside, so (a+b) keeps the position
        // of the plus. Only nivel_ bounds directly nested brackets: 100 pass, 101 are refused.
        case tipo_ficha::abre: {
            guardia g(nivel_);
            if (nivel_ > limite_profundidad) return demasiado(pos);
            if (auto h = avanza(); !h) return h.error();
            auto r = o_logico();
            if (!r) return r;
            if (f_.tipo != tipo_ficha::cierra)
                return fallo_expresion(QStringLiteral("Falta un paréntesis de cierre"), f_.pos);
            if (auto h = avanza(); !h) return h.error();
            return r;
        }
        case tipo_ficha::nombre: {
            // The next word tells a call from a name, and reading it overwrites f_, hence the
            // copy. An aliased name is never a call: in ori.len(x) the bracket is left over and
            // refused further up.
            ficha nombre = f_;
            if (auto h = avanza(); !h) return h.error();
            if (f_.tipo == tipo_ficha::abre && nombre.alias.isEmpty()) return llamada(nombre);
            a_.nombres.push_back(nombre_ref{nombre.alias, nombre.texto, pos});
            return agrega(tipo_nodo::nombre, pos, {}, static_cast<int>(a_.nombres.size()) - 1);
        }
        case tipo_ficha::fin: return fallo_expresion(QStringLiteral("La expresión termina antes de tiempo"), pos);
        default: return fallo_expresion(QStringLiteral("Se esperaba un valor"), pos);
        }
    }

    // Entered with f_ on the opening bracket. The name is looked up before the arguments are read,
    // so an unknown function is reported ahead of faults inside its brackets; the argument count
    // is checked after the closing one.
    res llamada(const ficha& nombre) {
        guardia g(nivel_);
        if (nivel_ > limite_profundidad) return demasiado(nombre.pos);
        const bool es_iif = nombre.texto == QLatin1String("iif");
        const int indice = es_iif ? -1 : buscar_funcion(nombre.texto);
        if (!es_iif && indice < 0)
            return fallo_expresion(QStringLiteral("Función desconocida: %1").arg(nombre.texto.toUpper()), nombre.pos);
        if (auto h = avanza(); !h) return h.error();
        std::vector<int> args;
        if (f_.tipo != tipo_ficha::cierra) {
            while (true) {
                auto r = o_logico();
                if (!r) return r;
                args.push_back(r.valor());
                if (f_.tipo == tipo_ficha::coma) {
                    if (auto h = avanza(); !h) return h.error();
                    continue;
                }
                if (f_.tipo == tipo_ficha::cierra) break;
                return fallo_expresion(QStringLiteral("Falta un paréntesis de cierre"), f_.pos);
            }
        }
        if (auto h = avanza(); !h) return h.error();
        const int minimo = es_iif ? 3 : minimo_argumentos(funcion_de(indice));
        const int maximo = es_iif ? 3 : maximo_argumentos(funcion_de(indice));
        const int dados = static_cast<int>(args.size());
        if (dados < minimo || dados > maximo) {
            const QString cuantos = minimo == maximo ? QString::number(minimo)
                                                     : QStringLiteral("de %1 a %2").arg(minimo).arg(maximo);
            return fallo_expresion(QStringLiteral("La función %1 lleva %2 argumentos").arg(nombre.texto.toUpper(), cuantos),
                                   nombre.pos);
        }
        return agrega_lista(es_iif ? tipo_nodo::iif : tipo_nodo::llamada, nombre.pos, args, indice);
    }

    arbol a_;
    lexico lex_;
    opciones_analisis o_;
    ficha f_;
    // Height of each node, at the same index as in a_.nodos; needed only while parsing, so it
    // stays out of the tree.
    std::vector<int> altura_;
    int nivel_ = 0;
};

}  // namespace

// The tree is const from here on, so copies of an expresion share one that none of them can
// change. A failure returns the first fault met and no partial tree.
resultado<expresion> expresion::compilar(const QString& texto, const opciones_analisis& o) {
    analizador an(texto, o);
    auto r = an.todo();
    if (!r) return r.error();
    expresion x;
    x.a_ = std::make_shared<const arbol>(std::move(r.valor()));
    return x;
}

}  // namespace core::expr
