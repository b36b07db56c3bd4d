#pragma once
// What the look-ups and aggregates share: finding the table behind a name,
// walking its rows in a scope that reads each row, and what a fault becomes.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/estructura.h"
#include "core/expr/ambito.h"
#include "core/expr/fuentes.h"
#include "core/expr/funciones.h"

namespace core::expr {

// The error box's number for a stored text that does not fit its table;
// the numbers below it are those of faults that come as C++ exceptions.
inline constexpr int error_de_texto = 4;

struct tabla_buscada {
    QString alias;  // the data store's alias
    QString sql;    // "esquema"."tabla"
    std::vector<campo> campos;
};

enum class apertura {
    si_no_esta,  // opened with abrir when no alias of that name is open
    siempre,     // through abrir on every call, which selects it
    nunca,       // the alias must be open already
};

// The table behind a name: a source plugged under it (ORI) or a bare table
// name, never a path. Empty when it could not be opened: abrir has shown
// its boxes.
resultado<std::optional<tabla_buscada>> tabla_de(const llamada& l, const QString& nombre, apertura a);

// The field a text names when it is one plain field of the table ("codigo",
// "cuenta.codigo"), which SQL can search and sort; -1 for any other text.
int campo_simple(const expresion& x, const tabla_buscada& t, const QString& pedido);

// A compiled text; an empty condition is one every row meets.
resultado<expresion> texto_de(const llamada& l, size_t i);

// SQL that keeps the rows whose field equals the value as look-ups compare
// (texts as far as the shorter reaches), and what binds its values.
struct filtro_sql {
    QString donde;
    std::function<void(sentencia&)> liga;
};
resultado<filtro_sql> igual_a(const llamada& l, const campo& c, const valor& v);

// The rows of a table, one at a time, in a scope where their fields read
// as bare names and under both the alias asked for and the table's own.
class filas_de_tabla {
public:
    filas_de_tabla(const llamada& l, const tabla_buscada& t, const QString& pedido);

    // Whether the current row meets a condition (an invalid one: every row).
    resultado<bool> cumple(const expresion& condicion);
    // A text's value on the current row, texts compared as the caller does.
    resultado<valor> evaluar(const expresion& x);
    resultado<valor> evaluar_clave(const expresion& x);  // as far as the shorter text reaches

    // Each row of "SELECT columns FROM table [WHERE filtro] ORDER BY orden,
    // recno"; cada returns false to stop.
    hecho recorrer(const filtro_sql& filtro, const QString& orden, const std::function<resultado<bool>()>& cada);
    // Loads the row with that record number.
    hecho cargar(std::int64_t recno);

    fila_en_memoria& fila() { return fila_; }

private:
    const llamada& l_;
    const tabla_buscada& t_;
    fila_en_memoria fila_;
    ambito am_;
};

// The first row in order that meets cumple; with ordenar, every row that
// meets it is ranked by that text instead (lowest first, or highest with
// mayor; ties in record order). 0 when none.
resultado<std::int64_t> primera_fila(filas_de_tabla& f, const filtro_sql& filtro, const QString& orden,
                                     const std::function<resultado<bool>()>& cumple,
                                     const expresion* ordenar = nullptr, bool mayor = false);

// A look-up's fault goes to the error box; the look-up then answers with
// its default. Without a program behind there is no box: the fault stands.
resultado<valor> informa(const llamada& l, const fallo& f, const valor& defecto);

}  // namespace core::expr
