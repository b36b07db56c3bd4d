/*
 * Copies a dBase table into a read-only TEMP table. cargar_dbf turns exceptions into failures
 * around carga_archivo, which checks the alias, maps the table file, opens the reader and attaches
 * the memo file if a field needs one. carga then creates the table, inserts the live records in
 * batches and adds the triggers that refuse writes, all in one transaction. Field values are bound
 * without copying, so the mappings and the batch buffers must outlive each step of the insert. The
 * header functions at the end use the same mapping and reader but load nothing.
 */
#include "core/dbf/cargador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>
#include <exception>

#include "core/datos/sqlite.h"

namespace core {

namespace {

// The memo file beside the table, whatever the case of its name.
QString busca_memo(const QString& ruta, clase_memo clase) {
    const QFileInfo fi(ruta);
    // Only the last extension is replaced: "ventas.2020.dbf" looks for "ventas.2020.fpt".
    const QString buscado = fi.completeBaseName() + (clase == clase_memo::fpt ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
    const QStringList hay = fi.dir().entryList(QDir::Files);
    for (const QString& n : hay)
        if (n.compare(buscado, Qt::CaseInsensitive) == 0) return fi.dir().filePath(n);
    return {};
}

// Maps a whole file read-only; the mapping lives as long as the object.
class archivo_mapeado {
public:
    resultado<std::string_view> abrir(const QString& ruta) {
        f_.setFileName(ruta);
        if (!f_.open(QIODevice::ReadOnly))
            return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se puede leer el archivo %1").arg(ruta), ruta,
                               f_.errorString());
        // Zero bytes cannot be mapped, so an empty file is an empty view and no failure here; for
        // a table, the reader then refuses it as too short.
        if (f_.size() == 0) return std::string_view();
        const uchar* p = f_.map(0, f_.size());
        if (!p)
            return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se puede leer el archivo %1").arg(ruta), ruta,
                               f_.errorString());
        return std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(f_.size()));
    }

private:
    QFile f_;
};

// Binds one decoded value. SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the
// dato and whatever its bytes view must stay unchanged until the statement has been stepped.
int liga(sqlite3_stmt* st, int i, const dato& d) {
    switch (d.tipo) {
    case dato::clase::numero: return sqlite3_bind_double(st, i, d.numero);
    case dato::clase::entero: return sqlite3_bind_int64(st, i, d.entero);
    case dato::clase::binario:
        // An empty view may carry a null pointer, which SQLite would bind as NULL and the NOT NULL
        // column would reject; "" binds a value of length zero.
        return sqlite3_bind_blob(st, i, d.bytes.empty() ? "" : d.bytes.data(), static_cast<int>(d.bytes.size()),
                                 SQLITE_STATIC);
    case dato::clase::texto: break;
    }
    return sqlite3_bind_text(st, i, d.bytes.empty() ? "" : d.bytes.data(), static_cast<int>(d.bytes.size()),
                             SQLITE_STATIC);
}

// The SQL literal for the DEFAULT clause, of the same kind the reader delivers for the field. 'B'
// depends on the file: a double in visual tables, a memo of bytes in the rest.
QString defecto_de(const campo_dbf& c, bool visual) {
    switch (c.tipo) {
    case 'N': case 'F': case 'L': case 'I': case '+': case 'Y': case 'O': return QStringLiteral("0");
    case 'B': return visual ? QStringLiteral("0") : QStringLiteral("X''");
    case 'G': case 'P': return QStringLiteral("X''");
    default: return QStringLiteral("''");
    }
}

// Declared ahead because cargar_dbf calls it and its body comes further down.
hecho carga_archivo(conexion& db, const QString& ruta, const QString& alias, const opciones_dbf& op);

