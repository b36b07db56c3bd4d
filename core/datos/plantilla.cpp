/*
 * Reads a table template into its parts and builds the table from them. leer_plantilla compiles
 * one statement at a time in an in-memory database, where autoriza judges what it touches; regular
 * expressions then separate the table name from the rest, so that construir can put another schema
 * and name in its place. Only CREATE TABLE is run in the scratch database. Indexes and rows are
 * just compiled there, so a row that breaks a constraint shows up when it is inserted for real,
 * inside a transaction that undoes the whole build.
 */
#include "core/datos/plantilla.h"

#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "core/datos/sqlite.h"

namespace core {

namespace {

// 16,777,216 bytes, tested before the file is read; it also keeps the lengths cast to int further
// down within range.
constexpr qint64 tamano_maximo = 16 * 1024 * 1024;

fallo falla_plantilla(const QString& ruta, const QString& que, int linea = 0) {
    const QString m = linea > 0 ? QStringLiteral("La plantilla de la tabla está dañada: %1, línea %2").arg(ruta).arg(linea)
                                : QStringLiteral("La plantilla de la tabla está dañada: %1").arg(ruta);
    return hacer_fallo(clase_fallo::plantilla, m, ruta, que);
}

// What one statement of a template does, as SQLite reports it while
// compiling: only the file's own table may be created, indexed or filled.
struct revision {
    QByteArray tabla;  // lower case
    int accion = 0;    // the one action allowed on it
    // Tells a statement refused by autoriza from one that simply does not compile, as both make
    // the prepare call fail.
    bool ajeno = false;
};

bool es_tabla(const char* nombre, const QByteArray& tabla) {
    return nombre && QByteArray(nombre).toLower() == tabla;
}

// SQLite calls this while it compiles, once for each operation the statement would need; p is the
// revision that leer_plantilla resets before each statement. The first creation, index or insert
// on the template's table takes the accion slot, and another in the same statement is refused.
// Whatever matches no case reaches the denial at the end.
int autoriza(void* p, int accion, const char* a1, const char* a2, const char* base, const char*) {
    auto* r = static_cast<revision*>(p);
    const bool principal = base && std::strcmp(base, "main") == 0;
    // Creating reads and writes the schema's own rows, makes the sequence
    // table of AUTOINCREMENT and reads the indexed columns.
    const bool esquema = principal && (es_tabla(a1, "sqlite_master") || es_tabla(a1, "sqlite_schema"));
    switch (accion) {
    case SQLITE_READ:
    case SQLITE_UPDATE:
        // Only the schema table may be updated, so an INSERT whose ON CONFLICT clause would update
        // the template's own rows is refused.
        if (esquema || (accion == SQLITE_READ && principal && es_tabla(a1, r->tabla))) return SQLITE_OK;
        break;
    // CREATE INDEX also asks for this action in order to fill the new index, so denying it would
    // turn down every index.
    case SQLITE_REINDEX:
        if (principal) return SQLITE_OK;
        break;
    case SQLITE_CREATE_TABLE:
        if (principal && es_tabla(a1, "sqlite_sequence")) return SQLITE_OK;
        if (principal && es_tabla(a1, r->tabla) && r->accion == 0) {
            r->accion = accion;
            return SQLITE_OK;
        }
        break;
    case SQLITE_CREATE_INDEX:
        // For an index SQLite passes the index name in a1 and the table in a2, unlike the other
        // cases.
        if (principal && es_tabla(a2, r->tabla) && r->accion == 0) {
            r->accion = accion;
            return SQLITE_OK;
        }
        break;
    case SQLITE_INSERT:
        if (esquema) return SQLITE_OK;
        if (principal && es_tabla(a1, r->tabla) && r->accion == 0) {
            r->accion = accion;
            return SQLITE_OK;
        }
        break;
    default: break;
    }
    r->ajeno = true;
    return SQLITE_DENY;
}

// Where the next statement begins: past blanks, comments and empty statements.
const char* salta_blancos(const char* p, const char* fin) {
    while (p < fin) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ';') {
            ++p;
        } else if (fin - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < fin && *p != '\n') ++p;
        } else if (fin - p >= 2 && p[0] == '/' && p[1] == '*') {
            // strstr needs a terminated text: QByteArray supplies the final zero, and
            // leer_plantilla has already turned away files with one inside. A comment that is not
            // closed runs to the end of the file.
            const char* c = std::strstr(p + 2, "*/");
            p = c ? c + 2 : fin;
        } else {
            break;
        }
    }
    return p;
}

}  // namespace

