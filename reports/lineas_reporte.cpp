/*
 * Reads the chart's names and builds the SQL for the report result tables. crea_resultado and
 * inserta_en are given the same column list, so a table and its insert agree on columns and order,
 * and columnas_nivel supplies the numbered ones. Table and column names go into the SQL as text,
 * while the row values are bound later by the caller.
 */
#include "reports/lineas_reporte.h"

#include "core/datos/entorno.h"
#include "ledger/sentencias.h"

namespace reports {

core::fallo desborde(const QString& codigo) {
    return core::hacer_fallo(core::clase_fallo::formato,
                             QStringLiteral("Los montos exceden la capacidad de los saldos en la cuenta %1").arg(codigo));
}

core::resultado<QHash<QString, QString>> nombres_cuentas(core::entorno& e) {
    QHash<QString, QString> por;
    auto st = ledger::consulta(e, QStringLiteral("SELECT codigo, nombre FROM cuenta ORDER BY recno DESC"), {});
    if (!st) return st.error();
    // Read backwards, so the first row of a repeated code is the one kept.
    while (st.valor().paso()) por.insert(ledger::texto_campo(st.valor(), 0), ledger::texto_campo(st.valor(), 1));
    // The loop ends the same way on the last row and on a failed read, so without this check a
    // partly read chart would pass as whole.
    if (st.valor().falla()) return *st.valor().falla();
    return por;
}

QStringList columnas_nivel(const char* prefijo, const char* tipo, int cuantas) {
    QStringList l;
    for (int k = 1; k <= cuantas; ++k)
        l << QStringLiteral("%1%2 %3").arg(QLatin1String(prefijo)).arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(tipo));
    return l;
}

core::hecho crea_resultado(core::entorno& e, const QString& tabla, const QStringList& columnas) {
    e.datos.f_cerrar(tabla);
    QStringList defs;
    for (const QString& c : columnas) {
        // Picks the default for a column an insert leaves out: "saldo NUMERIC(17,2)" gets 0,
        // "codigo CHAR(20)" gets blank text. The type must be in capitals to be recognised.
        const bool logico = c.endsWith(QLatin1String(" LOGICAL"));
        defs << c + (logico || c.contains(QLatin1String("NUMERIC")) ? QStringLiteral(" NOT NULL DEFAULT 0")
                                                                     : QStringLiteral(" NOT NULL DEFAULT ''"));
    }
    return e.datos.db().ejecuta(QStringLiteral("DROP TABLE IF EXISTS main.%1; CREATE TABLE main.%1 (recno INTEGER PRIMARY KEY "
                                               "AUTOINCREMENT, %2)")
                                    .arg(tabla, defs.join(QStringLiteral(", "))));
}

core::resultado<core::sentencia> inserta_en(core::entorno& e, const QString& tabla, const QStringList& columnas, int filas) {
    QStringList nombres, grupos;
    for (const QString& c : columnas) nombres << c.section(QLatin1Char(' '), 0, 0);
    // The numbering runs on across rows: two rows of three columns give (?1, ?2, ?3), (?4, ?5,
    // ?6). filas must be at least 1, and columns times filas must stay within SQLite's parameter
    // limit.
    for (int f = 0, n = 1; f < filas; ++f) {
        QStringList marcas;
        for (qsizetype c = 0; c < columnas.size(); ++c) marcas << QStringLiteral("?%1").arg(n++);
        grupos << QStringLiteral("(%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    return e.datos.db().prepara(QStringLiteral("INSERT INTO main.%1 (%2) VALUES %3")
                                    .arg(tabla, nombres.join(QStringLiteral(", ")), grupos.join(QStringLiteral(", "))));
}

}  // namespace reports
