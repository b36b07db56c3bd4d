#pragma once
// A source row for the language's tests: ORI with a 2-character type
// holding "FA", a 10-character account holding "1.1", an amount, a date,
// a logical and a name in mixed case.
#include <gtest/gtest.h>

#include "core/datos/estructura.h"
#include "core/expr/ambito.h"

namespace prueba_expr {

inline std::vector<core::campo> campos_ori() {
    return {core::leer_tipo(QStringLiteral("tipo"), QStringLiteral("CHAR(2)")),
            core::leer_tipo(QStringLiteral("cuenta"), QStringLiteral("CHAR(10)")),
            core::leer_tipo(QStringLiteral("monto"), QStringLiteral("NUMERIC(12,2)")),
            core::leer_tipo(QStringLiteral("fecha"), QStringLiteral("DATE")),
            core::leer_tipo(QStringLiteral("activo"), QStringLiteral("LOGICAL")),
            core::leer_tipo(QStringLiteral("nombre"), QStringLiteral("CHAR(12)"))};
}

struct fila_ori {
    fila_ori() : fila(campos_ori()) {
        fila.pon(0, core::valor("FA"));
        fila.pon(1, core::valor("1.1"));
        fila.pon(2, core::valor(100.0));
        fila.pon(3, core::valor(QStringLiteral("2024-03-05")));
        fila.pon(4, core::valor(1.0));
        fila.pon(5, core::valor("Caja"));
        fila.pon_recno(7);
        am.fuente(QStringLiteral("ORI"), fila, true);
    }
    core::resultado<core::valor> eval(const char* texto, core::expr::opciones_analisis o = {}) {
        auto x = core::expr::expresion::compilar(QString::fromUtf8(texto), o);
        if (!x) return x.error();
        return am.evaluar(x.valor());
    }
    core::expr::fila_en_memoria fila;
    core::expr::ambito am;
};

// The value, or the error's message, for a readable failure.
inline std::string ver(const core::resultado<core::valor>& r) {
    if (!r) return "error: " + r.error().mensaje.toStdString();
    return r.valor().mostrar().toStdString();
}

struct caso {
    const char* texto;
    core::valor esperado;
};

// Each text evaluates, through evaluar, to its expected value.
template <size_t N, class Evaluar>
void comprobar(const caso (&casos)[N], Evaluar evaluar) {
    for (const caso& c : casos) {
        SCOPED_TRACE(c.texto);
        core::resultado<core::valor> r = evaluar(c.texto);
        ASSERT_TRUE(r.ok()) << ver(r);
        EXPECT_EQ(r.valor(), c.esperado) << ver(r);
    }
}

}  // namespace prueba_expr
