#include "core/datos/plantilla.h"

#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>

#include "core/datos/sqlite.h"

namespace core {

namespace {

constexpr qint64 tamano_maximo = 16 * 1024 * 1024;

fallo falla_plantilla(const QString& ruta, const QString& que) {
    return hacer_fallo(clase_fallo::plantilla,
                       QStringLiteral("La plantilla de la tabla está dañada: %1").arg(ruta), ruta, que);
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
    const QString texto = QString::fromUtf8(f.readAll());

    // Statements end where SQLite says they are complete; comment lines go.
    QStringList sentencias;
    QString actual;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString t = linea.trimmed();
        if (actual.isEmpty() && (t.isEmpty() || t.startsWith(QLatin1String("--")))) continue;
        actual += linea + QLatin1Char('\n');
        if (sqlite3_complete(actual.toUtf8().constData())) {
            sentencias << actual.trimmed();
            actual.clear();
        }
    }
    if (!actual.trimmed().isEmpty()) return falla_plantilla(ruta, QStringLiteral("sentencia sin terminar"));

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
    for (const QString& s : sentencias) {
        if (auto m = re_tabla.match(s); m.hasMatch()) {
            if (m.captured(1).toLower() != p.tabla || !p.crear.isEmpty())
                return falla_plantilla(ruta, QStringLiteral("CREATE TABLE de otra tabla: ") + s.left(80));
            p.crear = m.captured(2);
        } else if (auto mi = re_indice.match(s); mi.hasMatch()) {
            if (mi.captured(3).toLower() != p.tabla)
                return falla_plantilla(ruta, QStringLiteral("índice de otra tabla: ") + s.left(80));
            p.indices.push_back({mi.captured(2), !mi.captured(1).isEmpty(), mi.captured(4)});
        } else if (auto mf = re_fila.match(s); mf.hasMatch()) {
            if (mf.captured(1).toLower() != p.tabla)
                return falla_plantilla(ruta, QStringLiteral("filas de otra tabla: ") + s.left(80));
            p.filas << mf.captured(2);
        } else {
            return falla_plantilla(ruta, QStringLiteral("sentencia no admitida: ") + s.left(80));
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
    if (auto h = db.ejecuta(QStringLiteral("CREATE TABLE ") + destino + QLatin1Char(' ') + crear); !h)
        return h;
    for (const indice& i : indices) {
        const QString sql = QStringLiteral("CREATE %1INDEX %2.%3 ON %4 %5")
                                .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), ident(esquema),
                                     ident(i.nombre), ident(nombre), i.resto);
        if (auto h = db.ejecuta(sql); !h) return h;
    }
    if (con_filas) {
        for (const QString& f : filas)
            if (auto h = db.ejecuta(QStringLiteral("INSERT INTO ") + destino + QLatin1Char(' ') + f); !h)
                return h;
    }
    return t.confirma();
}

}  // namespace core
