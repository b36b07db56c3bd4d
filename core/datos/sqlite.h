#pragma once
// A thin RAII layer over SQLite's C API: one connection, prepared statements
// with bound values, and a transaction guard that rolls back unless committed.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <memory>

#include "core/base/resultado.h"
#include "core/base/valor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace core {

class conexion;

class sentencia {
public:
    sentencia() = default;
    sentencia(sentencia&& o) noexcept;
    sentencia& operator=(sentencia&& o) noexcept;
    sentencia(const sentencia&) = delete;
    sentencia& operator=(const sentencia&) = delete;
    ~sentencia();

    bool valida() const { return st_ != nullptr; }

    // Binding, 1-based as SQLite counts.
    sentencia& liga(int i, const QString& t);
    sentencia& liga(int i, const char* t) { return liga(i, QString::fromUtf8(t)); }
    sentencia& liga(int i, double n);
    sentencia& liga(int i, std::int64_t n);
    sentencia& liga(int i, int n) { return liga(i, static_cast<std::int64_t>(n)); }
    sentencia& liga(int i, bool l) { return liga(i, static_cast<std::int64_t>(l ? 1 : 0)); }
    // Text already in UTF-8, such as a column read with utf8(): no QString on the way.
    sentencia& liga_utf8(int i, std::string_view t);
    sentencia& liga_nulo(int i);
    sentencia& liga_valor(int i, const valor& v);  // dates as ISO text, logicals as 0/1

    // One step: true while a row is there. A fault ends the walk and is kept.
    bool paso();
    // Runs to the end; the fault, if any.
    hecho ejecuta();
    void reinicia();  // ready to run again with new values
    const fallo* falla() const { return fallo_ ? fallo_.get() : nullptr; }

    int columnas() const;
    QString nombre_columna(int i) const;
    bool es_nulo(int i) const;
    QString texto(int i) const;
    // The text as stored, UTF-8, valid until the next step: for passes over
    // many rows that key on a column without making a QString each time.
    std::string_view utf8(int i) const;
    double numero(int i) const;
    std::int64_t entero(int i) const;
    bool logico(int i) const { return entero(i) != 0; }
    valor columna(int i) const;  // number or text as stored, null as null

    sqlite3_stmt* crudo() const { return st_; }

private:
    friend class conexion;
    void suelta();
    sentencia(sqlite3_stmt* st, conexion* c, QString guardada = {}) : st_(st), c_(c), guardada_(std::move(guardada)) {}
    sqlite3_stmt* st_ = nullptr;
    conexion* c_ = nullptr;
    QString guardada_;  // the text it is kept under for reuse; empty: finalised when done
    std::unique_ptr<fallo> fallo_;
};

class conexion {
public:
    conexion() = default;
    conexion(const conexion&) = delete;
    conexion& operator=(const conexion&) = delete;
    ~conexion();

    // Opens (creating) the database file; rollback journal, foreign keys off.
    hecho abre(const QString& ruta);
    void cierra();
    bool abierta() const { return db_ != nullptr; }

    resultado<sentencia> prepara(const QString& sql);
    // The same, but the compiled statement is kept when the sentencia ends
    // and handed out again for the same text: for statements run per call
    // in loops and look-ups, where compiling costs more than running.
    resultado<sentencia> prepara_guardada(const QString& sql);
    // Runs a statement without results (or several, separated by ';' and free of values).
    hecho ejecuta(const QString& sql);
    // Runs exactly one statement: a text that holds more is refused unrun.
    hecho ejecuta_una(const QString& sql);
    // The first column of the first row, or a null value.
    resultado<valor> escalar(const QString& sql);

    std::int64_t ultimo_id() const;
    int cambios() const;
    bool en_transaccion() const;
    void espera_ocupado(int milisegundos);  // 0: fail at once when another holds a lock

    fallo fallo_sql(const QString& lugar, int codigo = -1) const;
    sqlite3* crudo() const { return db_; }

private:
    friend class sentencia;
    void devuelve(const QString& sql, sqlite3_stmt* st);

    sqlite3* db_ = nullptr;
    std::unordered_map<QString, std::vector<sqlite3_stmt*>> guardadas_;
};

// Every write of more than one statement runs inside one of these.
// Nested guards become savepoints of the outer transaction.
class transaccion {
public:
    explicit transaccion(conexion& c);
    transaccion(const transaccion&) = delete;
    transaccion& operator=(const transaccion&) = delete;
    ~transaccion();

    const fallo* falla() const { return inicio_.ok() ? nullptr : &inicio_.error(); }
    bool valida() const { return inicio_.ok(); }
    hecho confirma();

private:
    conexion& c_;
    hecho inicio_;
    QString punto_;  // savepoint name when nested
    bool activa_ = false;
};

// One row by lower-case column name, as stored.
using fila = std::map<QString, valor>;
fila fila_actual(const sentencia& s);

// "name" quoted as an SQL identifier.
QString ident(const QString& nombre);

}  // namespace core
