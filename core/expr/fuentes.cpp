/*
 * Supplies the fields of a current row to expressions, from memory or from an open alias.
 * fila_de_alias keeps its row in a fila_en_memoria: the first leer or recno after nueva_lectura
 * makes cargar run one SELECT, and later reads use that copy. The column list, the fields and the
 * stored values share one order, so position i must mean the same field in all three.
 */
#include "core/expr/fuentes.h"

#include "core/datos/entorno.h"
#include "core/expr/arbol.h"

namespace core::expr {

int fuente_filas::indice(const QString& nombre) const {
    const auto& c = campos();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QString lista_columnas(const std::vector<campo>& campos) {
    QStringList l;
    // A secret column is never fetched: its place reads as null.
    for (const campo& c : campos) l << (c.secreto ? QStringLiteral("NULL") : ident(c.nombre));
    return l.join(QStringLiteral(", "));
}

fila_en_memoria::fila_en_memoria(std::vector<campo> campos) : campos_(std::move(campos)) {
    valores_.resize(campos_.size());
    en_blanco();
}

// The index is not checked; it must lie within campos().
void fila_en_memoria::pon(int i, const valor& crudo) {
    valores_[static_cast<size_t>(i)] = valor_de_campo(campos_[static_cast<size_t>(i)], crudo);
}

void fila_en_memoria::en_blanco() {
    for (size_t i = 0; i < campos_.size(); ++i) {
        // A blank of each kind: padded blanks, zero, the empty date, false.
        const campo& c = campos_[i];
        const bool numerico = c.tipo == tipo_campo::numerico || c.tipo == tipo_campo::entero;
        valores_[i] = valor_de_campo(c, numerico ? valor(0.0) : (c.tipo == tipo_campo::logico ? valor(false) : valor(QString())));
    }
    recno_ = 0;
}

// The record number changes only if the fields include recno; without it the earlier number stays.
void fila_en_memoria::desde(const sentencia& s) {
    for (size_t i = 0; i < campos_.size(); ++i) {
        pon(static_cast<int>(i), s.columna(static_cast<int>(i)));
        if (campos_[i].nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
            recno_ = s.entero(static_cast<int>(i));
    }
}

resultado<std::unique_ptr<fila_de_alias>> fila_de_alias::abrir(entorno& e, const QString& alias) {
    const alias_abierto* a = e.datos.alias(alias);
    if (!a) return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("La tabla %1 no está abierta").arg(alias.toUpper()));
    auto campos = estructura(e.datos.db(), a->esquema, a->tabla);
    if (!campos) return campos.error();
    return std::unique_ptr<fila_de_alias>(new fila_de_alias(e, a->alias, e.datos.nombre_sql(alias), std::move(campos.valor())));
}

hecho fila_de_alias::cargar() {
    if (leida_) return {};
    const alias_abierto* a = e_.datos.alias(alias_);
    if (!a) return hacer_fallo(clase_fallo::expresion, QStringLiteral("La tabla %1 no está abierta").arg(alias_.toUpper()));
    // The name is resolved again on each load, because the alias may have been reopened since
    // abrir read the fields.
    const QString tabla = e_.datos.nombre_sql(alias_);
    // Closed and opened again on another table: these fields are not its own.
    if (tabla != tabla_)
        return hacer_fallo(clase_fallo::expresion, QStringLiteral("La tabla %1 cambió").arg(alias_.toUpper()));
    const QString columnas = lista_columnas(fila_.campos());
    // Record 0 is the first row of a freshly opened alias, in its order.
    const QString sql = a->recno > 0
                            ? QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(columnas, tabla)
                            : QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1")
                                  .arg(columnas, tabla, a->orden.isEmpty() ? QStringLiteral("recno") : a->orden + QStringLiteral(", recno"));
    auto st = e_.datos.db().prepara(sql);
    if (!st) return st.error();
    // Only the lookup by record number has a ?1 to bind.
    if (a->recno > 0) st.valor().liga(1, a->recno);
    if (st.valor().paso()) fila_.desde(st.valor());
    else fila_.en_blanco();
    // paso() gives no row both at the end and on a failure, so the failure is asked for
    // separately. Returning here leaves leida_ false, and the next read tries again instead of
    // serving the blank row.
    if (st.valor().falla()) return *st.valor().falla();
    leida_ = true;
    return {};
}

resultado<valor> fila_de_alias::leer(int i) {
    if (auto h = cargar(); !h) return h.error();
    return fila_.leer(i);
}

std::int64_t fila_de_alias::recno() {
    // A failed load shows only as record 0 here; leer is the call that returns the error.
    if (!cargar()) return 0;
    return fila_.recno();
}

}  // namespace core::expr
