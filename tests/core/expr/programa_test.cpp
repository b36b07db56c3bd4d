// The language on a real installation: look-ups into company tables, rows
// of open aliases, the program's rate routines and the SQL bridge.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "core/expr/funciones_sql.h"
#include "core/expr/obtener.h"
#include "tests/core/expr/apoyo_expr.h"
#include "tests/core/expr/apoyo_programa.h"

namespace {

using core::valor;
using prueba_expr::ver;

// Every test here gets its own installation from con_programa, with six accounts added. The tests
// reach it through e for the program, srv for the boxes shown and sql for direct writes.
class programa : public prueba_expr::con_programa {
protected:
    void SetUp() override {
        con_programa::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would go on to use a program that may not have started.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
        // Record order differs from code order on purpose.
        sql("INSERT INTO cuenta (codigo, nombre) VALUES ('1.1.02', 'Bancos'), ('1.', 'Activo'), "
            "('1.1.01', 'Caja'), ('1.1.', 'Circulante'), ('2.', 'Pasivo'), ('A B', 'Espacio')");
        // The alias is closed again so that the look-ups start with cuenta not open and F_OBTENER
        // has to reach the table by itself.
        e->datos.f_cerrar(QStringLiteral("cuenta"));
        srv.limpiar();
    }
    core::resultado<valor> eval(core::expr::ambito& am, const char* texto) { return am.evaluar(QString::fromUtf8(texto)); }
};

TEST_F(programa, f_obtener_en_orden_de_clave_hasta_el_menor) {
    // Keys are walked in sorted order and compared as far as the shorter text reaches. 1.1 passes
    // over the padded 1. and stops at 1.1., Circulante; 1.1.0 stops at 1.1.01, Caja, although
    // Bancos was inserted first. Padding the key to 20 makes its blanks count, so PADR('1.1', 20)
    // finds nothing. With LEFT(codigo, 4) three accounts share the key 1.1. and the lowest record,
    // Bancos, wins.
    const prueba_expr::caso casos[] = {
        {"F_OBTENER('cuenta', 'codigo', '1.1', 'RTRIM(nombre)', '-')", valor("Circulante")},
        {"F_OBTENER('cuenta', 'codigo', '1.1.0', 'RTRIM(nombre)', '-')", valor("Caja")},
        {"F_OBTENER('cuenta', 'codigo', PADR('1.1', 20), 'RTRIM(nombre)', '-')", valor("-")},
        {"F_OBTENER('cuenta', 'codigo', PADR('1.1.', 20), 'RTRIM(nombre)', '-')", valor("Circulante")},
        {"F_OBTENER('cuenta', 'codigo', '', 'RTRIM(nombre)', '-')", valor("Activo")},
        {"F_OBTENER('CUENTA', 'CUENTA.CODIGO', '1.1.02', 'recno()', 0)", 1.0},
        {"F_OBTENER('cuenta', 'codigo', '9', 'recno()', 0)", 0.0},
        {"F_OBTENER('cuenta', 'codigo', '9', 'nombre', CTOD(''))", valor(QDate())},
        {"F_OBTENER('cuenta', 'nombre', 'C', 'RTRIM(codigo)', '')", valor("1.1.01")},
        {"F_OBTENER('cuenta', 'UPPER(nombre)', 'CIRC', 'RTRIM(codigo)', '')", valor("1.1.")},
        {"F_OBTENER('cuenta', 'LEFT(codigo, 4)', '1.1.', 'RTRIM(nombre)', '')", valor("Bancos")},
        {"F_OBTENER('cuenta', 'codigo', '2', 'saldo + 1', 0)", 1.0},
        {"F_OBTENER('cuenta', 'codigo', 'A ', 'RTRIM(nombre)', '')", valor("Espacio")},
        {"F_OBTENER('cuenta', 'codigo', 'A  ', 'RTRIM(nombre)', '')", valor("")},
        {"F_OBTENER('cuenta', 'codigo', 'A B' + SPACE(30), 'RTRIM(nombre)', '')", valor("Espacio")},
        {"F_OBTENER('cuenta', 'saldo', 0, 'RTRIM(codigo)', '')", valor("1.1.02")},  // ties in record order
    };
    prueba_expr::comprobar(casos, [&](const char* t) {
        // A new scope for each text keeps one case from leaving anything in it for the next.
        core::expr::ambito am(*e);
        return eval(am, t);
    });
    // Windows reach the same look-up without writing a text.
    EXPECT_EQ(core::f_obtener(*e, QStringLiteral("cuenta"), QStringLiteral("codigo"), valor("1.1.0"),
                              QStringLiteral("RTRIM(nombre)"), valor("")),
              valor("Caja"));
    // Several of the cases find no row. That is a normal result which gives the default, so no box
    // may have been shown.
    EXPECT_TRUE(srv.vistos().empty());
}

// ORI is the record under test; AR1 stands on its first record outside a
// look-up, and on the found row inside one.
TEST_F(programa, alias_abiertos_y_busqueda_en_ar1) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta"), {}, {}, QStringLiteral("ar1")));
    prueba_expr::fila_ori ori;
    // Position 1 is the account field, the key that the look-up below reads as ORI.cuenta.
    ori.fila.pon(1, valor("1.1.01"));
    core::expr::ambito am(*e);
    am.fuente(QStringLiteral("ori"), ori.fila, true);
    am.modo = core::expr::modo_texto::hasta_el_menor;
    EXPECT_EQ(ver(eval(am, "RTRIM(F_OBTENER('AR1', 'AR1.codigo', ORI.cuenta, 'AR1.nombre', ''))")), "Caja");
    // The look-up above found Caja in record 3, yet AR1 read outside it still stands on record 1.
    // A look-up must leave the alias where it was.
    EXPECT_EQ(ver(eval(am, "RTRIM(AR1.nombre)")), "Bancos");
    EXPECT_EQ(ver(eval(am, "F_OBTENER('AR1', 'AR1.codigo', 'X', 'AR1.nombre', 0)")), "0.00");

