/*
 * Loads a workbook's active sheet into a temporary database table. cargar_hoja wraps carga, which
 * reads the file, settles the columns from rows 1 and 2, finds a free table name, and then creates
 * and fills the table inside one transaction. Each cell goes through valor_de_celda and
 * valor_para_campo before it is bound to the insert. Failures travel back as a resultado, and
 * exceptions are turned into one in cargar_hoja.
 */
#include "core/hoja/carga_hoja.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"
#include "core/hoja/hoja.h"

namespace core {

namespace {

// 1 GiB, compared with the file size before readAll brings the content into memory.
constexpr qint64 max_libro = 1ll << 30;

struct columna_hoja {
    int numero = 0;  // 1-based sheet column
    campo destino;
};

// The declared type a row-2 cell gives its column; empty: the column is left out.
QString tipo_por_celda(const celda* c) {
    if (!c) return {};
    switch (c->tipo) {
    case celda::clase::texto: return QStringLiteral("CHAR(100)");
    case celda::clase::numero: return QStringLiteral("NUMERIC(16,2)");
    case celda::clase::logico: return QStringLiteral("LOGICAL");
    case celda::clase::fecha: return QStringLiteral("DATE");
    // Money, date-with-time and error cells in row 2 give no type, so their column is dropped.
    // valor_de_celda still converts the first two, since they can turn up lower down in a column
    // that was kept.
    default: return {};
    }
}

valor valor_de_celda(const celda* c) {
    if (!c) return {};
    switch (c->tipo) {
    case celda::clase::texto: return valor(c->texto);
    case celda::clase::numero:
    case celda::clase::moneda: return valor(c->numero);
    case celda::clase::logico: return valor(c->numero != 0);
    case celda::clase::fecha:
    // The first ten characters are the ISO day: "2023-03-05T14:30:00" is stored as 2023-03-05,
    // without its time.
    case celda::clase::fecha_hora: return valor(QDate::fromString(c->texto.left(10), Qt::ISODate));
    default: return {};
    }
}

const celda* en_fila(const fila_hoja* f, int columna) {
    if (!f) return nullptr;
    for (const auto& [c, cel] : f->celdas) {
        if (c == columna) return &cel;
        // Cells are in ascending column order once hoja::ordena has run, so a higher column means
        // the wanted one is absent.
        if (c > columna) break;
    }
    return nullptr;
}

fallo mala_hoja(const QString& ruta, const QString& por) {
    return hacer_fallo(clase_fallo::formato, QStringLiteral("La hoja del libro %1 no sirve como tabla: %2").arg(ruta, por), ruta);
}

// Both schemas are searched because SQLite lets a temporary table share a name with a permanent
// one and then hides the latter from unqualified queries. NOCASE follows SQLite's own matching of
// table names.
resultado<bool> existe(conexion& db, const QString& nombre) {
    auto r = db.prepara(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE name = ?1 COLLATE NOCASE UNION ALL "
                                       "SELECT 1 FROM temp.sqlite_master WHERE name = ?1 COLLATE NOCASE"));
    if (!r) return r.error();
    r.valor().liga(1, nombre);
    // A false result can mean no row or a failed step, so falla is consulted before the answer is
    // believed.
    const bool hay = r.valor().paso();
    if (r.valor().falla()) return *r.valor().falla();
    return hay;
}

resultado<QString> carga(conexion& db, const QString& ruta, QTime ahora, const std::function<void(int)>& avance) {
    if (avance) avance(0);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se puede leer el archivo %1").arg(ruta), ruta, f.errorString());
    if (f.size() > max_libro) return mala_hoja(ruta, QStringLiteral("el archivo es demasiado grande"));
    auto libro = leer_libro(f.readAll(), ruta);
    if (!libro) return libro.error();
    const hoja& h = libro.valor();

    std::vector<columna_hoja> columnas;
    static const QRegularExpression blancos(QStringLiteral("\\s"));
    static const QRegularExpression nombre_valido(QStringLiteral("^\\p{L}[\\p{L}\\p{N}_]{0,127}$"));
    for (int c = 1; c <= h.ultima_columna; ++c) {
        const celda* titulo = h.en(1, c);
        if (!titulo) continue;
        // A title of another kind stops the load even when row 2 is empty there. A badly formed
        // name, tested further down, matters only for a column that would be kept.
        if (titulo->tipo != celda::clase::texto)
            return mala_hoja(ruta, QStringLiteral("el título de la columna %1 no es un texto").arg(c));
        QString nombre = titulo->texto;
        // "Precio Unitario" becomes the field PrecioUnitario; a title made of blanks alone leaves
        // its column out.
        nombre.remove(blancos);
        if (nombre.isEmpty()) continue;
        const QString tipo = tipo_por_celda(h.en(2, c));
        if (tipo.isEmpty()) continue;
        if (!nombre_valido.match(nombre).hasMatch())
            return mala_hoja(ruta, QStringLiteral("el título %1 no sirve como nombre de campo").arg(nombre));
        // The CREATE TABLE below adds both of these columns itself, and SQLite column names ignore
        // case.
        for (const QString& reservado : {QStringLiteral("registro"), QStringLiteral("recno")})
            if (nombre.compare(reservado, Qt::CaseInsensitive) == 0)
                return mala_hoja(ruta, QStringLiteral("el título %1 es un nombre reservado").arg(nombre));
        for (const columna_hoja& otra : columnas)
            if (otra.destino.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return mala_hoja(ruta, QStringLiteral("el título %1 está repetido").arg(nombre));
        columnas.push_back({c, leer_tipo(nombre, tipo)});
    }
    // Ends as a success with an empty name, before the database is touched.
    if (columnas.empty()) return QString();

    // Two loads in the same second each keep their own table.
    const QString base = QStringLiteral("tabla") + QString::number(ahora.msecsSinceStartOfDay() / 1000);
    QString tabla = base;
    // At 00:01:05 the base is "tabla65"; if that is taken, "tabla65_2" and "tabla65_3" are tried
    // in turn.
    for (int n = 2;; ++n) {
        auto hay = existe(db, tabla);
        if (!hay) return hay.error();
        if (!hay.valor()) break;
        tabla = base + QLatin1Char('_') + QString::number(n);
    }

    QStringList definiciones, nombres, marcas;
    for (const columna_hoja& c : columnas) {
        // The columns are NOT NULL, so each needs a default of its own kind: empty text for
        // characters and dates, 0 for numbers and logicals.
        const bool texto = c.destino.tipo == tipo_campo::caracter || c.destino.tipo == tipo_campo::fecha;
        definiciones << ident(c.destino.nombre) + QLatin1Char(' ') + c.destino.declarado + QStringLiteral(" NOT NULL DEFAULT ") +
                            (texto ? QStringLiteral("''") : QStringLiteral("0"));
        nombres << ident(c.destino.nombre);
        marcas << QStringLiteral("?");
    }
    // Opened before the CREATE so that a failure in any later row also undoes the table; it also
    // spares a commit per insert.
    transaccion tr(db);
    if (!tr.valida()) return *tr.falla();
    if (auto r = db.ejecuta(QStringLiteral("CREATE TEMP TABLE %1 (recno INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "registro NUMERIC(10,0) NOT NULL DEFAULT 0, %2)")
                                .arg(ident(tabla), definiciones.join(QStringLiteral(", "))));
        !r)
        return r.error();
    auto st = db.prepara(QStringLiteral("INSERT INTO temp.%1 (registro, %2) VALUES (?, %3)")
                             .arg(ident(tabla), nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    if (!st) return st.error();
    sentencia& s = st.valor();
    // Every row of the used range, empty ones too, so registro keeps counting sheet rows.
    auto fila = h.filas.begin();
    int ultimo = -1;
    for (int r = 2; r <= h.ultima_fila; ++r) {
        while (fila != h.filas.end() && fila->numero < r) ++fila;
        // Both the sheet rows and r ascend, so one iterator serves the whole loop. A row with no
        // stored cells gives nullptr here, which en_fila and valor_de_celda turn into empty
        // values.
        const fila_hoja* esta = fila != h.filas.end() && fila->numero == r ? &*fila : nullptr;
        s.reinicia();
        s.liga(1, static_cast<std::int64_t>(r - 1));
        // Parameter 1 holds registro, so the column at index k is bound at k + 2.
        for (size_t k = 0; k < columnas.size(); ++k)
            s.liga_valor(static_cast<int>(k) + 2,
                         valor_para_campo(columnas[k].destino, valor_de_celda(en_fila(esta, columnas[k].numero))));
        if (auto e = s.ejecuta(); !e) return e.error();
        // With 2000 rows, rows 20 to 39 all give 1, and avance hears that figure once.
        const int hecho_ = static_cast<int>(static_cast<qint64>(r) * 100 / h.ultima_fila);
        if (avance && hecho_ != ultimo) avance(ultimo = hecho_);
    }
    if (auto c = tr.confirma(); !c) return c.error();
    if (avance) avance(100);
    return tabla;
}

}  // namespace

resultado<QString> cargar_hoja(conexion& db, const QString& ruta, QTime ahora, const std::function<void(int)>& avance) {
    // The transaction guard rolls back on the way out, so no table stays half made.
    try {
        return carga(db, ruta, ahora, avance);
    } catch (const std::exception& e) {
        return hacer_fallo(clase_fallo::interno, QStringLiteral("No hay recursos suficientes para leer el archivo %1").arg(ruta),
                           ruta, QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace core
