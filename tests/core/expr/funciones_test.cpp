// The closed list of functions, and the program routines stored texts call.
#include <gtest/gtest.h>

#include "core/expr/funciones.h"
#include "core/expr/rutinas_programa.h"
#include "tests/core/expr/apoyo_expr.h"

namespace {

using core::valor;
using prueba_expr::fila_ori;
using prueba_expr::ver;

using prueba_expr::caso;

TEST(funciones, de_la_lista) {
    // Several cases fix a choice between conventions. MOD takes the sign of the divisor, so
    // MOD(-7, 3) is 2, since -7 = 3 * -3 + 2. INT cuts towards zero, while ROUND sends halves away
    // from it. PADL on a text that is too long keeps its right end, and an impossible date such as
    // 31/02 becomes an empty one.
    const caso casos[] = {
        {"SUBSTR('ABCDEF', 2, 3)", valor("BCD")},
        {"SUBSTR('ABCDEF', 5)", valor("EF")},
        {"SUBSTR('ABC', 0, 2)", valor("")},
        {"SUBSTR('ABC', 9, 2)", valor("")},
        {"LEFT('ABC', 5)", valor("ABC")},
        {"RIGHT('ABC', -1)", valor("")},
        {"ALLTRIM('  a b  ')", valor("a b")},
        {"LTRIM('  a ')", valor("a ")},
        {"RTRIM('  a ')", valor("  a")},
        {"TRIM('a  ')", valor("a")},
        {"UPPER('año')", valor("AÑO")},
        {"LOWER('ÁB')", valor("áb")},
        {"LEN('')", 0.0},
        {"PADL('7', 3, '0')", valor("007")},
        {"PADR('ab', 4)", valor("ab  ")},
        {"PADC('ab', 6, '*')", valor("**ab**")},
        {"PADL('abcd', 2)", valor("cd")},
        {"PADL(42, 5)", valor("   42")},
        {"SPACE(3)", valor("   ")},
        {"REPLICATE('ab', 3)", valor("ababab")},
        {"STR(3.14159, 8, 2)", valor("    3.14")},
        {"STR(5)", valor("         5")},
        {"STR(123456, 3)", valor("***")},
        {"VAL(' 12.5abc')", 12.5},
        {"VAL('-3')", -3.0},
        {"VAL('x')", 0.0},
        {"ROUND(2.675, 2)", 2.68},
        {"ROUND(-2.5, 0)", -3.0},
        {"ROUND(1234.5, -2)", 1200.0},
        {"ABS(-4)", 4.0},
        {"INT(-4.7)", -4.0},
        {"MOD(7, 3)", 1.0},
        {"MOD(-7, 3)", 2.0},
        {"MAX(3, 9, 4)", 9.0},
        {"MIN('b', 'a')", valor("a")},
        {"DAY(CTOD('05/03/2024'))", 5.0},
        {"MONTH(CTOD('05/03/2024'))", 3.0},
        {"YEAR(CTOD('05/03/2024'))", 2024.0},
        {"DTOC(CTOD('5/3/2024'))", valor("05/03/2024")},
        {"DTOS(CTOD('05/03/2024'))", valor("20240305")},
        {"DTOC(CTOD('31/02/2024'))", valor("")},
        {"EMPTY('   ')", true},
        {"EMPTY(0)", true},
        {"EMPTY(CTOD(''))", true},
        {"EMPTY(ORI.TIPO)", false},
        {"RECNO()", 7.0},
        {"RECNO('ori')", 7.0},
        {"F_NIVEL('1.1.01', 2)", valor("1.1.                ")},
        {"EL_MES(ORI.FECHA)", valor("Marzo")},
        {"F_MES(CTOD(''))", valor("Error Fecha")},
        {"F_FECHA(CTOD('05/03/2023'))", valor("domingo, 5 de marzo de 2023")},
    };
    // Supplies what the cases read from a row: record number 7, type FA and a date in March.
    // RECNO('ori') also shows that the alias is found whatever its case.
    fila_ori f;
    prueba_expr::comprobar(casos, [&](const char* t) { return f.eval(t); });
}

// IIF evaluates only the branch it takes: the other may fail or be costly.
TEST(funciones, iif_evalua_una_rama) {
    fila_ori f;
    // The amount is 100, so the condition holds and the division by zero is never reached.
    EXPECT_EQ(f.eval("IIF(ORI.MONTO > 50, 'grande', 1/0)").valor(), valor("grande"));
    EXPECT_EQ(f.eval("IIF(ORI.MONTO > 500, 1/0, 0)").valor(), valor(0.0));
    // Here the failing branch is the one taken. This shows that 1/0 really is an error, without
    // which the two checks above would prove nothing.
    EXPECT_FALSE(f.eval("IIF(ORI.MONTO > 50, 1/0, 0)").ok());
}

TEST(funciones, rutinas_de_niveles_y_meses) {
    struct nivel {
        const char* codigo;
        int n;
        const char* esperado;
    };
    // Level n is the code up to and including its nth period, as long as something follows it:
    // 1.1.01 at level 2 gives 1.1., but 1.1. at level 2 gives nothing, because that would be the
    // whole code. Outer blanks are ignored, and level 0 is empty.
    const nivel casos[] = {
        {"1.1.01", 1, "1."}, {"1.1.01", 2, "1.1."}, {"1.1.01", 3, ""},
        {"1.1.", 1, "1."},   {"1.1.", 2, ""},       {" 1.1.01.001 ", 3, "1.1.01."},
        {"1.1.01", 0, ""},
    };
    for (const nivel& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.n));
        const QString r = core::f_nivel(QString::fromUtf8(c.codigo), c.n);
        // The result is 20 characters wide even when no level is found, so the width is checked
        // before the blanks are trimmed away.
        EXPECT_EQ(r.size(), 20);
        EXPECT_EQ(r.trimmed(), QString::fromUtf8(c.esperado));
    }
    // The two month routines differ: el_mes answers a null date with this text, while F_MES gives
    // Error Fecha in the list above, and f_mes writes the month in capitals.
    EXPECT_EQ(core::el_mes(QDate()), QStringLiteral("No Disponible"));
    EXPECT_EQ(core::f_mes(QDate(2024, 12, 1)), QStringLiteral("DICIEMBRE"));
}

// Nothing in the list writes, opens a file, sends or runs a command: the
// list is closed and these names are not in it.
TEST(funciones, la_lista_es_cerrada) {
    // A negative index from buscar_funcion means that the name is unknown. A function added under
    // one of these names fails here.
    for (const char* nombre : {"fopen", "run", "execscript", "evaluate", "sys", "strtofile", "delete", "replace",
                               "f_remplaza", "envia_correo", "verifica_actual", "verifica_calendario"}) {
        SCOPED_TRACE(nombre);
        EXPECT_LT(core::expr::buscar_funcion(QString::fromLatin1(nombre)), 0);
    }
    // Holds for the whole list, so a new function that accepts more than 8 arguments fails here
    // too.
    for (const core::expr::funcion& f : core::expr::funciones())
        EXPECT_LE(core::expr::maximo_argumentos(f), 8) << f.nombre;
}

TEST(funciones, las_rutinas_del_programa_piden_el_programa) {
    fila_ori f;  // an ambito with no program behind it
    // A routine that needs the program must report an ordinary expression error when the scope was
    // built from a row in memory alone.
    auto r = f.eval("ELIVA(CTOD('01/01/2024'), 'A')");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().clase, core::clase_fallo::expresion);
}

}  // namespace
