// Look-ups, aggregates, account-code routines and the support readers on a
// real installation, through the language and through their C++ names.
#include <gtest/gtest.h>

#include "core/expr/agregados.h"
#include "core/expr/obtener.h"
#include "core/expr/rutinas_programa.h"
#include "tests/core/expr/apoyo_expr.h"
#include "tests/core/expr/apoyo_programa.h"

namespace {

using core::valor;
using prueba_expr::ver;

class busquedas : public prueba_expr::con_programa {
protected:
    void SetUp() override {
        con_programa::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
        // Record order differs from key order on purpose.
        sql("INSERT INTO cuenta (codigo, nombre) VALUES ('1.1.02', 'Bancos'), ('1.', 'Activo'), "
            "('1.1.01', 'Caja'), ('1.1.', 'Circulante'), ('2.', 'Pasivo')");
        sql("INSERT INTO libro (numero, fecha) VALUES ('0000000003', '2024-01-10'), ('0000000005', '2024-02-01'), "
            "('0000000004', '2024-01-20'), ('0000000009', '2024-03-01'), ('', '2023-12-31')");
        e->datos.f_cerrar(QStringLiteral("cuenta,libro"));
        srv.limpiar();
    }
    void lineas() {
        // Two lines per entry; the amounts in tenths add up exactly.
        sql("INSERT INTO libror (numero, fecha, codigo, monto) VALUES "
            "('0000000003', '2024-01-10', '1.1.01', 0.1), ('0000000003', '2024-01-10', '1.1.02', -0.1), "
            "('0000000004', '2024-01-20', '1.1.01', 0.2), ('0000000004', '2024-01-20', '2.', -0.2), "
            "('0000000005', '2024-02-01', '1.1.01', 12.5)");
    }
    core::resultado<valor> eval(const char* texto) {
        core::expr::ambito am(*e);
        return am.evaluar(QString::fromUtf8(texto));
    }
    std::int64_t recno(const char* alias) { return e->datos.alias(QString::fromLatin1(alias))->recno; }
    QString vistos() const { return srv.textos().join(QLatin1Char('|')); }
};

TEST_F(busquedas, filas_tomadas_y_comparacion_hasta_el_menor) {
    const prueba_expr::caso casos[] = {
        // Key order, the value as far as the shorter text reaches.
        {"F_OBTENER('cuenta', 'codigo', '1.1', 'RTRIM(nombre)', '-')", valor("Circulante")},
        {"F_OBTENER('cuenta', 'codigo', PADR('1.1', 20), 'RTRIM(nombre)', '-')", valor("-")},
        // Record order: the first row whose code begins with 1.1.
        {"F_OBTENER_VALOR('cuenta', 'codigo', '1.1', 'RTRIM(nombre)', '-')", valor("Bancos")},
        {"F_OBTENER_VALOR('cuenta', 'codigo', PADR('1.1.', 20), 'RTRIM(nombre)', '-')", valor("Circulante")},
        {"F_OBTENER_VALOR('cuenta', 'LEFT(codigo, 3)', '1.1', 'recno()', 0)", 1.0},
        {"F_OBTENER_VALOR('cuenta', 'codigo', '9', 'recno()', 0)", 0.0},
        // Ascending order of the order field among rows meeting the condition.
        {"F_OBTENER_CONDICION('cuenta', 'nombre', \"codigo = '1.1.0'\", 'RTRIM(codigo)', '')", valor("1.1.02")},
        {"F_OBTENER_CONDICION('cuenta', 'UPPER(nombre)', \"codigo = '1.1.0'\", 'RTRIM(codigo)', '')", valor("1.1.02")},
        {"F_OBTENER_CONDICION('cuenta', 'codigo', \"codigo = '1.'\", 'RTRIM(nombre)', '')", valor("Activo")},
        {"F_OBTENER_CONDICION('cuenta', 'codigo', \"codigo = '3'\", 'RTRIM(nombre)', '-')", valor("-")},
        // Record order among rows meeting the condition; empty: every row.
        {"F_VALOR_CONDICION('cuenta', 'RTRIM(nombre)', \"RIGHT(RTRIM(codigo), 1) = '.'\", '-')", valor("Activo")},
        {"F_VALOR_CONDICION('cuenta', 'RTRIM(nombre)', '', '-')", valor("Bancos")},
        // The highest entry number dated before a date, or the ten zeros.
        {"F_ELMAYOR('libro', 'numero', REPLICATE('0', 10), \"fecha < CTOD('01/02/2024')\")", valor("0000000004")},
        {"F_ELMAYOR('libro', 'numero', REPLICATE('0', 10), \"fecha < CTOD('01/01/2023')\")", valor("0000000000")},
        {"F_ELMAYOR('libro', 'numero', '')", valor("0000000009")},
        // The value even when it is empty, and the smallest on request.
        {"'[' + F_ELMAYOR('libro', 'numero', 'X', \"fecha < CTOD('01/01/2024')\") + ']'", valor("[          ]")},
        {"F_ELMAYOR('libro', 'numero', 'X', \"fecha > CTOD('01/01/2024')\", FALSO)", valor("0000000003")},
        {"F_ELMAYOR('libro', 'DTOS(fecha)', '', '', VERDAD)", valor("20240301")},
        {"F_ELMAYOR('cuenta', 'codigo', '', \"codigo = '9'\")", valor("")},
    };
    prueba_expr::comprobar(casos, [&](const char* t) { return eval(t); });
    EXPECT_TRUE(srv.vistos().empty()) << vistos().toStdString();
}

// Some open the table only when it is not open, which leaves the selection
// alone; the others go through abrir every time, which selects it.
TEST_F(busquedas, apertura_y_tabla_seleccionada) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    EXPECT_EQ(core::f_obtener_condicion(*e, QStringLiteral("cuenta"), QStringLiteral("codigo"), QStringLiteral("codigo = '2'"),
                                        QStringLiteral("RTRIM(nombre)"), valor("")),
              valor("Pasivo"));
    EXPECT_EQ(core::f_elmayor(*e, QStringLiteral("cuenta"), QStringLiteral("codigo"), valor(""), {}, false),
              valor(QStringLiteral("1.").leftJustified(20)));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("periodo"));
    EXPECT_EQ(core::f_obtener_valor(*e, QStringLiteral("cuenta"), QStringLiteral("codigo"), valor("2"),
                                    QStringLiteral("RTRIM(nombre)"), valor("")),
              valor("Pasivo"));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("cuenta"));
    ASSERT_TRUE(e->datos.seleccionar(QStringLiteral("periodo")));
    EXPECT_EQ(core::f_valor_condicion(*e, QStringLiteral("cuenta"), QStringLiteral("recno()"), QStringLiteral("nombre = 'Caja'"),
                                      valor(0)),
              valor(3));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("cuenta"));
    // Not open: opened, and selected by abrir.
    EXPECT_EQ(core::f_elmayor(*e, QStringLiteral("libro"), QStringLiteral("fecha"), valor(QDate())), valor(QDate(2024, 3, 1)));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("libro"));
    EXPECT_TRUE(srv.vistos().empty()) << vistos().toStdString();
}

