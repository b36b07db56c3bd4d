#pragma once
// What the report models that read the entry lines themselves share: sums
// in cents by code without copying a line's code, the chart's names, and
// the result tables of the program folder they write.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/resultado.h"
#include "core/datos/sqlite.h"

namespace core {
struct entorno;
}

namespace reports {

// Amounts are summed in cents: doubles drift over a million lines.
using centimos = std::int64_t;

struct hash_texto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// By code as UTF-8, trailing blanks off.
template <class T>
using por_codigo = std::unordered_map<std::string, T, hash_texto, std::equal_to<>>;

inline std::string_view sin_blancos(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// False when the sum leaves 64 bits: a wrapped total would be a wrong figure.
inline bool suma_a(centimos& total, centimos c) { return !__builtin_add_overflow(total, c, &total); }

core::fallo desborde(const QString& codigo);

// The chart's name of every code, the first row of a repeated code winning.
core::resultado<QHash<QString, QString>> nombres_cuentas(core::entorno& e);

// "<prefijo>01 <tipo>, ..." up to the count: the level columns of a table.
QStringList columnas_nivel(const char* prefijo, const char* tipo, int cuantas);

// A result table of the program folder made afresh with these column
// definitions (after its record number), closed first if it was open.
core::hecho crea_resultado(core::entorno& e, const QString& tabla, const QStringList& columnas);
// The insert of filas rows into those columns (definitions or bare names),
// ?1 onwards, row after row.
core::resultado<core::sentencia> inserta_en(core::entorno& e, const QString& tabla, const QStringList& columnas, int filas = 1);

}  // namespace reports
