/*
 * Gives access by name to the globals, which are otherwise plain members. TARVO_GLOBALES is
 * expanded into a table that maps each member's name to a reader and a writer, and both go through
 * valor. Names outside that table live in extras_, so leer and escribir look in the table first
 * and there second.
 */
#include "core/base/globales.h"

#include <array>
#include <unordered_map>

namespace core {

namespace {

using lector = valor (*)(const globales&);
using escritor = void (*)(globales&, const valor&);

struct acceso {
    lector leer;
    escritor escribir;
};

valor de(const QString& t) { return valor(t); }
valor de(double n) { return valor(n); }
valor de(bool l) { return valor(l); }
valor de(QDate f) { return valor(f); }

// These overloads fit a value to the member's type instead of rejecting it: 5 written to a text
// member becomes "5", and " 12 " written to a number becomes 12.
void a(QString& m, const valor& v) { m = v.es_numero() ? QString::number(v.numero()) : v.texto(); }
void a(double& m, const valor& v) { m = v.es_texto() ? v.texto().trimmed().toDouble() : v.numero(); }
void a(bool& m, const valor& v) { m = v.es_numero() ? v.numero() != 0 : v.logico(); }
void a(QDate& m, const valor& v) { m = v.fecha(); }

// Lookups use lower-case names, so a member declared with capitals would not be found here.
const std::unordered_map<QString, acceso>& tabla() {
    static const std::unordered_map<QString, acceso> t = {
#define TARVO_ACCESO(tipo, nombre, inicial)                                        \
    {QStringLiteral(#nombre),                                                      \
     {[](const globales& g) { return de(g.nombre); },                               \
      [](globales& g, const valor& v) { a(g.nombre, v); }}},
        TARVO_GLOBALES(TARVO_ACCESO)
#undef TARVO_ACCESO
    };
    return t;
}

}  // namespace

std::optional<valor> globales::leer(const QString& nombre) const {
    const QString n = nombre.trimmed().toLower();
    const auto& t = tabla();
    if (auto it = t.find(n); it != t.end()) return it->second.leer(*this);
    if (auto it = extras_.find(n); it != extras_.end()) return it->second;
    return std::nullopt;
}

void globales::escribir(const QString& nombre, const valor& v) {
    const QString n = nombre.trimmed().toLower();
    const auto& t = tabla();
    if (auto it = t.find(n); it != t.end()) {
        it->second.escribir(*this, v);
        return;
    }
    extras_[n] = v;
}

// Only an extra can be forgotten; a declared member keeps its value.
void globales::olvidar(const QString& nombre) { extras_.erase(nombre.trimmed().toLower()); }

const QString& globales::vsemana(int dia) {
    static const std::array<QString, 7> d = {"Domingo", "Lunes",   "Martes", "Miercoles",
                                             "Jueves",  "Viernes", "Sabado"};
    // Day 1 is Sunday. Numbers outside the range take the nearest end, so 0 gives Domingo and 9
    // gives Sabado.
    return d[static_cast<size_t>(std::clamp(dia, 1, 7) - 1)];
}

const QString& globales::vmeses(int mes) {
    static const std::array<QString, 12> m = {"Enero",      "Febrero", "Marzo",     "Abril",
                                              "Mayo",       "Junio",   "Julio",     "Agosto",
                                              "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return m[static_cast<size_t>(std::clamp(mes, 1, 12) - 1)];
}

}  // namespace core