// A table that cannot be opened: abrir's boxes and the default. A text that
// does not fit the table: the error box, then the default (0 for sums).
TEST_F(busquedas, fallas_dan_el_defecto) {
    struct falla {
        const char* texto;
        valor defecto;
        const char* visto;
    };
    const falla casos[] = {
        {"F_VALOR_CONDICION('sin_plantilla', 'x', '', 'd')", valor("d"), "Error abriendo el archivo"},
        {"F_OBTENER_VALOR('sin_plantilla', 'x', 1, 'x', 'd')", valor("d"), "Error abriendo el archivo"},
        {"F_ELMAYOR('sin_plantilla', 'x', 'd')", valor("d"), "Error abriendo el archivo"},
        {"F_OBTENER_CONDICION('cuenta', 'codigo', 'no_hay = 1', 'nombre', 'd')", valor("d"), "NO_HAY"},
        {"F_VALOR_CONDICION('cuenta', 'nombre', 'codigo', 'd')", valor("d"), "no da un valor lógico"},
        {"F_ELMAYOR('cuenta', 'codigo', 'd', \"saldo + 'x' > 0\")", valor("d"), "TOME NOTA"},
        {"F_OBTENER_VALOR('cuenta', 'codigo', 1, 'nombre', 'd')", valor("d"), "no es del tipo"},
        {"F_ELMAYOR('/etc/passwd', 'x', 'd')", valor("d"), "nombre de tabla no válido"},
        {"F_SUMAR('libror', 'monto', '')", valor(0.0), "LIBROR no está abierta"},
        {"F_SUMAR('cuenta', 'no_hay', '')", valor(0.0), "NO_HAY"},
        {"F_CUENTA('cuenta', 'codigo', 'codigo + 1')", valor(0.0), "TOME NOTA"},
        {"F_OBTENER_REGISTRO('libror')", valor(0.0), "no está abierta"},
        {"F_ELMAYOR('cuenta', '', 'd')", valor("d"), "TOME NOTA"},
        {"F_OBTENER_CONDICION('cuenta', ' ', '', 'nombre', 'd')", valor("d"), "TOME NOTA"},
    };
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    for (const falla& c : casos) {
        SCOPED_TRACE(c.texto);
        srv.limpiar();
        auto r = eval(c.texto);
        ASSERT_TRUE(r.ok()) << ver(r);
        EXPECT_EQ(r.valor(), c.defecto) << ver(r);
        EXPECT_TRUE(srv.vio(QString::fromUtf8(c.visto))) << vistos().toStdString();
    }
    // A call of the wrong shape is the language's own error.
    EXPECT_FALSE(eval("F_SUMAR('cuenta', 'saldo')").ok());
}

