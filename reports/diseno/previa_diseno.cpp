/*
 * Checks a layout's expressions and supplies blank rows for a preview. errores_expresiones
 * compiles the expressions of bands, elements, groups and variables and gathers the failures as
 * text. filas_en_blanco::de builds an in-memory SQLite table from the declared columns, fills it
 * with default rows and opens a cursor over it. The two parts don't call each other.
 */
#include "reports/diseno/previa_diseno.h"

#include "core/expr/arbol.h"
#include "reports/diseno/modelo_diseno.h"

namespace reports::diseno {

QString falla_expresion(const QString& texto) {
    // A blank expression counts as absent, not as a fault.
    if (texto.trimmed().isEmpty()) return {};
    auto x = core::expr::expresion::compilar(texto);
    return x ? QString() : x.error().mensaje;
}

QStringList errores_expresiones(const core::informe::diseno& d) {
    QStringList l;
    auto revisa = [&](const QString& donde, const QString& texto) {
        const QString f = falla_expresion(texto);
        // Failures are collected without stopping at the first, in page order for the bands, then
        // groups, then variables.
        if (!f.isEmpty()) l << donde + QStringLiteral(": ") + f;
    };
    for (const ref_banda& r : bandas_en_orden(d)) {
        const auto& b = banda_de(d, r);
        const QString nombre = nombre_banda(d, r);
        revisa(nombre + QStringLiteral(", imprimir si"), b.imprimir_si);
        for (size_t i = 0; i < b.elementos.size(); ++i) {
            // Elements are counted from 1 for the reader, so index 1 shows as "elemento 2".
            const QString e = nombre + QStringLiteral(", elemento %1").arg(i + 1);
            revisa(e + QStringLiteral(", expresión"), b.elementos[i].expresion);
            revisa(e + QStringLiteral(", imprimir si"), b.elementos[i].imprimir_si);
        }
    }
    for (const auto& g : d.grupos) revisa(QStringLiteral("Grupo ") + g.nombre, g.expresion);
    for (const auto& v : d.variables) revisa(QStringLiteral("Variable ") + v.nombre, v.expresion);
    return l;
}

namespace {

// The declared type rebuilt from what was read, never the text as written.
QString tipo_sql(const core::campo& c) {
    // Width and decimals come from the parsed column: 8 and 2 give NUMERIC(8,2). Types without a
    // case of their own become TEXT.
    switch (c.tipo) {
    case core::tipo_campo::caracter: return QStringLiteral("CHAR(%1)").arg(c.ancho);
    case core::tipo_campo::numerico: return QStringLiteral("NUMERIC(%1,%2)").arg(c.ancho).arg(c.decimales);
    case core::tipo_campo::fecha: return QStringLiteral("DATE");
    case core::tipo_campo::logico: return QStringLiteral("LOGICAL");
    case core::tipo_campo::entero: return QStringLiteral("INTEGER");
    default: return QStringLiteral("TEXT");
    }
}

}  // namespace

core::resultado<std::unique_ptr<filas_en_blanco>> filas_en_blanco::de(const core::informe::diseno& d, int filas) {
    auto r = std::unique_ptr<filas_en_blanco>(new filas_en_blanco);
    if (auto h = r->db_.abre(QStringLiteral(":memory:")); !h) return h.error();
    // recno is the table's own key, so a declared column of that name is skipped below in any
    // letter case; SQLite would refuse the duplicate.
    QStringList columnas{QStringLiteral("recno INTEGER PRIMARY KEY")};
    for (const core::campo& c : d.columnas)
        if (c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0)
            columnas << core::ident(c.nombre) + QLatin1Char(' ') + tipo_sql(c);
    if (auto h = r->db_.ejecuta(QStringLiteral("CREATE TABLE filas (%1)").arg(columnas.join(QStringLiteral(", ")))); !h)
        return h.error();
    // DEFAULT VALUES leaves the declared columns NULL while SQLite numbers recno 1, 2, 3. With
    // filas at 0 the table stays empty.
    for (int i = 0; i < filas; ++i)
        if (auto h = r->db_.ejecuta(QStringLiteral("INSERT INTO filas DEFAULT VALUES")); !h) return h.error();
    auto s = r->db_.prepara(QStringLiteral("SELECT * FROM filas ORDER BY recno"));
    if (!s) return s.error();
    auto c = core::informe::cursor::de_sentencia(std::move(s).valor());
    if (!c) return c.error();
    // The cursor reads through db_, so both live in one object; c_ is declared after db_ and is
    // therefore destroyed before it.
    r->c_ = std::move(c).valor();
    return r;
}

}  // namespace reports::diseno
