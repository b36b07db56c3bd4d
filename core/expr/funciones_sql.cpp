/*
 * Lets SQL queries run the expression language's own functions. Registration binds each listed
 * function marked en_sql to one shared callback, which turns SQLite's arguments into valor, runs
 * the function through expr::llamar and hands the result or the fault back to SQLite. Each binding
 * carries a heap registro with a bare pointer to the entorno, so that entorno must outlive the
 * registrations.
 */
#include "core/expr/funciones_sql.h"

#include <sqlite3.h>

#include <vector>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/funciones.h"
#include "core/varios/busqueda.h"

namespace core {

namespace {

struct registro {
    entorno* e;
    const expr::funcion* f;
};

// Integers become doubles too, so they are exact only up to 2^53. A blob falls into the default
// branch and is read as UTF-8 text.
valor desde_sql(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return valor(sqlite3_value_double(v));
    case SQLITE_NULL: return valor();
    default: {
        // The text is fetched before its length: the call may convert the value to UTF-8, and the
        // byte count must be that of the converted form.
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return valor(QString::fromUtf8(t, sqlite3_value_bytes(v)));
    }
    }
}

void a_sql(sqlite3_context* ctx, const valor& v) {
    switch (v.tipo()) {
    case tipo_valor::nulo: sqlite3_result_null(ctx); return;
    case tipo_valor::numero: sqlite3_result_double(ctx, v.numero()); return;
    case tipo_valor::logico: sqlite3_result_int(ctx, v.logico() ? 1 : 0); return;
    case tipo_valor::fecha: {
        const QByteArray b = fecha_iso(v.fecha()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, since b dies at the end of this
        // block.
        sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case tipo_valor::texto: {
        const QByteArray b = v.texto().toUtf8();
        sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void llamar_desde_sql(sqlite3_context* ctx, int n, sqlite3_value** argv) {
    const auto* r = static_cast<const registro*>(sqlite3_user_data(ctx));
    // No exception may cross SQLite's C frames.
    try {
        std::vector<valor> args;
        args.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) args.push_back(desde_sql(argv[i]));
        // Each call gets its own ambito, so nothing kept in it passes from one row to the next.
        expr::ambito am(*r->e);
        auto v = expr::llamar(*r->f, am, args, 1);
        if (!v) {
            const QByteArray m = v.error().mensaje.toUtf8();
            sqlite3_result_error(ctx, m.constData(), static_cast<int>(m.size()));
            return;
        }
        a_sql(ctx, v.valor());
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (...) {
        sqlite3_result_error(ctx, "error interno", -1);
    }
}

void libera(void* p) { delete static_cast<registro*>(p); }

// The word search of the lists' description filters, over one row.
void compara_sql(sqlite3_context* ctx, int n, sqlite3_value** argv) {
    if (n != 2) return sqlite3_result_int(ctx, 0);
    try {
        auto texto = [](sqlite3_value* v) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        };
        sqlite3_result_int(ctx, f_compara(texto(argv[0]), texto(argv[1])) ? 1 : 0);
    } catch (...) {
        sqlite3_result_error_nomem(ctx);
    }
}

}  // namespace

hecho registrar_funciones_sql(entorno& e) {
    sqlite3* db = e.datos.db().crudo();
    if (!db) return hacer_fallo(clase_fallo::interno, QStringLiteral("La base de datos no está abierta"));
    // DETERMINISTIC promises equal results for equal arguments, so SQLite may reuse one; the
    // functions registered in the loop below make no such promise.
    if (sqlite3_create_function_v2(db, "tarvo_compara", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, compara_sql,
                                   nullptr, nullptr, nullptr) != SQLITE_OK)
        return hacer_fallo(clase_fallo::datos, QStringLiteral("No se pudo registrar la función tarvo_compara"), QString(),
                           QString::fromUtf8(sqlite3_errmsg(db)));
    for (const expr::funcion& f : expr::funciones()) {
        if (!f.en_sql) continue;
        auto* r = new registro{&e, &f};
        // With -1 SQLite accepts any number of arguments and leaves the count to llamar.
        // Registering the same name again replaces the binding, and SQLite then frees the old
        // registro through libera.
        const int rc = sqlite3_create_function_v2(db, f.nombre, -1, SQLITE_UTF8, r, llamar_desde_sql, nullptr,
                                                  nullptr, libera);
        // On failure SQLite has already called libera.
        if (rc != SQLITE_OK)
            return hacer_fallo(clase_fallo::datos, QStringLiteral("No se pudo registrar la función %1").arg(QLatin1String(f.nombre)),
                               QString(), QString::fromUtf8(sqlite3_errmsg(db)));
    }
    return {};
}

}  // namespace core