    // The current row is read again at each evaluation.
    e->datos.alias(QStringLiteral("ar1"))->recno = 3;
    EXPECT_EQ(ver(eval(am, "RTRIM(AR1.nombre)")), "Caja");
    // The write goes straight to the table, past the alias, and the next evaluation must already
    // show it. A row kept from the previous read would still say Caja.
    sql("UPDATE cuenta SET nombre = 'Efectivo' WHERE recno = 3");
    EXPECT_EQ(ver(eval(am, "RTRIM(AR1.nombre) + STR(RECNO('ar1'), 2)")), "Efectivo 3");
    // Record 3 no longer exists while the alias still points at it. The field then reads as blanks
    // at its full width, not as an error.
    sql("DELETE FROM cuenta");
    EXPECT_EQ(ver(eval(am, "'[' + AR1.codigo + ']'")), "[                    ]");

    e->datos.f_cerrar(QStringLiteral("ar1"));
    auto cerrada = eval(am, "AR1.nombre");
    ASSERT_FALSE(cerrada.ok());
    EXPECT_EQ(cerrada.error().clase, core::clase_fallo::expresion);
    // Opened again on another table: its fields are not read as the old ones.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo"), {}, {}, QStringLiteral("ar1")));
    auto otra = eval(am, "AR1.nombre");
    // The alias exists again, so what fails now is the field name, which periodo does not have.
    ASSERT_FALSE(otra.ok());
    EXPECT_EQ(otra.error().lugar, QStringLiteral("posición 1"));
}

// A path is refused before anything opens; a table that cannot be opened
// gives abrir's boxes and the default; a value of the wrong kind goes to the
// error box, then gives the default.
TEST_F(programa, f_obtener_no_abre_rutas_y_avisa_si_no_puede_abrir) {
    core::expr::ambito am(*e);
    EXPECT_EQ(ver(eval(am, "F_OBTENER('../../sistema/tablas', 'x', '', 'x', -1)")), "-1.00");
    EXPECT_FALSE(srv.vio(QStringLiteral("Error abriendo el archivo")));
    EXPECT_TRUE(srv.vio(QStringLiteral("nombre de tabla no válido")));
    // Clearing between the stages matters: vio looks through everything seen so far, and the next
    // stage expects a text that this one must not have shown.
    srv.limpiar();

    EXPECT_EQ(ver(eval(am, "F_OBTENER('tabla_sin_plantilla', 'x', '', 'x', 'nada')")), "nada");
    EXPECT_TRUE(srv.vio(QStringLiteral("Error abriendo el archivo")));
    EXPECT_FALSE(srv.vio(QStringLiteral("TOME NOTA")));
    srv.limpiar();

    // The key is a number and codigo holds text. One box is expected, and the text still goes on
    // with the default x.
    EXPECT_EQ(ver(eval(am, "F_OBTENER('cuenta', 'codigo', 5, 'nombre', 'x')")), "x");
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("TOME NOTA POR FAVOR"));
    EXPECT_TRUE(srv.vio(QStringLiteral("no es del tipo"))) << srv.textos().join(QLatin1Char('|')).toStdString();
}