hecho carga(conexion& db, const lector_dbf& lector, const QString& alias, const QString& ruta) {
    const cabecera_dbf& cab = lector.cabecera();
    QStringList columnas, definiciones, marcas;
    for (const campo_dbf& c : cab.campos) {
        // The table gets its own recno column as primary key, so a field of that name would be a
        // duplicate column.
        if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
            return hacer_fallo(clase_fallo::formato,
                               QStringLiteral("El archivo %1 tiene un campo RECNO, nombre reservado del sistema").arg(ruta), ruta);
        columnas << ident(c.nombre);
        definiciones << ident(c.nombre) + QLatin1Char(' ') + tipo_declarado(cab, c) + QStringLiteral(" NOT NULL DEFAULT ") +
                            defecto_de(c, cab.visual);
        marcas << QStringLiteral("?");
    }
    // The temp. prefix confines the DROP to the temporary schema; a bare name would reach a
    // permanent table when no temporary one has it. Dropping the old table also takes its triggers
    // along, so the same alias can be loaded again.
    const QString tabla = QStringLiteral("temp.") + ident(alias);
    transaccion tr(db);
    if (!tr.valida()) return *tr.falla();
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE IF EXISTS %1; CREATE TEMP TABLE %2 (recno INTEGER PRIMARY KEY, %3)")
                                .arg(tabla, ident(alias), definiciones.join(QStringLiteral(", "))));
        !h)
        return h;
    // Rows go in by batches of one statement each: the per-statement work of
    // SQLite is most of the cost of a large load.
    const int por_fila = static_cast<int>(cab.campos.size()) + 1;
    // SQLite limits the '?' of one statement, so a batch has at most 64 rows and about 32000
    // values. With 10 fields a row takes 11 and the batch is 64; with 999 fields it takes 1000 and
    // the batch is 32.
    const int lote = std::max(1, std::min(64, 32000 / por_fila));
    const QString fila = QStringLiteral("(?, %1)").arg(marcas.join(QStringLiteral(", ")));
    auto insercion = [&](int filas) {
        QStringList valores;
        for (int k = 0; k < filas; ++k) valores << fila;
        return db.prepara(QStringLiteral("INSERT INTO %1 (recno, %2) VALUES %3")
                              .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    };
    auto st_lote = insercion(lote);
    if (!st_lote) return st_lote.error();
    auto st_una = insercion(1);
    if (!st_una) return st_una.error();
    // Holds the decoded rows of the current batch. The statement points into them, so a slot may
    // be refilled only after vuelca has run; the last, short batch is also read back from here.
    std::vector<std::vector<dato>> datos(static_cast<size_t>(lote));
    std::vector<sqlite3_int64> numeros(static_cast<size_t>(lote));
    int llenas = 0;
    // Runs the insert and resets it for the next values. The result of the step is kept before the
    // reset and decides the outcome.
    auto vuelca = [&](sqlite3_stmt* s) -> hecho {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) return db.fallo_sql(ruta, rc);
        return {};
    };
    sqlite3_stmt* s = st_lote.valor().crudo();
    for (std::uint32_t i = 0; i < cab.registros; ++i) {
        // Deleted records are not live rows; the others keep their record number.
        if (lector.borrado(i)) continue;
        std::vector<dato>& d = datos[static_cast<size_t>(llenas)];
        if (auto h = lector.lee(i, d); !h) return h;
        // Parameters count from 1 across the whole batch. With 3 fields por_fila is 4, so the
        // second row has base 4: its recno is parameter 5 and its fields are 6, 7 and 8.
        const int base = llenas * por_fila;
        // The reader counts records from 0 and recno from 1. Deleted records leave gaps: if the
        // second of three is deleted, the rows are 1 and 3.
        numeros[static_cast<size_t>(llenas)] = static_cast<sqlite3_int64>(i) + 1;
        sqlite3_bind_int64(s, base + 1, numeros[static_cast<size_t>(llenas)]);
        for (size_t k = 0; k < d.size(); ++k) liga(s, base + static_cast<int>(k) + 2, d[k]);
        if (++llenas == lote) {
            if (auto h = vuelca(s); !h) return h;
            llenas = 0;
        }
    }
    // The rows of the last, short batch, one by one.
    sqlite3_stmt* una = st_una.valor().crudo();
    // The batch statement needs all its rows, so the remainder uses the one-row statement: 130
    // live rows at 64 a batch make two batches and two single inserts.
    for (int f = 0; f < llenas; ++f) {
        sqlite3_bind_int64(una, 1, numeros[static_cast<size_t>(f)]);
        const std::vector<dato>& d = datos[static_cast<size_t>(f)];
        for (size_t k = 0; k < d.size(); ++k) liga(una, static_cast<int>(k) + 2, d[k]);
        if (auto h = vuelca(una); !h) return h;
    }
    // Nothing written here would reach the file: refuse every write, in Spanish.
    const QString aviso = QStringLiteral("La tabla %1 viene de un archivo externo y no se puede modificar").arg(alias);
    // Created after the rows are in, as the INSERT trigger would stop the load itself. The alias
    // in each trigger name lets several loaded tables live side by side.
    for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
        const QString disparador = alias + QStringLiteral("_solo_lectura_") + QString::fromLatin1(op).toLower();
        if (auto h = db.ejecuta(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                                    .arg(ident(disparador), QString::fromLatin1(op), ident(alias), aviso));
            !h)
            return h;
    }
    return tr.confirma();
}

}  // namespace