resultado<plantilla> leer_plantilla(const QString& ruta, const QString& tabla) {
    QFile f(ruta);
    if (!f.exists())
        return hacer_fallo(clase_fallo::plantilla,
                           QStringLiteral("No existe la plantilla de la tabla: %1").arg(ruta), ruta);
    if (f.size() > tamano_maximo) return falla_plantilla(ruta, QStringLiteral("demasiado grande"));
    if (!f.open(QIODevice::ReadOnly))
        return hacer_fallo(clase_fallo::archivo,
                           QStringLiteral("No se pudo leer la plantilla: %1").arg(ruta), ruta,
                           f.errorString());
    const QByteArray texto = f.readAll();
    // SQLite stops compiling at a zero byte, so whatever followed it would not be examined.
    if (texto.contains('\0')) return falla_plantilla(ruta, QStringLiteral("no es texto"));

    static const QRegularExpression re_tabla(
        QString::fromLatin1(R"re(^CREATE\s+TABLE\s+"?(\w+)"?\s*(\(.*)$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression re_indice(
        QString::fromLatin1(R"re(^CREATE\s+(UNIQUE\s+)?INDEX\s+"?(\w+)"?\s+ON\s+"?(\w+)"?\s*(\(.*)$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression re_fila(
        QString::fromLatin1(R"re(^INSERT\s+INTO\s+"?(\w+)"?\s*(.*)$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    plantilla p;
    p.tabla = tabla.toLower();
    // Each statement is compiled on its own, with its tail, in a scratch
    // database where only the file's own table exists: SQLite, not the
    // line breaks, says where a statement ends, and nothing is run on the
    // real data until the whole file has passed.
    conexion borrador;
    if (auto h = borrador.abre(QStringLiteral(":memory:")); !h) return h.error();
    revision rev{p.tabla.toUtf8()};
    sqlite3_set_authorizer(borrador.crudo(), &autoriza, &rev);
    const char* const inicio = texto.constData();
    const char* const fin = inicio + texto.size();
    const char* resto = inicio;
    for (;;) {
        resto = salta_blancos(resto, fin);
        if (resto >= fin) break;
        const int linea = 1 + static_cast<int>(std::count(inicio, resto, '\n'));
        rev.accion = 0;
        rev.ajeno = false;
        sqlite3_stmt* crudo = nullptr;
        const char* cola = nullptr;
        const int rc = sqlite3_prepare_v2(borrador.crudo(), resto, static_cast<int>(fin - resto), &crudo, &cola);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(crudo, &sqlite3_finalize);
        if (rc != SQLITE_OK || rev.ajeno)
            return falla_plantilla(ruta,
                                   rev.ajeno ? QStringLiteral("sentencia no admitida")
                                             : QString::fromUtf8(sqlite3_errmsg(borrador.crudo())),
                                   linea);
        if (!st || cola <= resto) break;  // nothing but blanks was left
        const QByteArray crudo_texto(resto, static_cast<int>(cola - resto));
        resto = cola;

        // SQLite compiles a final statement even without its semicolon; this check is what notices
        // a file that ends before it.
        if (!sqlite3_complete(crudo_texto.constData()))
            return falla_plantilla(ruta, QStringLiteral("sentencia sin terminar"), linea);
        QString s = QString::fromUtf8(crudo_texto).trimmed();
        while (s.endsWith(QLatin1Char(';'))) s.chop(1);
        s = s.trimmed();
        // The text and the action noted by autoriza must both agree. CREATE TABLE IF NOT EXISTS,
        // for example, compiles but does not fit the expression, so it ends up as not admitted.
        if (auto m = re_tabla.match(s); m.hasMatch() && rev.accion == SQLITE_CREATE_TABLE) {
            if (m.captured(1).toLower() != p.tabla || !p.crear.isEmpty())
                return falla_plantilla(ruta, QStringLiteral("CREATE TABLE de otra tabla"), linea);
            p.crear = m.captured(2);
            // Later statements compile against the table.
            if (sqlite3_step(st.get()) != SQLITE_DONE)
                return falla_plantilla(ruta, QString::fromUtf8(sqlite3_errmsg(borrador.crudo())), linea);
        } else if (auto mi = re_indice.match(s); mi.hasMatch() && rev.accion == SQLITE_CREATE_INDEX) {
            if (mi.captured(3).toLower() != p.tabla)
                return falla_plantilla(ruta, QStringLiteral("índice de otra tabla"), linea);
            p.indices.push_back({mi.captured(2), !mi.captured(1).isEmpty(), mi.captured(4)});
        } else if (auto mf = re_fila.match(s); mf.hasMatch() && rev.accion == SQLITE_INSERT) {
            if (mf.captured(1).toLower() != p.tabla)
                return falla_plantilla(ruta, QStringLiteral("filas de otra tabla"), linea);
            // Keeps what follows the table name, such as (a, b) VALUES (1, 2), ready for
            // poner_filas to put a new destination in front.
            p.filas << mf.captured(2);
        } else {
            return falla_plantilla(ruta, QStringLiteral("sentencia no admitida"), linea);
        }
    }
    if (p.crear.isEmpty()) return falla_plantilla(ruta, QStringLiteral("falta CREATE TABLE"));
    return p;
}

hecho plantilla::construir(conexion& db, const QString& esquema, const QString& nombre,
                           bool con_filas) const {
    const QString destino = ident(esquema) + QLatin1Char('.') + ident(nombre);
    transaccion t(db);
    if (!t.valida()) return *t.falla();
    if (auto h = db.ejecuta_una(QStringLiteral("CREATE TABLE ") + destino + QLatin1Char(' ') + crear); !h)
        return h;
    for (const indice& i : indices) {
        // In CREATE INDEX the schema goes before the index name and the table is named without
        // one. The pieces go in through a single arg call, so a %1 inside one of them, say in a
        // partial index's LIKE, is not replaced in turn.
        const QString sql = QStringLiteral("CREATE %1INDEX %2.%3 ON %4 %5")
                                .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), ident(esquema),
                                     ident(i.nombre), ident(nombre), i.resto);
        if (auto h = db.ejecuta_una(sql); !h) return h;
    }
    // poner_filas finds this transaction open and works in a savepoint, so a failed row undoes the
    // rows there and then the table and its indexes here.
    if (con_filas)
        if (auto h = poner_filas(db, esquema, nombre); !h) return h;
    return t.confirma();
}

hecho plantilla::poner_filas(conexion& db, const QString& esquema, const QString& nombre) const {
    const QString destino = ident(esquema) + QLatin1Char('.') + ident(nombre);
    transaccion t(db);
    if (!t.valida()) return *t.falla();
    for (const QString& f : filas)
        if (auto h = db.ejecuta_una(QStringLiteral("INSERT INTO ") + destino + QLatin1Char(' ') + f); !h) return h;
    return t.confirma();
}

}  // namespace core
