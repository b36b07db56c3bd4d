#pragma once
// The closed list of functions a stored text may call. Nothing here writes,
// opens files, runs commands or builds SQL from a text.
#include <QString>
#include <span>

#include "core/base/resultado.h"
#include "core/base/valor.h"

namespace core::expr {

class ambito;

// What a function receives: its evaluated arguments, already checked
// against the kinds it declares.
struct llamada {
    ambito& am;
    std::span<const valor> args;
    int pos;
    const char* nombre;

    fallo error(const QString& mensaje) const;
    bool hay(size_t i) const { return i < args.size() && !args[i].es_nulo(); }
};

using cuerpo_funcion = resultado<valor> (*)(const llamada&);

struct funcion {
    const char* nombre;  // lower case, as looked up
    // One letter per argument: T text, N number, D date (a text is read as
    // a date), L logical, * any; those after "|" may be left out.
    const char* firma;
    cuerpo_funcion cuerpo;
    bool en_sql;  // also a function of SQL queries (a program routine)
};

// -1 when the language has no such function.
int buscar_funcion(const QString& nombre);
const funcion& funcion_de(int indice);
std::span<const funcion> funciones();
int minimo_argumentos(const funcion& f);
int maximo_argumentos(const funcion& f);

// Checks the arguments against the signature and runs the function.
resultado<valor> llamar(const funcion& f, ambito& am, std::span<const valor> args, int pos);

// Longest text a function or "+" may build: a stored text cannot eat memory.
inline constexpr int limite_texto = 1 << 22;

}  // namespace core::expr