hecho cargar_dbf_en_temporal(conexion& db, const QString& ruta, const QString& alias) {
    return cargar_dbf(db, ruta, alias, opciones_dbf{});
}

hecho cargar_dbf(conexion& db, const QString& ruta, const QString& alias, const opciones_dbf& op) {
    // The transaction guard rolls back on the way out, so nothing stays half loaded.
    try {
        return carga_archivo(db, ruta, alias, op);
    } catch (const std::exception& e) {
        // A std::bad_alloc, for instance, reaches the caller as an ordinary failure.
        return hacer_fallo(clase_fallo::interno, QStringLiteral("No hay recursos suficientes para leer el archivo %1").arg(ruta),
                           ruta, QString::fromLocal8Bit(e.what()));
    }
}

namespace {

hecho carga_archivo(conexion& db, const QString& ruta, const QString& alias, const opciones_dbf& op) {
    // The alias goes into trigger texts, so only plain names are taken.
    static const QRegularExpression nombre(QStringLiteral("^[a-z0-9_]{1,60}$"));
    if (!nombre.match(alias).hasMatch())
        return hacer_fallo(clase_fallo::formato, QStringLiteral("El alias %1 no es válido").arg(alias), ruta);
    // Declared before the reader so that it is destroyed after it: the reader only views these
    // bytes.
    archivo_mapeado archivo;
    auto datos = archivo.abrir(ruta);
    if (!datos) return datos.error();
    auto lector = lector_dbf::abrir(datos.valor(), ruta, op);
    if (!lector) return lector.error();
    // Outside the if, because carga still reads memos through the reader after that block has
    // ended.
    archivo_mapeado archivo_memo;
    const cabecera_dbf& cab = lector.valor().cabecera();
    if (cab.tiene_memos()) {
        const QString ruta_memo = busca_memo(ruta, cab.memo());
        if (ruta_memo.isEmpty())
            return hacer_fallo(clase_fallo::archivo,
                               QStringLiteral("Falta el archivo de memos de la tabla %1").arg(ruta), ruta);
        auto bytes = archivo_memo.abrir(ruta_memo);
        if (!bytes) return bytes.error();
        auto memo = memo_dbf::abrir(bytes.valor(), cab.memo(), ruta_memo);
        if (!memo) return memo.error();
        lector.valor().pon_memo(std::move(memo.valor()));
    }
    return carga(db, lector.valor(), alias, ruta);
}

}  // namespace

// Goes through the full check of the header, so a file that declares more records than it holds
// gives a failure and not a count.
resultado<std::uint32_t> registros_dbf(const QString& ruta) {
    auto cab = cabecera_de_dbf(ruta);
    if (!cab) return cab.error();
    return cab.valor().registros;
}

resultado<cabecera_dbf> cabecera_de_dbf(const QString& ruta) {
    archivo_mapeado archivo;
    auto datos = archivo.abrir(ruta);
    if (!datos) return datos.error();
    auto lector = lector_dbf::abrir(datos.valor(), ruta);
    if (!lector) return lector.error();
    // Returned by value: the mapping and the reader end with this function.
    return lector.valor().cabecera();
}

}  // namespace core