// A text that looks itself up through a global stops instead of recursing:
// the deepest look-up reports it once and the rest go on with the default.
TEST_F(programa, busquedas_anidadas_tienen_limite) {
    // The global holds a look-up whose result expression is the global itself, so every row found
    // starts the same look-up one level deeper. Without a limit on the depth it would not end.
    e->g.escribir(QStringLiteral("xcondicion1"), valor("F_OBTENER('cuenta', 'codigo', '', xcondicion1, 0)"));
    core::expr::ambito am(*e);
    EXPECT_EQ(ver(eval(am, "F_OBTENER('cuenta', 'codigo', '', xcondicion1, 0)")), "0.00");
    // Exactly one box: if each level reported the failure on its way out, the user would have to
    // close one for every level.
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_TRUE(srv.vio(QStringLiteral("anidadas"))) << srv.textos().join(QLatin1Char('|')).toStdString();
}

TEST_F(programa, formula_de_precio) {
    // The only rate is dated 1 January and the formula asks for 1 March, so f_cambio has to fall
    // back on an earlier date. The price is then 10 * 2 * 1.30 * 1.16 = 30.16.
    sql("INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2024-01-01', 'USD', 'VES', 2, '')");
    auto formula = core::expr::expresion::compilar(
        QStringLiteral("xcosto*f_cambio(xfecha,xmoneda,xcambio)*(1+(xfactor/100))*(1+(xiva/100))"));
    ASSERT_TRUE(formula.ok());
    core::expr::ambito am(*e);
    am.variable(QStringLiteral("xfecha"), valor(QDate(2024, 3, 1)));
    am.variable(QStringLiteral("xcosto"), valor(10.0));
    am.variable(QStringLiteral("xmoneda"), valor("USD"));
    am.variable(QStringLiteral("xcambio"), valor("VES"));
    am.variable(QStringLiteral("xfactor"), valor(30.0));
    am.variable(QStringLiteral("xiva"), valor(16.0));
    auto r = am.evaluar(formula.valor());
    ASSERT_TRUE(r.ok()) << ver(r);
    // The factors 1.3 and 1.16 have no exact binary form, so the result is compared within a small
    // margin.
    EXPECT_NEAR(r.valor().numero(), 30.16, 1e-9);

    // A name that the scope does not hold must fail the formula; counted as zero, it would give a
    // price of 0 without notice.
    auto sin_variable = eval(am, "xcosto * xno_existe");
    ASSERT_FALSE(sin_variable.ok());
    EXPECT_EQ(sin_variable.error().clase, core::clase_fallo::expresion);
}

TEST_F(programa, rutinas_en_sql_y_en_expresiones) {
    sql("INSERT INTO xivas (fecha, iva_a, iva_b) VALUES ('2024-01-01', 16, 8), ('2024-06-01', 15, 9)");
    ASSERT_TRUE(core::registrar_funciones_sql(*e).ok());
    // A failed query is recorded with its text and gives an empty value, so the remaining checks
    // still run.
    auto numero = [&](const char* texto) {
        auto r = e->datos.db().escalar(QString::fromUtf8(texto));
        EXPECT_TRUE(r.ok()) << texto << " " << (r ? "" : r.error().detalle.toStdString());
        return r ? r.valor() : valor();
    };
    // The rate in force is the last one dated on or before the day asked: 1 February takes the
    // January row, and 1 June already takes the June one. The letter picks the column and may be
    // small or capital.
    EXPECT_EQ(numero("SELECT f_eliva('2024-02-01', 'b')"), valor(8.0));
    EXPECT_EQ(numero("SELECT f_eliva('2024-06-01', 'B')"), valor(9.0));
    // The day comes first in this form. 01/07/2024 is 1 July and gives 15; read as 7 January it
    // would give 16.
    EXPECT_EQ(numero("SELECT eliva('01/07/2024', 'A')"), valor(15.0));
    EXPECT_EQ(numero("SELECT f_eliva('2024-02-01', '')"), valor(0.0));
    // The function runs once for each row with that row's own date, so the sum is 16 + 15 = 31.
    EXPECT_EQ(numero("SELECT sum(f_eliva(fecha, 'A')) FROM xivas"), valor(31.0));
    EXPECT_EQ(numero("SELECT f_nivel('1.1.01', 2)"), valor("1.1.                "));
    EXPECT_EQ(numero("SELECT upper('abc')"), valor("ABC"));  // SQLite's own functions stay
    // Leaving out the level makes the statement fail as an SQL error; no level is assumed.
    auto mal = e->datos.db().escalar(QStringLiteral("SELECT f_nivel('1.1.01')"));
    EXPECT_FALSE(mal.ok());

    core::expr::ambito am(*e);
    EXPECT_EQ(eval(am, "ELIVA('01/02/2024', 'a')").valor(), valor(16.0));
    EXPECT_EQ(eval(am, "F_ELIVA(CTOD('01/02/2024'), 'B')").valor(), valor(8.0));
    // This also covers the failed call above: an error inside SQL goes back to the caller and
    // shows no box.
    EXPECT_TRUE(srv.vistos().empty());
}

}  // namespace
