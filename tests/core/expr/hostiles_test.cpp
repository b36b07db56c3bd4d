// Texts that would crash, overflow the stack or eat the memory of a naive
// evaluator give an error instead. Inputs the fuzzer finds belong here too.
#include <gtest/gtest.h>

#include "tests/core/expr/apoyo_expr.h"

namespace {

using core::valor;
using prueba_expr::fila_ori;
using prueba_expr::ver;

// Compiles and evaluates as two steps and returns the error of whichever fails first, so the tests
// below need not know which step refuses a text. Each call gets its own row, so no text affects
// the next.
core::resultado<core::valor> evaluar(const QString& texto) {
    fila_ori f;
    auto x = core::expr::expresion::compilar(texto);
    if (!x) return x.error();
    return f.am.evaluar(x.valor());
}

// Failing is not enough: the error must be of the expression class and its place must begin with a
// position in the text. The ASSERT leaves this helper before error() is read on a result that
// succeeded.
void falla_con_clase_expresion(const QString& texto) {
    auto r = evaluar(texto);
    ASSERT_FALSE(r.ok()) << ver(r);
    EXPECT_EQ(r.error().clase, core::clase_fallo::expresion);
    EXPECT_TRUE(r.error().lugar.startsWith(QStringLiteral("posición ")));
}

TEST(hostiles, anidamiento_profundo) {
    const int n = 100000;
    // One case for each way of nesting: parentheses, signs, NOT, a lazily evaluated function and
    // an ordinary call. Each must be stopped by a depth limit before the stack runs out.
    falla_con_clase_expresion(QString(n, QLatin1Char('(')) + QStringLiteral("1") + QString(n, QLatin1Char(')')));
    falla_con_clase_expresion(QString(n, QLatin1Char('-')) + QStringLiteral("1"));
    falla_con_clase_expresion(QStringLiteral("NOT ").repeated(n) + QStringLiteral("VERDAD"));
    falla_con_clase_expresion(QStringLiteral("IIF(VERDAD,").repeated(n) + QStringLiteral("1"));
    falla_con_clase_expresion(QStringLiteral("ABS(").repeated(n) + QStringLiteral("1") + QString(n, QLatin1Char(')')));
    // A long flat chain is a deep tree too.
    falla_con_clase_expresion(QStringLiteral("1") + QStringLiteral("+1").repeated(500000));
}

TEST(hostiles, textos_grandes) {
    // 1,048,576 characters. Length alone is no error: the closed literal must come back whole,
    // while the same text without its closing quote or bracket, or ending in an operator, must
    // fail.
    const QString grande(1 << 20, QLatin1Char('a'));
    auto r = evaluar(QLatin1Char('"') + grande + QLatin1Char('"'));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor().texto().size(), grande.size());
    falla_con_clase_expresion(QLatin1Char('\'') + grande);
    falla_con_clase_expresion(QLatin1Char('[') + grande);
    falla_con_clase_expresion(grande + QStringLiteral(" +"));
}

TEST(hostiles, resultados_sin_medida) {
    for (const char* t : {"REPLICATE('abc', 1000000000)", "SPACE(10000000000000000000000)", "PADL('a', 2000000000)",
                          "STR(1, 1000000000000)", "REPLICATE(REPLICATE('x', 4000000), 4000000)",
                          "SPACE(4000000) + SPACE(4000000) + SPACE(4000000)"}) {
        // The limit has to cover joined texts as well as single calls: the last case asks for
        // three pieces of 4,000,000 characters, 12,000,000 in all.
        SCOPED_TRACE(t);
        falla_con_clase_expresion(QString::fromLatin1(t));
    }
    // Numbers beyond any integer are clamped, never cast as they are.
    for (const char* t : {"LEFT('abc', 10000000000000000000000)", "SUBSTR('abc', -10000000000000000000000, 10000000000000000000000)", "CTOD('01/01/2024') + 10000000000000000000000",
                          "ROUND(1, 10000000000000000000000)", "STR(10000000000000000000000, 10)", "RIGHT('abc', 0/1)", "F_NIVEL('1.1', 10000000000000000000000)"}) {
        SCOPED_TRACE(t);
        auto r = evaluar(QString::fromLatin1(t));
        // Only success is required here, since converting an out-of-range double to an integer is
        // undefined behaviour in C++. The values themselves are not compared.
        EXPECT_TRUE(r.ok()) << ver(r);
    }
}

TEST(hostiles, fragmentos_rotos) {
    // Broken fragments: each either evaluates or fails as an expression.
    for (const char* t : {"(", ")", ",", "ori.", "IIF(", "IIF()", "F_OBTENER(1,2,3,4,5)", "'", "\"", "[", "]",
                          "1..2", "ori..x", "a.b.c", "MAX()", "-", "NOT", "1 AND", "((1)", "!1", "1 !", "=1"}) {
        SCOPED_TRACE(t);
        auto r = evaluar(QString::fromLatin1(t));
        // Either outcome passes, so the list can grow without deciding whether a fragment is
        // valid; a crash or an error of another class is what fails.
        if (!r.ok()) {
            EXPECT_EQ(r.error().clase, core::clase_fallo::expresion);
        }
    }
}

}  // namespace
