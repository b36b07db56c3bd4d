// The start-up library's small utilities and obtener, as stored texts call them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/expr/utilidades.h"
#include "tests/core/expr/apoyo_expr.h"
#include "tests/core/expr/apoyo_programa.h"

namespace {

using core::valor;
using prueba_expr::caso;
using prueba_expr::ver;

// These calls run on a plain row with no program behind them. SIGUIENTE adds one and fills with
// zeros up to the width, so 41 at width 5 gives 00042, and a result wider than asked is kept
// whole. F_CENTRADO halves the difference and cuts toward zero: 69 / 2 gives 34 and -3 / 2 gives
// -1, where rounding down would give -2. DIASEMANA answers Error for 2.5 instead of rounding it.
TEST(utilidades, sin_programa) {
    const caso casos[] = {
        {"DIASEMANA(1)", valor("Domingo ")},
        {"DIASEMANA(4)", valor("Miércoles ")},
        {"DIASEMANA(7)", valor("Sábado ")},
        {"DIASEMANA(0)", valor("Error ")},
        {"DIASEMANA(8)", valor("Error ")},
        {"DIASEMANA(2.5)", valor("Error ")},
        {"SIGUIENTE('41', 5)", valor("00042")},
        {"SIGUIENTE('  0099', 3)", valor("100")},
        {"SIGUIENTE('999', 3)", valor("1000")},  // a code is never cut
        {"SIGUIENTE('', 4)", valor("0001")},
        {"SIGUIENTE('7', 0)", valor("8")},
        {"F_CENTRADO(100, 31)", 34.0},
        {"F_CENTRADO(80, 80)", 0.0},
        {"F_CENTRADO(10, 13)", -1.0},
        {"MICOLOR(1)", 65408.0},
        {"MICOLOR(2)", 65535.0},
        {"MICOLOR(3)", 16711680.0},
        {"MICOLOR(4)", 0.0},
        {"MICOLOR(0)", 16777215.0},
        {"MICOLOR(5)", 16777215.0},
        {"F_LAFECHA(CTOD('05/03/2023'))", valor("domingo, 5 de marzo de 2023")},
        {"F_LAFECHA(CTOD('01/03/2023'))", valor("miercoles, 1 de marzo de 2023")},
        {"F_LAFECHA('31/12/2026')", valor("jueves, 31 de diciembre de 2026")},
        {"F_LAFECHA(CTOD(''))", valor("")},
        {"AVISO_RIF('J')", true},
        {"AVISO_RIF('G ')", true},
        {"LEN(F_HORA())", 5.0},
        {"LEN(F_HORA(1 = 2))", 5.0},
        {"LEN(F_HORA(1 = 1))", 11.0},
    };
    // F_HORA reads the clock, so the table can fix only its length: 5 for hours and minutes, 11
    // once seconds and am or pm are added. The AVISO_RIF letters are accepted ones, which need no
    // question and so no program to ask it.
    prueba_expr::fila_ori f;
    prueba_expr::comprobar(casos, [&](const char* t) { return f.eval(t); });
}

TEST(utilidades, f_hora_en_doce_horas) {
    struct hora {
        QTime t;
        bool segundos;
        const char* esperado;
    };
    // The time is passed in, so the edges of the day can be fixed. Hour 0 is written 12 am and
    // hour 12 is 12 pm, and 13 becomes 01 with its zero kept. The short form carries no am or pm,
    // so five past midnight and five past noon both read 12:05.
    const hora casos[] = {
        {QTime(0, 5, 9), true, "12:05:09 am"},   {QTime(0, 5, 9), false, "12:05"},
        {QTime(11, 59, 59), true, "11:59:59 am"}, {QTime(12, 0, 0), true, "12:00:00 pm"},
        {QTime(13, 7, 3), false, "01:07"},        {QTime(23, 59, 59), true, "11:59:59 pm"},
    };
    for (const hora& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(core::f_hora(c.t, c.segundos), QString::fromUtf8(c.esperado));
    }
    prueba_expr::fila_ori f;
    // The hour part accepts 01 to 12 only, so a 00 at midnight or a 13 in the afternoon would fail
    // at whatever time the test runs.
    static const QRegularExpression forma(QStringLiteral("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d [ap]m$"));
    EXPECT_TRUE(forma.match(f.eval("F_HORA(1 = 1)").valor().texto()).hasMatch()) << ver(f.eval("F_HORA(1 = 1)"));
}

TEST(utilidades, argumentos_de_otro_tipo) {
    prueba_expr::fila_ori f;
    // Nothing is converted to fit: a text is not taken as a number, nor a number as a code or a
    // logical value, which is why the cases above write 1 = 1 for true. Missing arguments and a
    // width of 100000000 are refused as well.
    for (const char* t : {"DIASEMANA('1')", "SIGUIENTE(41, 5)", "MICOLOR()", "F_CENTRADO(1)", "F_HORA(1)",
                          "SIGUIENTE('1', 100000000)"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(f.eval(t).ok());
    }
}

class utilidades_programa : public prueba_expr::con_programa {
protected:
    // Each call builds its own scope, so nothing set in one carries over to the next. What does
    // carry over lives in the program, such as open aliases and the fixed date.
    core::resultado<valor> eval(const char* texto) {
        core::expr::ambito am(*e);
        return am.evaluar(QString::fromUtf8(texto));
    }
};

TEST_F(utilidades_programa, f_lafecha_sin_fecha_es_hoy) {
    // The program's date is fixed before the call; otherwise the expected text would hold on one
    // day only.
    e->hoy_fijo = QDate(2026, 12, 30);
    EXPECT_EQ(ver(eval("F_LAFECHA()")), "miercoles, 30 de diciembre de 2026");
}

// A letter outside the list asks whether to go on; the answer is the result.
TEST_F(utilidades_programa, aviso_rif_pregunta_por_otra_letra) {
    struct pregunta {
        const char* texto;
        core::respuesta r;
        bool esperado;
    };
    // The two X rows differ only in the answer, so the result must come from it. The small v is
    // asked about although V is on the list: letters are compared as typed.
    const pregunta casos[] = {
        {"AVISO_RIF('X')", core::respuesta::si, true},
        {"AVISO_RIF('X')", core::respuesta::no, false},
        {"AVISO_RIF('')", core::respuesta::no, false},
        {"AVISO_RIF('v')", core::respuesta::no, false},
    };
    for (const pregunta& c : casos) {
        SCOPED_TRACE(c.texto);
        srv.limpiar();
        // The answer has to be ready before eval, because the question is asked and answered
        // inside that call.
        srv.responder(c.r);
        EXPECT_EQ(eval(c.texto).valor(), valor(c.esperado));
        ASSERT_EQ(srv.vistos().size(), 1u);
        EXPECT_TRUE(srv.vistos()[0].fue_pregunta);
        EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("LA LETRA DEL RIF DEBE SER: V,M,P,R,E,J,I,G\n"
                                                         "el formato a utilizar es: J123456789\n"
                                                         "Desea continuar?..."));
    }
    // No answer is prepared this time. A listed letter gives true by itself and must not reach the
    // user.
    srv.limpiar();
    EXPECT_EQ(eval("AVISO_RIF('E')").valor(), valor(true));
    EXPECT_TRUE(srv.vistos().empty());
}

class obtener : public utilidades_programa {
protected:
    void SetUp() override {
        // utilidades_programa has no SetUp of its own, so calling the one from con_programa skips
        // nothing.
        con_programa::SetUp();
        if (HasFatalFailure()) return;
        // Unlike F_OBTENER, OBTENER needs the alias open, and its mode 1 needs a tag, so cuenta is
        // opened by codigo and left open.
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta"), QStringLiteral("codigo")));
        // Record order differs from code order on purpose.
        sql("INSERT INTO cuenta (codigo, nombre, saldo) VALUES ('1.1.02', 'Bancos', 5), ('1.', 'Activo', 0), "
            "('1.1.01', 'Caja', 7), ('1.1.', 'Circulante', 0), ('2.', 'Pasivo', 0)");
        // Record 5 is Pasivo, which none of the look-ups below returns, so an alias moved by a
        // look-up would show. Opening periodo afterwards makes it the selected table, so OBTENER
        // also has to work on one that is not selected.
        e->datos.alias(QStringLiteral("cuenta"))->recno = 5;
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
        srv.limpiar();
    }
};

// Mode 1 seeks in the alias's current tag, texts as far as the shorter
// reaches; another mode takes the first row, in that order, meeting the
// condition. Not found: the empty value of the result's kind.
TEST_F(obtener, por_indice_y_por_condicion) {
    // The mode is 1 when left out. The condition on the letter C fits Caja and Circulante; code
    // order meets 1.1. first, although Caja has the lower record. On a miss a number gives 0 and a
    // comparison false, but DATE() gives an empty text and not an empty date.
    const caso casos[] = {
        {"OBTENER('cuenta', '1.1', 'RTRIM(nombre)')", valor("Circulante")},
        {"OBTENER('cuenta', '1.1.0', 'RTRIM(nombre)', 1)", valor("Caja")},
        {"OBTENER('CUENTA', '1.1.02', 'saldo')", 5.0},
        {"OBTENER('cuenta', '9', 'RTRIM(nombre)')", valor("")},
        {"OBTENER('cuenta', '9', 'saldo')", 0.0},
        {"OBTENER('cuenta', '9', 'DATE()')", valor("")},
        {"OBTENER('cuenta', '9', 'saldo > 1')", false},
        {"OBTENER('cuenta', \"LEFT(nombre, 1) = 'C'\", 'RTRIM(codigo)', 2)", valor("1.1.")},
        {"OBTENER('cuenta', 'saldo > 6', 'RTRIM(nombre)', 0)", valor("Caja")},
        {"OBTENER('cuenta', 'saldo > 99', 'saldo', 2)", 0.0},
    };
    prueba_expr::comprobar(casos, [&](const char* t) { return eval(t); });
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QLatin1Char('|')).toStdString();
    // The selected table and the alias's record stay as they were.
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("periodo"));
    // A caller may be halfway through a loop over this alias, so a look-up that moved its record
    // would make that loop skip or repeat rows.
    EXPECT_EQ(e->datos.alias(QStringLiteral("cuenta"))->recno, 5);
}

