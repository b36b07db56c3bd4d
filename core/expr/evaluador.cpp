// Walks a bound tree. The tree's height is limited when it is parsed, so
// the recursion here is bounded.
#include <array>
#include <cmath>

#include "core/base/globales.h"
#include "core/expr/ambito.h"
#include "core/expr/funciones.h"
#include "core/expr/vinculo.h"

namespace core::expr {

namespace {

// Matches the eight slots of propios in llamar and the widest signature in the function table,
// "**|******". A function with more parameters needs both arrays enlarged, since arguments past
// the eighth are not evaluated.
constexpr int maximo_args = 8;

QString nombre_tipo(const valor& v) {
    switch (v.tipo()) {
    case tipo_valor::nulo: return QStringLiteral("sin valor");
    case tipo_valor::texto: return QStringLiteral("texto");
    case tipo_valor::numero: return QStringLiteral("número");
    case tipo_valor::fecha: return QStringLiteral("fecha");
    case tipo_valor::logico: return QStringLiteral("lógico");
    }
    return {};
}

const char* simbolo(tipo_nodo t) {
    switch (t) {
    case tipo_nodo::suma: return "+";
    case tipo_nodo::resta: return "-";
    case tipo_nodo::producto: return "*";
    case tipo_nodo::division: return "/";
    case tipo_nodo::igual: return "=";
    case tipo_nodo::distinto: return "!=";
    case tipo_nodo::mayor: return ">";
    case tipo_nodo::menor: return "<";
    case tipo_nodo::mayor_igual: return ">=";
    case tipo_nodo::menor_igual: return "<=";
    case tipo_nodo::y: return "AND";
    case tipo_nodo::o: return "OR";
    case tipo_nodo::no: return "NOT";
    case tipo_nodo::negativo: return "-";
    default: return "";
    }
}

fallo incompatibles(tipo_nodo t, const valor& a, const valor& b, int pos) {
    return fallo_expresion(QStringLiteral("Tipos incompatibles: %1 %2 %3")
                               .arg(nombre_tipo(a), QLatin1String(simbolo(t)), nombre_tipo(b)),
                           pos);
}

// Amounts carry cents: equal when they differ by less than rounding noise.
bool numeros_iguales(double a, double b) {
    // The tolerance is 1e-9 up to magnitude 1 and scales with the larger operand above it, 1e-6 at
    // 1,000. So 0.1 + 0.2 equals 0.3, although the stored values differ by about 5.6e-17.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace

// Both values must be of the same type, because only a's type is looked at; valores_iguales and
// binario check that first. Texts go by code unit, so "B" sorts before "a"; the text mode counts
// for equality only.
int orden_valores(const valor& a, const valor& b) {
    switch (a.tipo()) {
    case tipo_valor::texto: {
        const int c = QStringView(a.texto()).compare(QStringView(b.texto()));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case tipo_valor::numero:
        if (numeros_iguales(a.numero(), b.numero())) return 0;
        return a.numero() < b.numero() ? -1 : 1;
    case tipo_valor::fecha:
        if (a.fecha() == b.fecha()) return 0;
        return a.fecha() < b.fecha() ? -1 : 1;
    case tipo_valor::logico:
        if (a.logico() == b.logico()) return 0;
        return a.logico() ? 1 : -1;
    case tipo_valor::nulo: return 0;
    }
    return 0;
}

bool valores_iguales(const valor& a, const valor& b, modo_texto m) {
    // A null equals nothing, not even another null.
    if (a.tipo() != b.tipo() || a.es_nulo()) return false;
    return a.es_texto() ? textos_iguales(a.texto(), b.texto(), m) : orden_valores(a, b) == 0;
}

// One walk over one tree. It holds references only, so the scope, the tree and the binding must
// outlive it. Nodes refer to each other by index: with x.primero 4, the second child is the node
// whose number stands in hijos[5].
struct evaluacion {
    ambito& am;
    const arbol& a;
    const ambito::vinculo& v;

    const nodo& n(int i) const { return a.nodos[static_cast<size_t>(i)]; }
    int hijo(const nodo& x, int k) const { return a.hijos[static_cast<size_t>(x.primero + k)]; }

    resultado<valor> eval(int i) {
        const nodo& x = n(i);
        switch (x.tipo) {
        case tipo_nodo::literal: return a.literales[static_cast<size_t>(x.indice)];
        case tipo_nodo::nombre: {
            auto r = nombre(v.ranuras[static_cast<size_t>(x.indice)]);
            // A row that cannot be read fails as the expression, at the name.
            if (!r && !r.error().lugar.startsWith(QStringLiteral("posición "))) {
                fallo f = fallo_expresion(r.error().mensaje, x.pos);
                f.detalle = r.error().detalle;
                return f;
            }
            return r;
        }
        case tipo_nodo::llamada: return llamada(x);
        case tipo_nodo::iif: {
            auto c = logico(hijo(x, 0), x, "IIF");
            if (!c) return c.error();
            // Only the chosen branch is evaluated, so IIF(x = 0, 0, 10 / x) gives 0 for x = 0 and
            // the division is not reached.
            return eval(hijo(x, c.valor() ? 1 : 2));
        }
        case tipo_nodo::y:
        case tipo_nodo::o: {
            const bool es_y = x.tipo == tipo_nodo::y;
            auto izq = logico(hijo(x, 0), x, simbolo(x.tipo));
            if (!izq) return izq.error();
            // The left side decides alone when it is false for AND or true for OR: with AND es_y
            // is true, a false left differs from it and is returned without evaluating the right.
            // Otherwise the right side's value is the result.
            if (izq.valor() != es_y) return valor(izq.valor());
            auto der = logico(hijo(x, 1), x, simbolo(x.tipo));
            if (!der) return der.error();
            return valor(der.valor());
        }
        case tipo_nodo::no: {
            auto r = logico(hijo(x, 0), x, "NOT");
            if (!r) return r.error();
            return valor(!r.valor());
        }
        case tipo_nodo::negativo: {
            auto r = eval(hijo(x, 0));
            if (!r) return r;
            if (!r.valor().es_numero())
                return fallo_expresion(QStringLiteral("El signo menos va delante de un número, no de %1")
                                           .arg(nombre_tipo(r.valor())),
                                       x.pos);
            return valor(-r.valor().numero());
        }
        default: return binario(x);
        }
    }

    // Slots were resolved at binding; the value is fetched now. An unknown name fails only when
    // the walk reaches it, so one in an untaken IIF branch raises no error. A global that is
    // absent reads as an empty value.
    resultado<valor> nombre(const ambito::ranura& r) {
        switch (r.c) {
        case ambito::ranura::clase::campo: return r.f->leer(r.i);
        case ambito::ranura::clase::variable: return *r.var;
        case ambito::ranura::clase::constante: return r.constante;
        case ambito::ranura::clase::global: return am.g()->leer(r.nombre).value_or(valor());
        case ambito::ranura::clase::sin_valor: return valor();
        case ambito::ranura::clase::desconocido: return r.error;
        }
        return valor();
    }

    // Nothing is converted: a number, a text or a null is an error, reported at the owning
    // operator and not at the operand.
    resultado<bool> logico(int i, const nodo& dueno, const char* que) {
        auto r = eval(i);
        if (!r) return r.error();
        if (!r.valor().es_logico())
            return fallo_expresion(QStringLiteral("%1 espera un valor lógico, no %2")
                                       .arg(QLatin1String(que), nombre_tipo(r.valor())),
                                   dueno.pos);
        return r.valor().logico();
    }

    resultado<valor> llamada(const nodo& x) {
        std::array<valor, maximo_args> args;
        const int cuantos = std::min(x.cuenta, maximo_args);
        // Arguments are evaluated left to right and in full before the call, unlike the branches
        // of IIF; the first failure ends it.
        for (int k = 0; k < cuantos; ++k) {
            auto r = eval(hijo(x, k));
            if (!r) return r;
            args[static_cast<size_t>(k)] = std::move(r.valor());
        }
        return llamar(funcion_de(x.indice), am, std::span<const valor>(args.data(), static_cast<size_t>(cuantos)), x.pos);
    }

    // Both sides are evaluated before the operator is looked at, the left one first. A pair of
    // types that no case accepts leaves the switch and ends in incompatibles.
    resultado<valor> binario(const nodo& x) {
        auto ri = eval(hijo(x, 0));
        if (!ri) return ri;
        auto rd = eval(hijo(x, 1));
        if (!rd) return rd;
        const valor& i = ri.valor();
        const valor& d = rd.valor();
        const bool numeros = i.es_numero() && d.es_numero();
        switch (x.tipo) {
        case tipo_nodo::suma:
            if (numeros) return valor(i.numero() + d.numero());
            if (i.es_texto() && d.es_texto()) {
                if (i.texto().size() + d.texto().size() > limite_texto)
                    return fallo_expresion(QStringLiteral("El texto resultante es demasiado largo"), x.pos);
                return valor(i.texto() + d.texto());
            }
            if (i.es_fecha() && d.es_numero()) return valor(mas_dias(i.fecha(), d.numero()));
            if (i.es_numero() && d.es_fecha()) return valor(mas_dias(d.fecha(), i.numero()));
            break;
        case tipo_nodo::resta:
            if (numeros) return valor(i.numero() - d.numero());
            if (i.es_fecha() && d.es_numero()) return valor(mas_dias(i.fecha(), -d.numero()));
            // The result is positive when the left date is later: 10 March minus 1 March is 9. An
            // empty date on either side gives no count of days and is reported as incompatible
            // types.
            if (i.es_fecha() && d.es_fecha() && i.fecha().isValid() && d.fecha().isValid())
                return valor(static_cast<double>(d.fecha().daysTo(i.fecha())));
            break;
        case tipo_nodo::producto:
            if (numeros) return valor(i.numero() * d.numero());
            break;
        case tipo_nodo::division:
            if (numeros) {
                if (d.numero() == 0.0) return fallo_expresion(QStringLiteral("División por cero"), x.pos);
                return valor(i.numero() / d.numero());
            }
            break;
        default: {
            // Comparing with a null is an error, not false, even null with null. Past this test
            // the types are equal, as orden_valores needs.
            if (i.tipo() != d.tipo() || i.es_nulo()) break;
            if (x.tipo == tipo_nodo::igual || x.tipo == tipo_nodo::distinto) {
                return valor(valores_iguales(i, d, am.modo) == (x.tipo == tipo_nodo::igual));
            }
            const int c = orden_valores(i, d);
            switch (x.tipo) {
            case tipo_nodo::mayor: return valor(c > 0);
            case tipo_nodo::menor: return valor(c < 0);
            case tipo_nodo::mayor_igual: return valor(c >= 0);
            case tipo_nodo::menor_igual: return valor(c <= 0);
            default: break;
            }
        }
        }
        return incompatibles(x.tipo, i, d, x.pos);
    }

    static QDate mas_dias(QDate f, double dias) {
        // The empty date stays empty; days beyond any calendar give no date.
        if (!f.isValid() || !std::isfinite(dias) || std::fabs(dias) > 3.0e6) return QDate();
        // Halves round away from zero: 1.5 days count as 2 and -1.5 as -2. The range check comes
        // first because llround has no defined result for a number that does not fit.
        return f.addDays(static_cast<qint64>(std::llround(dias)));
    }
};

resultado<valor> ambito::evaluar(const expresion& x) {
    if (!x.valida()) return fallo_expresion(QStringLiteral("La expresión está vacía"), 1);
    // The height limit bounds one tree; this one bounds evaluations started from inside another,
    // as f_dato does through a child scope.
    if (anidamiento_ > limite_anidamiento)
        return fallo_expresion(QStringLiteral("Demasiadas búsquedas anidadas"), 1);
    const vinculo& v = vincular(x);
    // Sources are told before the walk begins, so an alias reads its row from the store on first
    // use and the other names of this evaluation share that reading.
    for (fuente_filas* f : v.fuentes) f->nueva_lectura();
    evaluacion ev{*this, x.a(), v};
    return ev.eval(x.a().raiz);
}

}  // namespace core::expr
