// The calculator's model on a real installation: keys in, display text and
// history rows out.
#include <gtest/gtest.h>

#include "core/soporte/aritmetica.h"
#include "formkit/ayudas/calculadora_modelo.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Keys as typed; besides the calculator's own characters, "p" stands for
// M+, "m" for M-, "r" for MR, "x" for MC and "d" for the "00" key.
void teclea(formkit::calculadora_modelo& c, const QString& teclas) {
    // The letters handled here are taken before boton_de_tecla sees them, so a new shorthand must
    // not reuse a character the calculator itself answers to. Capital C and B still reach it and
    // mean clear and delete.
    for (QChar t : teclas) {
        QString boton;
        switch (t.unicode()) {
        case 'p': boton = QStringLiteral("mmas"); break;
        case 'm': boton = QStringLiteral("mmenos"); break;
        case 'r': boton = QStringLiteral("mresulta"); break;
        case 'x': boton = QStringLiteral("mborrar"); break;
        case 'd': boton = QStringLiteral("doble0"); break;
        default: boton = formkit::calculadora_modelo::boton_de_tecla(t);
        }
        // A true result means the button is known, not that the key changed anything: a digit
        // refused for lack of room also returns true. A failed ASSERT leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(c.pulsa(boton)) << "tecla " << QString(t).toStdString();
    }
}

// The expected texts are those left after the last key; historial holds the rows written on the
// way, and memoria says whether the memory counts as occupied.
struct caso {
    const char* nombre;
    QString teclas;
    QString calculando;
    QString resultado;
    QStringList historial;
    bool memoria;
};

// Results are padded on the left to 18 columns, the width of 999,999,999,999.00, so the spaces are
// part of the comparison.
const QString cero = QStringLiteral("              0.00");

// The result follows the keys while the text can be worked out and otherwise keeps its last value:
// 12+3 shows 15.00 and still does after B leaves 12+. Emptying the text does reset it to zero.
// Igual on a text without a value writes no row and leaves the expression. Powers group from the
// left, so 2**3**2 is 8**2 = 64. Igual puts the rounded value into the expression, so 1/3=*3=
// works out 0.33*3 = 0.99, not 1.00. A memory of 5-5 = 0 still counts as occupied until MC.
const caso casos[] = {
    {"termina en operador", "12+=", "12+", "             12.00", {}, false},
    {"un tercio", "1/3=", "            0.33", "              0.33", {"1/3"}, false},
    {"igual sin expresion", "=", "", cero, {}, false},
    {"igual dos veces", "1/3==", "            0.33", "              0.33", {"1/3", "0.33"}, false},
    {"potencia", "2**3", "2**3", "              8.00", {}, false},
    {"potencia de izquierda a derecha", "2**3**2", "2**3**2", "             64.00", {}, false},
    {"producto antes que suma", "2+3*4", "2+3*4", "             14.00", {}, false},
    {"restas de izquierda a derecha", "10-4-3", "10-4-3", "              3.00", {}, false},
    {"divisiones de izquierda a derecha", "8/2/2", "8/2/2", "              2.00", {}, false},
    {"signo delante de un numero", "5*-3", "5*-3", "            -15.00", {}, false},
    {"negativo con igual", "5-8=", "           -3.00", "             -3.00", {"5-8"}, false},
    {"redondeo como se escribe", "1.005", "1.005", "              1.01", {}, false},
    {"sin cero delante", ".5+.5", ".5+.5", "              1.00", {}, false},
    {"dos puntos", "1..2", "1..2", "              1.00", {}, false},
    {"doble cero", "5d", "500", "            500.00", {}, false},
    {"miles", "1234.5", "1234.5", "          1,234.50", {}, false},
    {"borrar un caracter", "5B", "", cero, {}, false},
    {"borrar deja operador", "12+3B", "12+", "             15.00", {}, false},
    {"cancelar", "12+3C", "", cero, {}, false},
    {"division por cero", "5/0=", "5/0", "              5.00", {}, false},
    {"desborde de la pantalla", "999999999999*10=", "999999999999*10", "999,999,999,999.00", {}, false},
    {"desborde negativo", "-99999999999*10=", "-99999999999*10", "-99,999,999,999.00", {}, false},
    {"memoria igual a cero", "5pmr", "5", cero, {}, true},
    {"memoria suma dos veces", "5ppr", "5", "             10.00", {}, true},
    {"memoria borrada", "5pxr", "5", cero, {}, false},
    {"MR no cambia la expresion", "5pC3r", "3", "              5.00", {}, true},
    {"sigue desde el valor redondeado", "1/3=*3=", "            0.99", "              0.99",
     {"1/3", "0.33*3"}, false},
};

TEST(calculadora_modelo, casos) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case opens a calculator of its own on an empty history.
        formkit::calculadora_modelo m(*e);
        // The cases share one environment and history rows outlive the calculator that wrote them,
        // so without this the rows of an earlier case would appear in the next.
        ASSERT_TRUE(m.vacia_historial());
        teclea(m, c.teclas);
        EXPECT_EQ(m.calculando(), c.calculando);
        EXPECT_EQ(m.resultado(), c.resultado);
        const std::vector<QString> h = m.historial();
        EXPECT_EQ(QStringList(h.begin(), h.end()), c.historial);
        EXPECT_EQ(m.memoria_ocupada(), c.memoria);
        // Division by zero and overflow must show up in the display alone, with nothing recorded
        // by the scripted services.
        EXPECT_TRUE(srv.vistos().empty());
    }
}