// Stored texts never read the users' passwords: not as a result, a key,
// an order or a condition, nor as a field of the open table. The other
// columns of usuario read as ever.
TEST_F(busquedas, claves_de_usuario_no_se_leen) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("usuario")));
    sql("INSERT INTO usuario (nombre, clave, clave_sal, clave_hash) VALUES ('ANA', 'vieja', 'aa11', 'bb22')");
    const char* casos[] = {
        "F_OBTENER('usuario', 'nombre', 'ANA', 'clave_hash', 'd')",
        "F_OBTENER('usuario', 'nombre', 'ANA', 'RTRIM(clave) + usuario.clave_sal', 'd')",
        "F_OBTENER_VALOR('usuario', 'clave_hash', 'bb22', 'nombre', 'd')",
        "F_OBTENER_VALOR('usuario', 'CLAVE', 'vieja', 'nombre', 'd')",
        "F_VALOR_CONDICION('usuario', 'nombre', \"clave_sal = 'aa11'\", 'd')",
        "F_OBTENER_CONDICION('usuario', 'clave_hash', '', 'nombre', 'd')",
        "F_ELMAYOR('usuario', 'clave_hash', 'd')",
    };
    for (const char* t : casos) {
        SCOPED_TRACE(t);
        srv.limpiar();
        auto r = eval(t);
        ASSERT_TRUE(r.ok()) << ver(r);
        EXPECT_EQ(r.valor(), valor("d")) << ver(r);
        EXPECT_TRUE(srv.vio(QStringLiteral("no se puede leer"))) << vistos().toStdString();
    }
    for (const char* t : {"usuario.clave_hash", "USUARIO.CLAVE_SAL", "LEN(usuario.clave) > 0"}) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(e->datos.seleccionar(QStringLiteral("usuario")));
        core::expr::ambito am(*e);
        auto x = am.evaluar(QString::fromUtf8(t));
        ASSERT_FALSE(x.ok());
        EXPECT_TRUE(x.error().mensaje.contains(QStringLiteral("no se puede leer"))) << x.error().mensaje.toStdString();
    }
    srv.limpiar();
    EXPECT_EQ(eval("F_OBTENER('usuario', 'nombre', 'ANA', 'RTRIM(nombre)', 'd')").valor(), valor("ANA"));
    EXPECT_EQ(eval("RTRIM(usuario.nombre)").valor(), valor("ANA"));
    EXPECT_TRUE(srv.vistos().empty()) << vistos().toStdString();
}

