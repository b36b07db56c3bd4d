#pragma once
// Helpers of the engine's tests: a table in memory, a layout from JSON
// text, and readers of what the pages hold.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/base/globales.h"
#include "core/datos/sqlite.h"
#include "core/informe/cursor.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace prueba {

using core::valor;
using core::informe::documento;
using core::informe::pagina;
using core::informe::trazo;

// A layout file: the fixed head and the parts the case gives.
inline QByteArray json_informe(const char* partes) {
    return QByteArray(R"({"formato": "tarvo-informe", "version": 1, )") + partes + "}";
}

// The table "mov" of movements, in memory.
class movimientos {
public:
    movimientos() {
        EXPECT_TRUE(db.abre(QStringLiteral(":memory:")).ok());
        EXPECT_TRUE(db.ejecuta(QStringLiteral("CREATE TABLE mov (recno INTEGER PRIMARY KEY AUTOINCREMENT, "
                                              "cuenta CHAR(10), mes CHAR(2), monto NUMERIC(12,2), nota CHAR(60))"))
                        .ok());
    }
    void fila(const char* cuenta, const char* mes, double monto, const char* nota = "") {
        auto s = db.prepara(QStringLiteral("INSERT INTO mov (cuenta, mes, monto, nota) VALUES (?, ?, ?, ?)"));
        ASSERT_TRUE(s.ok());
        s.valor().liga(1, cuenta).liga(2, mes).liga(3, monto).liga(4, nota);
        ASSERT_TRUE(s.valor().ejecuta().ok());
    }
    core::resultado<documento> componer(const QByteArray& json, const QString& condicion = {}) {
        auto d = core::informe::leer_diseno(json);
        if (!d) return d.error();
        auto s = db.prepara(QStringLiteral("SELECT * FROM mov ORDER BY recno"));
        if (!s) return s.error();
        auto c = core::informe::cursor::de_sentencia(std::move(s).valor());
        if (!c) return c.error();
        auto ev = core::informe::evaluador_globales(g);
        core::informe::opciones_composicion o;
        o.condicion = condicion;
        o.carpeta_imagenes = carpeta_imagenes;
        o.ahora = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 0));
        return core::informe::componer(d.valor(), *c.valor(), *ev, o);
    }

    core::conexion db;
    core::globales g;
    QString carpeta_imagenes;
};

// The texts of a page in the order they were placed.
inline QStringList textos(const pagina& p) {
    QStringList l;
    for (const trazo& t : p.trazos)
        if (t.tipo == core::informe::tipo_trazo::texto) l << t.texto;
    return l;
}

// Every text of a page that begins with the prefix.
inline QStringList con_prefijo(const pagina& p, const QString& prefijo) {
    QStringList l;
    for (const QString& t : textos(p))
        if (t.startsWith(prefijo)) l << t;
    return l;
}

inline const trazo* busca(const pagina& p, const QString& texto) {
    for (const trazo& t : p.trazos)
        if (t.tipo == core::informe::tipo_trazo::texto && t.texto == texto) return &t;
    return nullptr;
}

// "1.234,56" back to cents.
inline std::int64_t centimos(QString t) {
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::llround(t.toDouble() * 100);
}

}  // namespace prueba