TEST(calculadora_modelo, texto_mas_largo_que_el_historial) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    formkit::calculadora_modelo m(*e);
    // 200 characters, the field's width, that end in an operator: one more
    // key would not fit, so it is refused and the display stays.
    const QString lleno = QStringLiteral("1+").repeated(100);
    // The refused 1 leaves the text ending in +, so the igual that follows has nothing complete to
    // work out and must not add a row.
    teclea(m, lleno + QStringLiteral("1="));
    EXPECT_EQ(m.calculando(), lleno);
    // The value dates from character 199, when the text was a sum of one hundred ones; the last +
    // does not alter it.
    EXPECT_EQ(m.resultado(), QStringLiteral("            100.00"));
    EXPECT_TRUE(m.historial().empty());

    // Exactly 200 characters are kept whole.
    teclea(m, QStringLiteral("C") + QStringLiteral("1+").repeated(99) + QStringLiteral("11="));
    // 99 pairs and the two digits of 11 make 198 + 2 = 200 characters, and the sum is 99 + 11 =
    // 110.
    ASSERT_EQ(m.historial().size(), 1u);
    EXPECT_EQ(m.historial()[0].size(), 200);
    EXPECT_EQ(m.resultado(), QStringLiteral("            110.00"));
    // A longer text handed back from outside is refused as well.
    m.retorno(QStringLiteral("2+").repeated(100) + QStringLiteral("2"));
    // Igual had already replaced the expression with its padded result, so the refusal of the 201
    // characters shows as 110.00 still being there.
    EXPECT_EQ(m.calculando().trimmed(), QStringLiteral("110.00"));
}

TEST(calculadora_modelo, abre_crea_y_cierra_el_historial) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // This leaves periodo as the selected table before the model opens its own, so that cerrar can
    // be checked for putting the selection back.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    {
        formkit::calculadora_modelo m(*e);
        EXPECT_EQ(m.resultado(), cero);
        EXPECT_TRUE(e->datos.existe_tabla(QStringLiteral("emp"), QStringLiteral("calculadora")));
        teclea(m, QStringLiteral("2+2="));
        // A text handed back loses its outer spaces and is worked out at once, without igual, so
        // it adds no row to the history.
        m.retorno(QStringLiteral("  7*6 "));
        EXPECT_EQ(m.calculando(), QStringLiteral("7*6"));
        EXPECT_EQ(m.resultado(), QStringLiteral("             42.00"));
        // An empty text means that nothing was chosen, and the expression must survive it.
        m.retorno(QString());
        EXPECT_EQ(m.calculando(), QStringLiteral("7*6"));
        m.cerrar();
        EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("periodo"));
        EXPECT_EQ(e->datos.alias(QStringLiteral("calculadora")), nullptr);
    }
    // The rows stay with the company; a new calculator starts with an empty memory.
    formkit::calculadora_modelo otra(*e);
    // 7*6 is absent because it was handed back and no igual followed. The rows have to be read
    // before vacia_historial below removes them.
    EXPECT_EQ(otra.historial(), std::vector<QString>{QStringLiteral("2+2")});
    EXPECT_FALSE(otra.memoria_ocupada());
    EXPECT_TRUE(otra.vacia_historial());
    EXPECT_TRUE(otra.historial().empty());
}

TEST(calculadora_modelo, fila_inicial_del_historial) {
    // The history shows its last 20 rows, so the first one in view is the row count less 20, but
    // not below zero: 25 gives 5, and 20 or fewer give 0.
    const std::pair<int, int> casos_filas[] = {{25, 5}, {21, 1}, {20, 0}, {5, 0}, {0, 0}};
    for (auto [filas, primera] : casos_filas)
        EXPECT_EQ(formkit::calculadora_modelo::fila_inicial_historial(filas), primera) << filas;
}

TEST(calculadora_modelo, expresiones_que_no_son_numeros) {
    // The evaluator returns no value instead of a partial one: 12+ is not read as 12 here, even
    // though the display goes on showing 12.00 for it. Brackets, exponents, decimal commas and
    // inner spaces are outside its grammar.
    for (const char* t : {"", "+", "12+", "1..2", "*3", "2***3", "5/0", "1/(2)", "1e5", "1,5", "12 3", "abc"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(core::evalua_calculo(QString::fromLatin1(t)).has_value());
    }
    // A long run of signs is read without recursion.
    EXPECT_EQ(core::evalua_calculo(QStringLiteral("-").repeated(100001) + QStringLiteral("2")), -2.0);
    // 9**999 is about 10 to the 953rd, beyond the range of a double, and must come back as no
    // value rather than infinity.
    EXPECT_FALSE(core::evalua_calculo(QStringLiteral("9**999")).has_value());
}

TEST(calculadora_modelo, botones_desconocidos) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    formkit::calculadora_modelo m(*e);
    // An unknown name is reported by the return value, which is what teclea relies on to catch a
    // wrong key.
    EXPECT_FALSE(m.pulsa(QStringLiteral("raiz")));
    EXPECT_EQ(formkit::calculadora_modelo::boton_de_tecla(QLatin1Char('t')), QStringLiteral("copiar"));
    EXPECT_TRUE(formkit::calculadora_modelo::boton_de_tecla(QLatin1Char('%')).isEmpty());
}

}  // namespace