TEST_F(busquedas, sumas_y_cuentas_sobre_un_alias_abierto) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libror")));
    // No rows: 0, and the alias stays where it was (past its end).
    EXPECT_EQ(core::f_sumar(*e, QStringLiteral("libror"), QStringLiteral("monto"), {}), 0.0);
    EXPECT_EQ(recno("libror"), 0);
    EXPECT_EQ(core::f_obtener_registro(*e, QStringLiteral("libror")), 0);

    lineas();
    e->datos.alias(QStringLiteral("libror"))->recno = 3;
    struct suma {
        const char* texto;
        double esperado;
    };
    const suma casos[] = {
        {"F_SUMAR('libror', 'monto', 'monto > 0')", 12.8},
        {"F_SUMAR('libror', 'monto', \"numero = '0000000003'\")", 0.0},
        {"F_SUMAR('libror', '-monto', \"monto < 0 AND codigo = '1.1.0'\")", 0.1},
        {"F_SUMAR('libror', 'monto', \"codigo = '9'\")", 0.0},
        {"F_SUMAR('LIBROR', 'codigo', '')", 0.0},  // not a number: adds nothing
        {"F_CUENTA('libror', 'monto', 'monto > 0')", 3.0},
        {"F_CUENTA('libror', 'codigo', '')", 5.0},
        {"F_OBTENER_REGISTRO('libror')", 3.0},
    };
    for (const suma& c : casos) {
        SCOPED_TRACE(c.texto);
        auto r = eval(c.texto);
        ASSERT_TRUE(r.ok()) << ver(r);
        // Exact: 0.1 + 0.2 is 0.3 here, not 0.30000000000000004.
        EXPECT_EQ(r.valor().numero(), c.esperado);
        EXPECT_EQ(recno("libror"), 3);
    }
    EXPECT_EQ(core::f_sumar(*e, QStringLiteral("libror"), QStringLiteral("monto"), QStringLiteral("monto > 0 AND monto < 1")),
              0.3);
    EXPECT_EQ(core::f_cuenta(*e, QStringLiteral("libror"), QStringLiteral("monto"), {}), 5);

    // The condition may read the current row of another alias: an entry's
    // debits while the header stands on it.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
    e->datos.alias(QStringLiteral("libro"))->recno = 3;
    EXPECT_EQ(core::f_sumar(*e, QStringLiteral("libror"), QStringLiteral("-monto"),
                            QStringLiteral("numero = libro.numero AND fecha = libro.fecha AND monto < 0")),
              0.2);

    // Past the last row: moved to the last row, then kept there.
    e->datos.alias(QStringLiteral("libror"))->recno = 99;
    EXPECT_EQ(core::f_sumar(*e, QStringLiteral("libror"), QStringLiteral("monto"), {}), 12.5);
    EXPECT_EQ(recno("libror"), 5);
    e->datos.alias(QStringLiteral("libror"))->recno = 99;
    EXPECT_EQ(core::f_obtener_registro(*e, QStringLiteral("libror")), 5);
    EXPECT_EQ(recno("libror"), 5);
    // A fresh alias stands on its first row, and is left on it.
    e->datos.alias(QStringLiteral("libror"))->recno = 0;
    EXPECT_EQ(core::f_obtener_registro(*e, QStringLiteral("libror")), 1);
    EXPECT_EQ(core::f_sumar(*e, QStringLiteral("libror"), QStringLiteral("monto"), {}), 12.5);
    EXPECT_EQ(recno("libror"), 1);

    // In code order the last row is 2. and the first 1.; record 1 is not
    // kept, so the alias comes back on its first row in that order.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta"), QStringLiteral("codigo")));
    e->datos.alias(QStringLiteral("cuenta"))->recno = 99;
    EXPECT_EQ(core::f_obtener_registro(*e, QStringLiteral("cuenta")), 5);
    e->datos.alias(QStringLiteral("cuenta"))->recno = 1;
    EXPECT_EQ(core::f_cuenta(*e, QStringLiteral("cuenta"), QStringLiteral("codigo"), QStringLiteral("codigo = '1.1'")), 3);
    EXPECT_EQ(recno("cuenta"), 2);
    EXPECT_TRUE(srv.vistos().empty()) << vistos().toStdString();
}