// A tag on several fields: a text key is sought in its fields joined as
// keys write them; a key of another kind in its first field.
TEST_F(obtener, indice_de_varios_campos) {
    // xtipos already has its rows once it is open; only libro is filled below, with Segundo ahead
    // of Primero so that record order and key order differ.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xtipos"), QStringLiteral("modo")));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro"), QStringLiteral("clave")));
    sql("INSERT INTO libro (numero, fecha, nombre) VALUES ('0000000002', '2026-03-01', 'Segundo'), "
        "('0000000001', '2026-03-01', 'Primero'), ('0000000001', '2026-01-20', 'Enero')");
    // V3 runs across two fields, modo V followed by a tipo that starts with 3. In libro the date
    // is written as year, month and day and the number follows it: 20260301 alone stops at the
    // lowest number of that day, Primero, and adding 0000000002 reaches Segundo. A real date is
    // compared with the date field alone.
    const caso casos[] = {
        {"OBTENER('xtipos', 'V3', 'RTRIM(tipo)')", valor("3. I.V.A.")},
        {"OBTENER('xtipos', 'V', 'RTRIM(tipo)')", valor("1. FACTURA")},
        {"OBTENER('xtipos', 'N0. GENERAL', 'modo')", valor("N")},
        {"OBTENER('xtipos', 'X', 'RTRIM(tipo)')", valor("")},
        {"OBTENER('libro', '20260301', 'RTRIM(nombre)')", valor("Primero")},
        {"OBTENER('libro', '202603010000000002', 'RTRIM(nombre)')", valor("Segundo")},
        {"OBTENER('libro', CTOD('20/01/2026'), 'RTRIM(nombre)')", valor("Enero")},
        {"OBTENER('libro', '2025', 'RTRIM(nombre)')", valor("")},
    };
    prueba_expr::comprobar(casos, [&](const char* t) { return eval(t); });
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QLatin1Char('|')).toStdString();
}

// A table not open, an alias without a tag or a key of the wrong kind go to
// the error box and give an empty text.
TEST_F(obtener, sin_alias_o_sin_indice_van_al_cuadro_de_error) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta"), {}, {}, QStringLiteral("ar1")));
    // In order: an alias that is not open, one opened without a tag, a number sought among text
    // codes, and a number where mode 2 needs a condition.
    for (const char* t : {"OBTENER('listin', 'J1', 'nombre')", "OBTENER('ar1', '1.', 'nombre')",
                          "OBTENER('cuenta', 1, 'nombre')", "OBTENER('cuenta', 1, 'nombre', 2)"}) {
        SCOPED_TRACE(t);
        srv.limpiar();
        // The box waits for an answer, so one is prepared before each call.
        srv.responder(core::respuesta::ok);
        EXPECT_EQ(ver(eval(t)), "");
        EXPECT_FALSE(srv.vistos().empty());
    }
    // Without a tag, the condition mode walks record order.
    EXPECT_EQ(ver(eval("OBTENER('ar1', 'saldo = 0', 'RTRIM(nombre)', 2)")), "Activo");
}

}  // namespace
