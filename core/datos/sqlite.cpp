/*
 * Wraps the SQLite C interface: conexion owns the handle, sentencia a compiled statement, and
 * transaccion a transaction or a savepoint. Failures travel as values built by fallo_sql, which
 * maps SQLite's code to a class and a message for the user. Statements from prepara are finalized
 * on release, while those from prepara_guardada go back to a cache in the connection. Both
 * sentencia and transaccion call back into their conexion, so it has to outlive them.
 */
#include "core/datos/sqlite.h"

#include <sqlite3.h>

#include <atomic>

#include "core/base/fecha.h"

namespace core {

namespace {

QString mensaje_sql(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sin conexión");
}

clase_fallo clase_de(int codigo) {
    // The low byte is the primary code and extended codes add detail above it: 2067, a uniqueness
    // failure, is 8 * 256 + 19, and the mask gives 19, SQLITE_CONSTRAINT.
    switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return clase_fallo::bloqueo;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL: return clase_fallo::archivo;
    default: return clase_fallo::datos;
    }
}

QString texto_usuario(int codigo) {
    switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("La tabla está siendo usada por otra estación.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return QStringLiteral("El archivo de datos está dañado.");
    case SQLITE_CANTOPEN: return QStringLiteral("No se pudo abrir el archivo de datos.");
    case SQLITE_READONLY: return QStringLiteral("La carpeta de datos es de solo lectura.");
    case SQLITE_FULL: return QStringLiteral("No queda espacio en el disco.");
    case SQLITE_CONSTRAINT: return QStringLiteral("El registro ya existe.");
    default: return QStringLiteral("Error al grabar o leer los datos.");
    }
}

}  // namespace

sentencia::sentencia(sentencia&& o) noexcept
    : st_(o.st_), c_(o.c_), guardada_(std::move(o.guardada_)), fallo_(std::move(o.fallo_)) {
    // The source must give up the pointer, or its destructor would release the same statement a
    // second time.
    o.st_ = nullptr;
}

sentencia& sentencia::operator=(sentencia&& o) noexcept {
    if (this != &o) {
        suelta();
        st_ = o.st_;
        c_ = o.c_;
        guardada_ = std::move(o.guardada_);
        fallo_ = std::move(o.fallo_);
        o.st_ = nullptr;
    }
    return *this;
}

sentencia::~sentencia() { suelta(); }

void sentencia::suelta() {
    if (!st_) return;
    // A text in guardada_ marks a statement that belongs to the cache and is the key it is filed
    // under.
    if (c_ && !guardada_.isEmpty()) c_->devuelve(guardada_, st_);
    else sqlite3_finalize(st_);
    st_ = nullptr;
}

sentencia& sentencia::liga(int i, const QString& t) {
    const QByteArray b = t.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because b is gone before the
    // statement runs.
    sqlite3_bind_text(st_, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    return *this;
}

sentencia& sentencia::liga_utf8(int i, std::string_view t) {
    sqlite3_bind_text(st_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    return *this;
}

sentencia& sentencia::liga(int i, double n) {
    sqlite3_bind_double(st_, i, n);
    return *this;
}

sentencia& sentencia::liga(int i, std::int64_t n) {
    sqlite3_bind_int64(st_, i, n);
    return *this;
}

sentencia& sentencia::liga_nulo(int i) {
    sqlite3_bind_null(st_, i);
    return *this;
}

sentencia& sentencia::liga_valor(int i, const valor& v) {
    switch (v.tipo()) {
    case tipo_valor::nulo: return liga_nulo(i);
    case tipo_valor::texto: return liga(i, v.texto());
    case tipo_valor::numero: return liga(i, v.numero());
    case tipo_valor::fecha: return liga(i, fecha_iso(v.fecha()));
    case tipo_valor::logico: return liga(i, v.logico());
    }
    return *this;
}

// False means either the end of the rows or a failure, so a loop over it has to be followed by a
// look at falla(), as estructura does. The first failure is the one kept, until reinicia clears
// it.
bool sentencia::paso() {
    if (!st_) return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE && !fallo_ && c_)
        fallo_ = std::make_unique<fallo>(c_->fallo_sql(QString::fromUtf8(sqlite3_sql(st_)), rc));
    return false;
}

hecho sentencia::ejecuta() {
    while (paso()) {
    }
    if (fallo_) return *fallo_;
    return {};
}

void sentencia::reinicia() {
    if (!st_) return;
    sqlite3_reset(st_);
    // A reset leaves the bound values in place; without this, a parameter not bound again would
    // keep its value from the previous run.
    sqlite3_clear_bindings(st_);
    fallo_.reset();
}

int sentencia::columnas() const { return st_ ? sqlite3_column_count(st_) : 0; }

QString sentencia::nombre_columna(int i) const {
    return QString::fromUtf8(sqlite3_column_name(st_, i));
}

bool sentencia::es_nulo(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }

QString sentencia::texto(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    if (!p) return {};
    // The size is asked for after the text: sqlite3_column_text may convert the value, and the
    // count must be that of the converted form.
    return QString::fromUtf8(p, sqlite3_column_bytes(st_, i));
}

// The view points into SQLite's own buffer and holds only until the statement steps, resets or is
// released; copy what must last longer.
std::string_view sentencia::utf8(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i))};
}

