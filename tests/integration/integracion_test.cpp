// The integration hub's model: the range marks of its "*" column, the
// search over templates, and the deletions.
#include <gtest/gtest.h>

#include "integration/integracion_modelo.h"
#include "tests/integration/apoyo_integration.h"

namespace {

using prueba::banco;

// marca_rango changes the two marks in place for the row that was picked; an empty mark means not
// set. Picking a marked row clears its mark, and picking any other row moves or adds one so that
// the first never exceeds the second.
TEST(integracion_modelo, marcas_del_rango) {
    struct caso {
        const char* nombre;
        const char* desde;
        const char* hasta;
        const char* fila;
        const char* desde_luego;
        const char* hasta_luego;
    };
    // With 03 and 07 marked, a row below the first replaces the first (01 gives 01 to 07), and any
    // other unmarked row replaces the second (05 gives 03 to 05, 09 gives 03 to 09). Two equal
    // marks are cleared together when their row is picked again. With only the second set, picking
    // that same row fills the first too, giving 07 to 07.
    const caso casos[] = {
        {"sin marcas", "", "", "05", "05", ""},
        {"la segunda, mayor", "03", "", "07", "03", "07"},
        {"la segunda, menor: se ordenan", "07", "", "03", "03", "07"},
        {"la primera otra vez", "03", "", "03", "", ""},
        {"solo la segunda", "", "07", "03", "03", "07"},
        {"solo la segunda, ella misma", "", "07", "07", "07", "07"},
        {"iguales: cae la segunda", "05", "05", "09", "05", "09"},
        {"iguales, la misma", "05", "05", "05", "", ""},
        {"menor que la primera", "03", "07", "01", "01", "07"},
        {"la primera: queda la segunda", "03", "07", "03", "", "07"},
        {"entre ambas", "03", "07", "05", "03", "05"},
        {"mayor que la segunda", "03", "07", "09", "03", "09"},
        {"la segunda: queda la primera", "03", "07", "07", "03", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        integration::marcas_rango m{QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta)};
        integration::marca_rango(m, QString::fromLatin1(c.fila));
        EXPECT_EQ(m.desde.toStdString(), c.desde_luego);
        EXPECT_EQ(m.hasta.toStdString(), c.hasta_luego);
    }
    // Marked in descending order, the same range as ascending.
    integration::marcas_rango sube, baja;
    // Descending, 07 is taken as the first mark and then 03, being smaller, pushes it to second
    // place. Both orders end as 03 to 07.
    for (const char* n : {"03", "07"}) integration::marca_rango(sube, QString::fromLatin1(n));
    for (const char* n : {"07", "03"}) integration::marca_rango(baja, QString::fromLatin1(n));
    EXPECT_EQ(sube.desde, baja.desde);
    EXPECT_EQ(sube.hasta, baja.hasta);
    QStringList vistas;
    // Both ends belong to the range: 03 and 07 are in, 01 and 09 are out.
    for (const char* n : {"01", "03", "05", "07", "09"})
        if (integration::en_rango(sube, QString::fromLatin1(n))) vistas << QString::fromLatin1(n);
    EXPECT_EQ(vistas.join(QLatin1Char(',')).toStdString(), "03,05,07");
    // A lone second mark covers just its own row, not everything up to it, so 05 is out.
    integration::marcas_rango una{QString(), QStringLiteral("07")};
    EXPECT_TRUE(integration::en_rango(una, QStringLiteral("07")));
    EXPECT_FALSE(integration::en_rango(una, QStringLiteral("05")));
}

TEST(integracion_modelo, busqueda_y_borrado) {
    banco b;
    // 0000000012 and 12 are equal by value but different as text. The search below finds both,
    // while lines and deletions must keep them apart.
    const auto doce = prueba::pon_plantilla(b, QStringLiteral("0000000012"), QStringLiteral("VENTAS DE CONTADO"));
    prueba::pon_plantilla(b, QStringLiteral("0000000105"), QStringLiteral("COMPRAS"));
    prueba::pon_plantilla(b, QStringLiteral("12"), QStringLiteral("VENTAS A CREDITO"));
    for (const char* n : {"00001", "00002"}) prueba::pon_linea(b, QStringLiteral("0000000012"), QString::fromLatin1(n));
    prueba::pon_linea(b, QStringLiteral("12"), QStringLiteral("00003"));
    struct caso {
        const char* nombre;
        integration::busqueda_integra busqueda;
        const char* listadas;
    };
    // The bounds do not compare whole numbers: from 12 leaves out 0000000105 and keeps 0000000012.
    // The results agree with comparing as many final digits as were typed, here 12, 05 and 12. The
    // words may be in small letters and apart from each other, but all must appear in the name, so
    // VENTAS DE CONTADO fails for lack of credito.
    const caso casos[] = {
        {"sin filtro", {}, "0000000012,0000000105,12"},
        {"desde 12", {QStringLiteral("12"), {}, {}}, "0000000012,12"},
        {"hasta 05", {{}, QStringLiteral("05"), {}}, "0000000105"},
        {"palabras", {{}, {}, QStringLiteral("ventas credito")}, "12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = integration::carga_plantillas(*b.e, c.busqueda);
        ASSERT_TRUE(v.ok());
        QStringList n;
        for (const auto& p : v.valor()) n << p.numero;
        EXPECT_EQ(n.join(QLatin1Char(',')).toStdString(), c.listadas);
    }
    auto r = integration::carga_renglones(*b.e, QStringLiteral("0000000012"));
    ASSERT_TRUE(r.ok());
    // The line under 12 must not be counted here. The size is asserted first because the next
    // check indexes the second element.
    ASSERT_EQ(r.valor().size(), 2u);
    EXPECT_EQ(r.valor()[1].nnorma, QStringLiteral("00002"));

    // A template goes with its lines; the other keeps its own.
    ASSERT_TRUE(integration::borra_plantilla(*b.e, doce).ok());
    EXPECT_EQ(prueba::lineas_integrar(b), QStringList{QStringLiteral("12|00003")});
    EXPECT_EQ(prueba::filas_integra(b).size(), 2);

    // A failure on the row's deletion keeps the lines too.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE DELETE ON integra "
                                              "BEGIN SELECT RAISE(ABORT, 'falla'); END"))
                    .ok());
    // The record number of template 12 was not kept when it was inserted, so it is found again
    // through a word of its name.
    auto otra = integration::carga_plantillas(*b.e, {{}, {}, QStringLiteral("credito")});
    ASSERT_TRUE(otra.ok());
    ASSERT_EQ(otra.valor().size(), 1u);
    EXPECT_FALSE(integration::borra_plantilla(*b.e, otra.valor()[0].registro).ok());
    // The trigger aborts only its own statement, so the line survives only if the deletion of
    // lines and row shares one transaction that is rolled back.
    EXPECT_EQ(prueba::lineas_integrar(b), QStringList{QStringLiteral("12|00003")});
}

}  // namespace
