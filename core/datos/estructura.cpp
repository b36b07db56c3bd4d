/*
 * Translates between the column types a table declares and the program's typed fields. estructura
 * asks SQLite for the columns and passes each declared type through leer_tipo; the resulting campo
 * then steers valor_de_campo when a stored value is read and valor_para_campo when one is about to
 * be stored. The two conversions are not mirror images: reading fits character text to the field's
 * width, while writing cuts it and drops the blanks on the right.
 */
#include "core/datos/estructura.h"

#include <QRegularExpression>
#include <cmath>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/sqlite.h"

namespace core {

campo leer_tipo(const QString& nombre, const QString& declarado) {
    campo c;
    c.nombre = nombre;
    c.declarado = declarado;
    // Both numbers are optional: NUMERIC(10,2) gives width 10 and 2 decimals, while a bare NUMERIC
    // leaves the captures empty, toInt makes them 0 and the branch below falls back to width 17.
    static const QRegularExpression re(QString::fromLatin1(R"re(^\s*(\w+)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?)re"));
    const auto m = re.match(declarado);
    const QString base = m.captured(1).toUpper();
    const int a = m.captured(2).toInt();
    const int d = m.captured(3).toInt();
    if (base == QLatin1String("CHAR") || base == QLatin1String("VARCHAR")) {
        c.tipo = tipo_campo::caracter;
        c.ancho = a > 0 ? a : 254;
    } else if (base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL") ||
               base == QLatin1String("REAL") || base == QLatin1String("FLOAT") || base == QLatin1String("DOUBLE") ||
               base == QLatin1String("CURRENCY")) {
        c.tipo = tipo_campo::numerico;
        c.ancho = a > 0 ? a : 17;
        c.decimales = d;
    } else if (base == QLatin1String("LOGICAL")) {
        c.tipo = tipo_campo::logico;
        c.ancho = 1;
    } else if (base == QLatin1String("DATE")) {
        c.tipo = tipo_campo::fecha;
        c.ancho = 8;
    } else if (base == QLatin1String("INTEGER")) {
        c.tipo = tipo_campo::entero;
        c.ancho = 10;
    } else {
        c.tipo = tipo_campo::memo;
        c.ancho = 10;
    }
    return c;
}

bool columna_secreta(const QString& tabla, const QString& columna) {
    if (tabla.compare(QLatin1String("usuario"), Qt::CaseInsensitive) != 0) return false;
    for (const char* c : {"clave", "clave_sal", "clave_hash"})
        if (columna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

resultado<std::vector<campo>> estructura(conexion& db, const QString& esquema, const QString& tabla) {
    auto st = db.prepara(QStringLiteral("PRAGMA %1.table_info(%2)").arg(ident(esquema), ident(tabla)));
    if (!st) return st.error();
    std::vector<campo> campos;
    sentencia& s = st.valor();
    while (s.paso()) {
        campo c = leer_tipo(s.texto(1), s.texto(2));
        // SQLite gives the default as SQL source, so a text default still has its quotes here.
        c.defecto = s.es_nulo(4) ? QString() : s.texto(4);
        c.secreto = columna_secreta(tabla, c.nombre);
        campos.push_back(std::move(c));
    }
    if (s.falla()) return *s.falla();
    if (campos.empty())
        return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No existe la tabla %1").arg(tabla),
                           esquema + QLatin1Char('.') + tabla);
    return campos;
}

valor valor_de_campo(const campo& c, const valor& crudo) {
    switch (c.tipo) {
    case tipo_campo::caracter: return valor(ajusta(crudo.es_numero() ? QString::number(crudo.numero()) : crudo.texto(), c.ancho));
    case tipo_campo::memo: return valor(crudo.texto());
    case tipo_campo::numerico:
    case tipo_campo::entero:
        return valor(crudo.es_texto() ? crudo.texto().trimmed().toDouble() : crudo.numero());
    case tipo_campo::logico:
        return valor(crudo.es_numero() ? crudo.numero() != 0 : crudo.logico());
    case tipo_campo::fecha:
        return valor(crudo.es_fecha() ? crudo.fecha() : desde_iso(crudo.texto()));
    }
    return crudo;
}

valor valor_para_campo(const campo& c, const valor& v) {
    switch (c.tipo) {
    case tipo_campo::caracter: {
        QString t = v.es_numero() ? QString::number(v.numero()) : v.texto();
        return valor(recorta_derecha(corta(t, c.ancho)));
    }
    case tipo_campo::memo: return valor(v.texto());
    case tipo_campo::numerico: {
        const double n = v.es_texto() ? v.texto().trimmed().toDouble() : v.numero();
        // Scales up, rounds and scales back: with 2 decimals 2.346 becomes 234.6, then 235, then
        // 2.35. std::round takes halves away from zero.
        const double f = std::pow(10.0, c.decimales);
        return valor(std::round(n * f) / f);
    }
    case tipo_campo::entero: return valor(std::round(v.es_texto() ? v.texto().toDouble() : v.numero()));
    case tipo_campo::logico: return valor(v.es_numero() ? v.numero() != 0 : v.logico());
    case tipo_campo::fecha: return valor(fecha_iso(v.es_fecha() ? v.fecha() : desde_dma(v.texto())));
    }
    return v;
}

}  // namespace core