double sentencia::numero(int i) const { return sqlite3_column_double(st_, i); }

std::int64_t sentencia::entero(int i) const { return sqlite3_column_int64(st_, i); }

valor sentencia::columna(int i) const {
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER:
    // Integers pass through a double here, exact up to 2^53; entero() reads all 64 bits.
    case SQLITE_FLOAT: return valor(numero(i));
    case SQLITE_NULL: return valor();
    default: return valor(texto(i));
    }
}

fila fila_actual(const sentencia& s) {
    fila f;
    // Keys are lower-case, so when two columns of a join share a name the later one replaces the
    // earlier.
    for (int i = 0; i < s.columnas(); ++i) f[s.nombre_columna(i).toLower()] = s.columna(i);
    return f;
}

conexion::~conexion() { cierra(); }

hecho conexion::abre(const QString& ruta) {
    cierra();
    const QByteArray r = ruta.toUtf8();
    const int rc = sqlite3_open_v2(r.constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        // Built before cierra(), because the message is read from the handle, which SQLite
        // normally provides even when opening fails.
        fallo f = fallo_sql(ruta, rc);
        cierra();
        return f;
    }
    sqlite3_extended_result_codes(db_, 1);
    espera_ocupado(2000);
    // Stations share these files over a network folder: no WAL.
    // Work tables are rebuilt often: a larger page cache and in-memory
    // sorting keep their loads short.
    (void)ejecuta(QStringLiteral("PRAGMA cache_size=-65536; PRAGMA temp_store=MEMORY"));
    if (auto h = ejecuta(QStringLiteral("PRAGMA journal_mode=DELETE")); !h) {
        cierra();
        return h;
    }
    return {};
}

void conexion::cierra() {
    // Statements go before the handle: sqlite3_close_v2 would otherwise keep the connection alive
    // until the last of them was finalized.
    for (auto& [sql, lista] : guardadas_)
        for (sqlite3_stmt* st : lista) sqlite3_finalize(st);
    guardadas_.clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

resultado<sentencia> conexion::prepara(const QString& sql) {
    if (!db_) return hacer_fallo(clase_fallo::interno, QStringLiteral("Sin conexión a los datos."));
    sqlite3_stmt* st = nullptr;
    const QByteArray b = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, b.constData(), static_cast<int>(b.size()), &st, nullptr);
    if (rc != SQLITE_OK) return fallo_sql(sql, rc);
    return sentencia(st, this);
}

// A statement leaves the cache while it is in use, so a nested call with the same SQL gets another
// one and does not disturb the rows still being read. suelta() brings it back through devuelve().
resultado<sentencia> conexion::prepara_guardada(const QString& sql) {
    auto it = guardadas_.find(sql);
    if (it != guardadas_.end() && !it->second.empty()) {
        sqlite3_stmt* st = it->second.back();
        it->second.pop_back();
        return sentencia(st, this, sql);
    }
    auto r = prepara(sql);
    if (!r) return r;
    sqlite3_stmt* st = r.valor().st_;
    // Ownership passes to a new sentencia that carries the cache key; left in r, the statement
    // would be finalized on return.
    r.valor().st_ = nullptr;
    return sentencia(st, this, sql);
}

void conexion::devuelve(const QString& sql, sqlite3_stmt* st) {
    // A statement abandoned halfway through its rows still holds its read lock, so it is reset
    // before it rests in the cache.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    auto& lista = guardadas_[sql];
    // A few of each text are enough; nested look-ups may hold more at once.
    if (!db_ || lista.size() >= 4) {
        sqlite3_finalize(st);
        return;
    }
    lista.push_back(st);
}

