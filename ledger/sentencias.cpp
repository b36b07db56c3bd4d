/*
 * Turns SQL text and a list of values into prepared statements, and hands the first failure back
 * as a result instead of going on. ejecuta_sql goes through consulta, so both bind alike.
 */
#include "ledger/sentencias.h"

#include <QStringList>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/estructura.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

core::hecho abre_tablas(core::entorno& e, std::initializer_list<const char*> tablas) {
    for (const char* t : tablas)
        if (auto r = sql_de(e, QString::fromLatin1(t)); !r) return r.error();
    return {};
}

// Values fill the parameters in order, counted from 1 as SQLite does: {a, b} binds a to 1 and b to
// 2. The statement comes back bound but not run.
core::resultado<core::sentencia> consulta(core::entorno& e, const QString& sql,
                                          const std::vector<core::valor>& valores) {
    auto st = e.datos.db().prepara(sql);
    if (!st) return st.error();
    int i = 1;
    for (const core::valor& v : valores) st.valor().liga_valor(i++, v);
    return std::move(st).valor();
}

core::hecho ejecuta_sql(core::entorno& e, const QString& sql, const std::vector<core::valor>& valores) {
    auto st = consulta(e, sql, valores);
    if (!st) return st.error();
    return st.valor().ejecuta();
}

core::resultado<QString> columnas_trabajo(core::entorno& e, const QString& tabla) {
    auto est = core::estructura(e.datos.db(), QStringLiteral("main"), tabla);
    if (!est) return est.error();
    QStringList cols;
    for (const core::campo& c : est.valor()) {
        // Compared in lower case, so RECNO is left out too; the columns kept retain their stored
        // spelling.
        const QString n = c.nombre.toLower();
        if (n != QLatin1String("recno") && n != QLatin1String("registro")) cols << core::ident(c.nombre);
    }
    return cols.join(QStringLiteral(", "));
}

QString texto_campo(const core::sentencia& st, int i) { return core::recorta_derecha(st.texto(i)); }

core::fallo sin_trabajo(const QString& tabla) {
    return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Error al abrir los archivos..."), tabla);
}

// A double holds whole numbers exactly up to 2^53, so ids up to there survive the conversion.
core::valor fila_id(std::int64_t registro) { return core::valor(static_cast<double>(registro)); }

}  // namespace ledger
