/*
 * Steps a prepared SQLite statement row by row and hands each row out as values of its fields'
 * kinds. The constructor settles once how each column is read; siguiente() then applies that to
 * each row, filling the two row slots by turns. de_alias() only builds the SELECT and ends in
 * de_sentencia().
 */
#include "core/informe/cursor.h"

#include <sqlite3.h>

#include "core/datos/almacen.h"

namespace core::informe {

cursor::cursor(sentencia s) : s_(std::move(s)) {
    const int n = s_.columnas();
    for (int i = 0; i < n; ++i) {
        const char* d = sqlite3_column_decltype(s_.crudo(), i);
        const QString nombre = s_.nombre_columna(i);
        if (d) {
            campos_.push_back(leer_tipo(nombre, QString::fromUtf8(d)));
        } else {
            campo c;  // an expression column: read as SQLite holds it
            c.nombre = nombre;
            c.tipo = tipo_campo::memo;
            campos_.push_back(c);
        }
        // A password column read straight from its table stays unreadable.
        const char* t = sqlite3_column_table_name(s_.crudo(), i);
        const char* o = sqlite3_column_origin_name(s_.crudo(), i);
        if (t && o && columna_secreta(QString::fromUtf8(t), QString::fromUtf8(o))) campos_.back().secreto = true;
        tipado_.push_back(d != nullptr);
        if (nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) columna_recno_ = i;
    }
    for (auto& f : filas_) f.valores.resize(static_cast<size_t>(n));
    // Before the first row every field reads blank.
    for (size_t i = 0; i < campos_.size(); ++i)
        for (auto& f : filas_) f.valores[i] = tipado_[i] ? valor_de_campo(campos_[i], valor()) : valor();
}

resultado<std::unique_ptr<cursor>> cursor::de_sentencia(sentencia s) {
    if (!s.valida()) return hacer_fallo(clase_fallo::interno, QStringLiteral("No hay datos para el reporte"));
    return std::unique_ptr<cursor>(new cursor(std::move(s)));
}

resultado<std::unique_ptr<cursor>> cursor::de_alias(almacen& datos, const QString& alias, const QStringList& orden) {
    const alias_abierto* a = datos.alias(alias);
    if (!a) return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No hay datos para el reporte"), alias);
    // The order clause comes from the alias's own tag, or from field names
    // checked against the table: never from a text as written.
    QString clausula = a->orden.isEmpty() ? QStringLiteral("recno") : a->orden;
    if (!orden.isEmpty()) {
        auto campos = estructura(datos.db(), a->esquema, a->tabla);
        if (!campos) return campos.error();
        QStringList partes;
        for (const QString& o : orden) {
            bool hay = false;
            for (const campo& c : campos.valor()) hay = hay || c.nombre.compare(o, Qt::CaseInsensitive) == 0;
            if (!hay)
                return hacer_fallo(clase_fallo::formato,
                                   QStringLiteral("El campo de orden %1 no existe en la tabla %2").arg(o, a->tabla));
            partes << ident(o.toLower());
        }
        // recno closes the list, so rows equal in the named fields still come in a fixed order:
        // {"Ciudad"} gives ident("ciudad"), then recno.
        partes << QStringLiteral("recno");
        clausula = partes.join(QStringLiteral(", "));
    }
    auto s = datos.db().prepara(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(datos.nombre_sql(alias), clausula));
    if (!s) return s.error();
    return de_sentencia(std::move(s).valor());
}

resultado<bool> cursor::siguiente() {
    // paso() also returns false on a fault, and falla() tells that from the end. Neither case
    // touches the slots, so the last row stays readable after the end.
    if (!s_.paso()) {
        if (s_.falla()) return *s_.falla();
        return false;
    }
    // The older row is overwritten: with actual_ at 0 the new row goes into slot 1, and slot 0
    // becomes the row before. Setting vista_ also ends a ver_anterior(true).
    actual_ = 1 - actual_;
    vista_ = actual_;
    fila_leida& f = filas_[actual_];
    for (size_t i = 0; i < campos_.size(); ++i) {
        const valor crudo = campos_[i].secreto ? valor() : s_.columna(static_cast<int>(i));
        f.valores[i] = tipado_[i] ? valor_de_campo(campos_[i], crudo) : crudo;
    }
    ++leidas_;
    // Without a recno column the count of rows stepped stands in. descartar() does not take the
    // count back: if row 2 is dropped, the next is still 3.
    f.recno = columna_recno_ >= 0 ? s_.entero(columna_recno_) : leidas_;
    return true;
}

}  // namespace core::informe