hecho conexion::ejecuta(const QString& sql) {
    if (!db_) return hacer_fallo(clase_fallo::interno, QStringLiteral("Sin conexión a los datos."));
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        fallo f = fallo_sql(sql, rc);
        if (err) f.detalle = QString::fromUtf8(err);
        sqlite3_free(err);
        return f;
    }
    return {};
}

// Unlike ejecuta, which runs each statement in the text, this compiles the tail before running
// anything, so a second statement makes the call fail with the first one not yet run.
hecho conexion::ejecuta_una(const QString& sql) {
    if (!db_) return hacer_fallo(clase_fallo::interno, QStringLiteral("Sin conexión a los datos."));
    const QByteArray b = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* cola = nullptr;
    const int rc = sqlite3_prepare_v2(db_, b.constData(), static_cast<int>(b.size()), &st, &cola);
    if (rc != SQLITE_OK) return fallo_sql(sql, rc);
    sentencia s(st, this);
    // Only blanks, comments or a last ';' may follow it.
    sqlite3_stmt* otra = nullptr;
    if (cola && *cola) {
        const int rc2 = sqlite3_prepare_v2(db_, cola, -1, &otra, nullptr);
        if (rc2 != SQLITE_OK || otra) {
            sqlite3_finalize(otra);
            return hacer_fallo(clase_fallo::interno, QStringLiteral("Se esperaba una sola sentencia."), sql);
        }
    }
    if (!s.valida()) return {};
    return s.ejecuta();
}

resultado<valor> conexion::escalar(const QString& sql) {
    auto st = prepara(sql);
    if (!st) return st.error();
    sentencia& s = st.valor();
    if (!s.paso()) {
        if (s.falla()) return *s.falla();
        // No row gives a null valor, the same result as a row whose first column is NULL.
        return valor();
    }
    return s.columna(0);
}

std::int64_t conexion::ultimo_id() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int conexion::cambios() const { return db_ ? sqlite3_changes(db_) : 0; }

// SQLite switches autocommit back on when it rolls back by itself after a serious error, so asking
// it stays right where a flag kept here would not.
bool conexion::en_transaccion() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

void conexion::espera_ocupado(int milisegundos) {
    if (db_) sqlite3_busy_timeout(db_, milisegundos);
}

fallo conexion::fallo_sql(const QString& lugar, int codigo) const {
    // A negative code asks for the connection's last error instead.
    if (codigo < 0 && db_) codigo = sqlite3_extended_errcode(db_);
    fallo f;
    f.clase = clase_de(codigo);
    f.mensaje = texto_usuario(codigo);
    f.lugar = lugar;
    f.detalle = mensaje_sql(db_);
    return f;
}

// An outermost transaction takes the write lock at once with BEGIN IMMEDIATE, so a busy database
// shows here and not halfway through the work. Inside an open one it sets a savepoint, whose name
// comes from a counter (tarvo_1, tarvo_2) so that nested ones do not clash.
transaccion::transaccion(conexion& c) : c_(c) {
    static std::atomic<int> contador{0};
    if (c_.en_transaccion()) {
        punto_ = QStringLiteral("tarvo_%1").arg(++contador);
        inicio_ = c_.ejecuta(QStringLiteral("SAVEPOINT ") + punto_);
    } else {
        inicio_ = c_.ejecuta(QStringLiteral("BEGIN IMMEDIATE"));
    }
    activa_ = inicio_.ok();
}

transaccion::~transaccion() {
    if (!activa_) return;
    // ROLLBACK TO undoes the work but leaves the savepoint standing, so RELEASE has to follow; the
    // outer transaction stays open.
    if (punto_.isEmpty()) {
        (void)c_.ejecuta(QStringLiteral("ROLLBACK"));
    } else {
        (void)c_.ejecuta(QStringLiteral("ROLLBACK TO ") + punto_);
        (void)c_.ejecuta(QStringLiteral("RELEASE ") + punto_);
    }
}

hecho transaccion::confirma() {
    if (!activa_) return inicio_.ok() ? hecho(hacer_fallo(clase_fallo::interno, QStringLiteral("Transacción ya cerrada."))) : inicio_;
    hecho h = punto_.isEmpty() ? c_.ejecuta(QStringLiteral("COMMIT"))
                               : c_.ejecuta(QStringLiteral("RELEASE ") + punto_);
    // After a failed COMMIT, on a busy database for instance, activa_ stays true: the caller may
    // call confirma() again, and otherwise the destructor rolls back.
    if (h) activa_ = false;
    return h;
}

QString ident(const QString& nombre) {
    QString n = nombre;
    // Doubles inner quotes, as SQL requires in a quoted name: a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

}  // namespace core
