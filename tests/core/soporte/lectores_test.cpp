// The readers stored texts may call: fields of an open table, one value,
// finding a row; table and field names are checked, values bound.
#include <gtest/gtest.h>

#include "core/soporte/lectores.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Inserts the texts in the given order. In the new installation of each test they get recno 1, 2,
// 3 and so on, which the expected values rely on. The table is closed at the end, so that the
// reader under test has to open it itself.
void filas(core::entorno& e, const QStringList& calculos) {
    ASSERT_TRUE(e.datos.abrir(QStringLiteral("calculadora")));
    for (const QString& c : calculos) {
        auto st = e.datos.db().prepara(QStringLiteral("INSERT INTO emp.calculadora (calculo) VALUES (?1)"));
        ASSERT_TRUE(st.ok());
        st.valor().liga(1, c);
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    e.datos.f_cerrar(QStringLiteral("calculadora"));
}

// Stands in for the expression language: the one field `calculo` of the
// alias's current row; any other text fails as an expression would.
core::evalua_en_alias campo_actual(core::entorno& e) {
    // Captures the environment by reference, so the returned function must not outlive it.
    return [&e](const QString& alias, const QString& campo) -> core::resultado<core::valor> {
        const core::alias_abierto* a = e.datos.alias(alias);
        // The field is compared with the one accepted name before it enters the SQL text; only the
        // recno can be bound.
        if (!a || campo != QLatin1String("calculo"))
            return core::hacer_fallo(core::clase_fallo::expresion, QStringLiteral("no evalúa"));
        auto st = e.datos.db().prepara(QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1")
                                           .arg(core::ident(campo), e.datos.nombre_sql(alias)));
        if (!st) return st.error();
        st.valor().liga(1, static_cast<std::int64_t>(a->recno));
        if (!st.valor().paso()) return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("sin fila"));
        return st.valor().columna(0);
    };
}

// The alias is found whatever its case. A table that exists but is not open, here cuenta, gives
// empty text, as only the open ones are consulted.
TEST(lectores, f_loscampos) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    EXPECT_EQ(core::f_loscampos(*e, QStringLiteral("PERIODO")), QStringLiteral("desde, hasta, cerrado"));
    EXPECT_EQ(core::f_loscampos(*e, QStringLiteral("cuenta")), QString());
}

TEST(lectores, f_ubicar_registro) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    filas(*e, {QStringLiteral("1+1"), QStringLiteral("2+2"), QStringLiteral("2+2")});
    struct caso {
        const char* nombre;
        QString campo;
        core::valor buscado;
        bool hallado;
        std::int64_t recno;  // where the table stands afterwards
    };
    // The cases share one alias, so their order matters. A hit moves it to the first match by
    // recno: 2 for "2+2", although row 3 is equal. Each later miss expects recno 1, where the
    // "1+1" case left it. An unknown field or a number sought in a text column is simply not
    // found.
    const caso casos[] = {
        {"primero en orden de registro", "calculo", core::valor("2+2"), true, 2},
        {"blancos finales", "CALCULO", core::valor("1+1   "), true, 1},
        {"no esta", "calculo", core::valor("3+3"), false, 1},
        {"campo desconocido", "calculo; DROP TABLE calculadora", core::valor("x"), false, 1},
        {"numero contra texto", "calculo", core::valor(2.0), false, 1},
        {"comilla como valor", "calculo", core::valor("' OR 1=1 --"), false, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(core::f_ubicar_registro(*e, QStringLiteral("calculadora"), c.campo, c.buscado), c.hallado);
        // filas closed the table, so this also shows that the search opens it and leaves it open.
        // It is fatal because the next line dereferences the alias.
        ASSERT_NE(e->datos.alias(QStringLiteral("calculadora")), nullptr);
        EXPECT_EQ(e->datos.alias(QStringLiteral("calculadora"))->recno, c.recno);
    }
    // The text given as a field name in one case above was not run as SQL: the table is still
    // there.
    EXPECT_TRUE(e->datos.existe_tabla(QStringLiteral("emp"), QStringLiteral("calculadora")));
    // An outside file by path is not for stored texts to open.
    ins.escribir(QStringLiteral("ajena.dbf"), QByteArray("no es una tabla"));
    EXPECT_FALSE(core::f_ubicar_registro(*e, ins.carpeta() + QStringLiteral("ajena.dbf"), QStringLiteral("x"),
                                         core::valor("y")));
    // The bare name is refused like the full path, and neither attempt leaves an alias behind.
    EXPECT_FALSE(core::f_ubicar_registro(*e, QStringLiteral("ajena"), QStringLiteral("x"), core::valor("y")));
    EXPECT_EQ(e->datos.alias(QStringLiteral("ajena")), nullptr);
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QLatin1Char('|')).toStdString();
}

TEST(lectores, f_dato) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    filas(*e, {QStringLiteral("1+1"), QStringLiteral("2+2")});
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    // f_dato decides which row is current and what gets opened or closed; this function only
    // evaluates the field on that row.
    const auto evalua = campo_actual(*e);

    // Not open: its first row, then closed again, the selection kept.
    EXPECT_EQ(core::f_dato(*e, QStringLiteral("calculadora"), QStringLiteral("calculo"), evalua).texto(),
              QStringLiteral("1+1"));
    EXPECT_EQ(e->datos.alias(QStringLiteral("calculadora")), nullptr);
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("periodo"));

    // Open already: its current row, and it stays open.
    ASSERT_TRUE(core::f_ubicar_registro(*e, QStringLiteral("calculadora"), QStringLiteral("calculo"), core::valor("2+2")));
    // The search may have changed the selection, so periodo is selected again to check that f_dato
    // keeps it.
    ASSERT_TRUE(e->datos.seleccionar(QStringLiteral("periodo")));
    EXPECT_EQ(core::f_dato(*e, QStringLiteral("calculadora"), QStringLiteral("calculo"), evalua).texto(),
              QStringLiteral("2+2"));
    EXPECT_NE(e->datos.alias(QStringLiteral("calculadora")), nullptr);
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("periodo"));

    // A failing expression or an unreadable table gives empty text.
    const core::valor nada = core::f_dato(*e, QStringLiteral("calculadora"), QStringLiteral("no_hay"), evalua);
    // Checks the type as well, because the caller must get an empty text and not some other kind
    // of empty value.
    EXPECT_TRUE(nada.es_texto());
    EXPECT_TRUE(nada.texto().isEmpty());
    EXPECT_TRUE(core::f_dato(*e, QStringLiteral("/etc/passwd.dbf"), QStringLiteral("calculo"), evalua).texto().isEmpty());
    // All these failures are silent: the caller sees only the empty text.
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QLatin1Char('|')).toStdString();
}

}  // namespace
