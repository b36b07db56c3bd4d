// The language itself: precedence, the two text comparisons, padded fields,
// names and their order of resolution, and typed errors with positions.
#include <gtest/gtest.h>

#include "core/base/globales.h"
#include "tests/core/expr/apoyo_expr.h"

namespace {

using core::valor;
using core::expr::modo_texto;
using prueba_expr::fila_ori;
using prueba_expr::ver;

using prueba_expr::caso;

// Many of these rows tell two groupings apart. 10-4-3 gives 3 only when read from the left, since
// 10-(4-3) would be 9, and 24/4/2 would be 12 from the right. NOT binds looser than a comparison
// but tighter than AND: NOT 1 > 2 negates the whole comparison, while NOT FALSO AND FALSO is (NOT
// FALSO) AND FALSO, which is false.
TEST(lenguaje, precedencia_y_literales) {
    const caso casos[] = {
        {"1+2*3", 7.0},
        {"(1+2)*3", 9.0},
        {"10-4-3", 3.0},
        {"24/4/2", 3.0},
        {"-2*3", -6.0},
        {"2--3", 5.0},
        {"-(1+2)", -3.0},
        {"1.5+.5", 2.0},
        {"1+2>2", true},
        {"2*3=6 AND 1<2", true},
        {"VERDAD OR FALSO AND FALSO", true},
        {"(VERDAD OR FALSO) AND FALSO", false},
        {"NOT FALSO AND FALSO", false},
        {"NOT 1 > 2", true},
        {"1 < 2 = VERDAD", true},
        {"\"A\"+'B'+[C]", valor("ABC")},
        {"'di\"jo' + [it's]", valor("di\"joit's")},
        {"verdad", true},
        {"Falso", false},
        {"iIf(1=1, 'si', 'no')", valor("si")},
        {"ori.MONTO * 2", 200.0},
        {"Monto + 1", 101.0},
        {"CTOD('05/03/2024') + 30 = CTOD('04/04/2024')", true},
        {"CTOD('05/03/2024') - CTOD('01/03/2024')", 4.0},
        {"ORI.fecha >= CTOD('01/01/2024') AND ORI.activo", true},
    };
    // The field cases rest on the values this row starts with: MONTO is 100, so ori.MONTO * 2
    // gives 200 and the name without its alias, Monto + 1, gives 101.
    fila_ori f;
    prueba_expr::comprobar(casos, [&](const char* t) { return f.eval(t); });
}

TEST(lenguaje, and_or_not_son_palabras_enteras) {
    // The three names begin with the letters of OR, NOT and AND, so a reader that took an operator
    // off the front of a name would break them up. Read whole, the text is 1 + 2 * 3 = 7.
    fila_ori f;
    f.am.variable(QStringLiteral("orden"), valor(1.0));
    f.am.variable(QStringLiteral("nota"), valor(2.0));
    f.am.variable(QStringLiteral("andes"), valor(3.0));
    auto r = f.eval("orden + nota * andes");
    ASSERT_TRUE(r.ok()) << ver(r);
    EXPECT_EQ(r.valor(), valor(7.0));
}

// A field holding FA against "F" selects the record
// in the condition, and is false inside IIF of a line text.
TEST(lenguaje, dos_modos_de_comparar_textos) {
    struct modos {
        const char* texto;
        bool hasta_el_menor;
        bool sin_blancos;
    };
    // ORI.TIPO holds FA, and ORI.CUENTA holds 1.1 padded to ten characters. Up to the shorter
    // text, FA equals FAB because two characters are compared, but the padded account differs from
    // 1.10 at the fourth one, a blank against a 0. The other mode drops trailing blanks and then
    // wants equal lengths. != is the opposite of = in both modes, while < and > give the same
    // result in both.
    const modos casos[] = {
        {"ORI.TIPO = 'F'", true, false},
        {"ORI.TIPO = 'FA'", true, true},
        {"ORI.TIPO = 'FAB'", true, false},
        {"'' = ORI.TIPO", true, false},
        {"ORI.CUENTA = '1.1'", true, true},      // the field's blanks are trailing
        {"ORI.CUENTA = '1.1 '", true, true},
        {"ORI.CUENTA = '1.10'", false, false},
        {"ORI.TIPO != 'F'", false, true},
        {"'AB' = 'ABC'", true, false},
        {"'B' > 'ABC'", true, true},             // other comparisons: character codes
        {"ORI.CUENTA > '1.1'", true, true},
        {"'a' < 'B'", false, false},
    };
    for (const modos& c : casos) {
        SCOPED_TRACE(c.texto);
        fila_ori f;
        f.am.modo = modo_texto::hasta_el_menor;
        auto a = f.eval(c.texto);
        ASSERT_TRUE(a.ok()) << ver(a);
        EXPECT_EQ(a.valor(), valor(c.hasta_el_menor));
        // The same row is switched to the second mode and evaluated again, so a difference between
        // the two results comes from the mode alone.
        f.am.modo = modo_texto::sin_blancos_finales;
        auto b = f.eval(c.texto);
        ASSERT_TRUE(b.ok()) << ver(b);
        EXPECT_EQ(b.valor(), valor(c.sin_blancos));
    }
    fila_ori f;
    f.am.modo = modo_texto::sin_blancos_finales;
    // The {true} option puts literals in capitals, which is why the branch written as 'no' is
    // expected as NO. Under hasta_el_menor the condition would hold, since F matches the first
    // letter of FA.
    auto concepto = f.eval("IIF(ORI.TIPO = 'F', 'si', 'no')", {true});
    ASSERT_TRUE(concepto.ok());
    EXPECT_EQ(concepto.valor(), valor("NO"));
}

TEST(lenguaje, campos_rellenos_a_su_ancho) {
    // Blanks count as part of a field: 1.1 in a field of ten leaves seven of them, so LEN is 10,
    // RIGHT of 3 is all blanks and the closing X lands after the padding. A stored text that wants
    // the bare value has to call RTRIM itself.
    const caso casos[] = {
        {"LEN(ORI.CUENTA)", 10.0},
        {"RIGHT(ORI.CUENTA, 3)", valor("   ")},
        {"LEFT(ORI.CUENTA, 4)", valor("1.1 ")},
        {"'X' + ORI.CUENTA + 'X'", valor("X1.1       X")},
        {"SUBSTR(ORI.NOMBRE, 2, 3)", valor("aja")},
        {"RTRIM(ORI.CUENTA) + 'X'", valor("1.1X")},
    };
    fila_ori f;
    prueba_expr::comprobar(casos, [&](const char* t) { return f.eval(t); });
}

// Reference and concept texts: literals in capitals, fields as stored.
TEST(lenguaje, mayusculas_solo_en_los_literales) {
    fila_ori f;
    // Only the quoted part is raised to capitals. The name keeps its small letters and its
    // trailing blanks, so raising the finished text instead would fail here.
    auto r = f.eval("'pago de ' + ori.nombre", {true});
    ASSERT_TRUE(r.ok()) << ver(r);
    EXPECT_EQ(r.valor(), valor("PAGO DE Caja        "));
}

TEST(lenguaje, orden_de_los_nombres) {
    core::globales g;
    g.escribir(QStringLiteral("xtitulo1"), valor("Mayor"));
    core::expr::fila_en_memoria fila(prueba_expr::campos_ori());
    fila.pon(2, valor(5.0));
    core::expr::ambito am(g);
    am.fuente(QStringLiteral("ori"), fila, true);
    // The number returned here is the handle that pon takes further down to change the variable
    // without looking up its name again.
    const int xcosto = am.variable(QStringLiteral("xcosto"), valor(10.0));
    am.variable(QStringLiteral("monto"), valor(99.0));  // a field wins over a variable
    auto x = core::expr::expresion::compilar(QStringLiteral("xcosto * monto"));
    ASSERT_TRUE(x.ok());
    // 10 * 5 shows the field was used; the variable of the same name would have given 990.
    EXPECT_EQ(am.evaluar(x.valor()).valor(), valor(50.0));
    am.pon(xcosto, valor(3.0));
    EXPECT_EQ(am.evaluar(x.valor()).valor(), valor(15.0));
    // The row is changed after it was handed to the scope and after the text was compiled, and 3 *
    // 2 = 6 follows. The scope reads the row when it evaluates, so the row must outlive it.
    fila.pon(2, valor(2.0));
    EXPECT_EQ(am.evaluar(x.valor()).valor(), valor(6.0));

    // Globals are read as they are at each evaluation.
    auto t = core::expr::expresion::compilar(QStringLiteral("XTITULO1 + ' ' + xpic1"));
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(am.evaluar(t.valor()).valor(), valor("Mayor 999,999,999,999.99"));
    g.escribir(QStringLiteral("xtitulo1"), valor("Diario"));
    EXPECT_EQ(am.evaluar(t.valor()).valor(), valor("Diario 999,999,999,999.99"));
}

TEST(lenguaje, nombres_desconocidos) {
    fila_ori f;
    auto r = f.eval("IIF(VERDAD, 1, ORI.NADA)");  // the branch not taken is not read
    ASSERT_TRUE(r.ok()) << ver(r);
    EXPECT_EQ(r.valor(), valor(1.0));

    auto error = f.eval("nada_de_nada");
    ASSERT_FALSE(error.ok());
    EXPECT_EQ(error.error().clase, core::clase_fallo::expresion);

    // From here on an unknown plain name gives a null value instead of an error, and EMPTY takes
    // that null as empty. The setting stays on for the alias check at the end, which shows that it
    // does not cover a missing alias.
    f.am.desconocidos_sin_valor = true;
    auto vacio = f.eval("nada_de_nada");
    ASSERT_TRUE(vacio.ok());
    EXPECT_TRUE(vacio.valor().es_nulo());
    EXPECT_EQ(f.eval("EMPTY(nada_de_nada)").valor(), valor(true));
    // An alias that is not there stays an error: it is a fault, not a blank.
    EXPECT_FALSE(f.eval("AR9.CAMPO").ok());
}

TEST(lenguaje, errores_con_su_posicion) {
    struct error {
        const char* texto;
        int posicion;
        const char* mensaje;
    };
    // Positions count from 1. A text that ends too soon is reported one past its last character,
    // so the three characters of 1 + give 4. An unclosed text points at its opening quote, blanks
    // before it included. Wrong operands point at the operator, as in ORI.TIPO = 1 at 10, and a
    // function's complaints at the first letter of its name, so MOD(5, 0) gives 1 where 2 / (1-1)
    // gives 3.
    const error casos[] = {
        {"", 1, "vacía"},
        {"1 +", 4, "termina antes"},
        {"  'abc", 3, "Falta cerrar el texto"},
        {"[abc", 1, "Falta cerrar el texto"},
        {"1 + 'a'", 3, "Tipos incompatibles: número + texto"},
        {"2 / (1-1)", 3, "División por cero"},
        {"MOD(5, 0)", 1, "división por cero"},
        {"1 + FOO(1)", 5, "Función desconocida: FOO"},
        {"ORI.NADA", 1, "El campo NADA no existe en ORI"},
        {"ori.monto + xyz", 13, "Nombre desconocido: XYZ"},
        {"SUBSTR('a')", 1, "lleva de 2 a 3 argumentos"},
        {"1 2", 3, "Sobra texto"},
        {"(1", 3, "paréntesis"},
        {"1 @ 2", 3, "Carácter no válido"},
        {"IIF(1, 2, 3)", 1, "IIF espera un valor lógico"},
        {"LEFT(5, 1)", 1, "el argumento 1 debe ser un texto"},
        {"VERDAD AND 1", 8, "AND espera un valor lógico"},
        {"-'a'", 1, "signo menos"},
        {"ORI.TIPO = 1", 10, "Tipos incompatibles: texto = número"},
        {"CTOD('01/01/2024') > 'x'", 20, "Tipos incompatibles"},
        {"MAX(1, 'a')", 1, "mismo tipo"},
        {"DAY('no es fecha')", 1, "debe ser una fecha"},
    };
    for (const error& c : casos) {
        SCOPED_TRACE(c.texto);
        fila_ori f;
        auto r = f.eval(c.texto);
        ASSERT_FALSE(r.ok()) << ver(r);
        // Faults of syntax and faults found while evaluating share this class, so a caller handles
        // both in one way.
        EXPECT_EQ(r.error().clase, core::clase_fallo::expresion);
        EXPECT_EQ(r.error().lugar, QStringLiteral("posición %1").arg(c.posicion));
        EXPECT_TRUE(r.error().mensaje.contains(QString::fromUtf8(c.mensaje))) << r.error().mensaje.toStdString();
    }
}

TEST(lenguaje, se_compila_una_vez_y_se_evalua_muchas) {
    fila_ori f;
    auto x = core::expr::expresion::compilar(QStringLiteral("ORI.MONTO * 2"));
    ASSERT_TRUE(x.ok());
    for (int i = 1; i <= 3; ++i) {
        // The field takes 1, 2 and 3 and the results must be 2, 4 and 6. A result kept inside the
        // compiled expression would stay at 2.
        f.fila.pon(2, valor(static_cast<double>(i)));
        EXPECT_EQ(f.am.evaluar(x.valor()).valor(), valor(2.0 * i));
    }
    // A copy shares the parsed tree.
    core::expr::expresion copia = x.valor();
    EXPECT_EQ(&copia.a(), &x.valor().a());
}

}  // namespace