TEST(rutinas_de_codigos, contar_nivel_ctapa_y_elmenor) {
    prueba_expr::fila_ori f;
    const prueba_expr::caso casos[] = {
        {"F_CONTAR('1.1.01', '.')", 2.0},
        {"F_CONTAR('1.1.', '.')", 2.0},
        {"F_CONTAR('', '.')", 0.0},
        {"F_CONTAR('1.1', '')", 0.0},
        {"F_NIVEL('1.1.01', 1)", valor(QStringLiteral("1.").leftJustified(20))},
        {"F_NIVEL('1.1.01', 2)", valor(QStringLiteral("1.1.").leftJustified(20))},
        {"F_NIVEL('1.1.01', 3)", valor(QString(20, QLatin1Char(' ')))},
        {"F_NIVEL('1.1.', 1)", valor(QStringLiteral("1.").leftJustified(20))},
        {"F_NIVEL('1.1.', 2)", valor(QString(20, QLatin1Char(' ')))},
        {"F_CTAPA('1.1.01')", valor(QStringLiteral("1.1.").leftJustified(15))},
        {"F_CTAPA('1.1.')", valor(QStringLiteral("1.").leftJustified(15))},
        {"F_CTAPA('1.')", valor(QString(15, QLatin1Char(' ')))},
        {"F_CTAPA(ORI.cuenta)", valor(QStringLiteral("1.").leftJustified(15))},
        {"F_ELMENOR(3, 2)", 2.0},
        {"F_ELMENOR('a', 'b')", valor("a")},
        {"F_ELMENOR(CTOD('02/01/2024'), CTOD('01/01/2024'))", valor(QDate(2024, 1, 1))},
    };
    prueba_expr::comprobar(casos, [&](const char* t) { return f.eval(t); });
    EXPECT_FALSE(f.eval("F_ELMENOR(1, 'a')").ok());
    // The second of two equal values.
    EXPECT_EQ(core::f_elmenor(valor("a "), valor("a ")).texto(), QStringLiteral("a "));
}

TEST_F(busquedas, lectores_del_soporte) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    const prueba_expr::caso casos[] = {
        {"F_LOSCAMPOS('periodo')", valor("desde, hasta, cerrado")},
        {"F_DATO('cuenta', 'RTRIM(nombre)')", valor("Bancos")},
        {"F_UBICAR_REGISTRO('cuenta', 'codigo', '1.1.01')", valor(true)},
        {"RTRIM(cuenta.nombre)", valor("Caja")},
        {"F_DATO('cuenta', 'RTRIM(nombre) + STR(RECNO(), 2)')", valor("Caja 3")},
        {"VALIDARCUENTAEMAIL('soporte@tarvo.com.ve')", valor(true)},
        {"VALIDARCUENTAEMAIL('soporte')", valor(false)},
        {"F_STOD('20241129')", valor(QDate(2024, 11, 29))},
    };
    prueba_expr::comprobar(casos, [&](const char* t) { return eval(t); });
    EXPECT_TRUE(srv.vistos().empty()) << vistos().toStdString();

    // F_DATO evaluates in the calling text's scope: a text that reads itself
    // through it stops at the nesting limit with an empty answer.
    e->g.escribir(QStringLiteral("xcondicion1"), valor("F_DATO('cuenta', xcondicion1)"));
    EXPECT_EQ(ver(eval("F_DATO('cuenta', xcondicion1)")), "");
}

}  // namespace
