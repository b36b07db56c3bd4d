// The backup reminder counts days, across a month's and a year's end.
#include <gtest/gtest.h>

#include <QFile>
#include <optional>

#include "core/soporte/respaldo.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

struct caso {
    const char* nombre;
    std::optional<QByteArray> archivo;  // nothing: no respaldo.ult
    QDate hoy;
    bool debido;
};

const caso casos[] = {
    {"sin archivo", std::nullopt, QDate(2026, 6, 15), true},
    {"hoy", QByteArray("20260615"), QDate(2026, 6, 15), false},
    {"ocho dias en el mes", QByteArray("20260607"), QDate(2026, 6, 15), false},
    {"nueve dias en el mes", QByteArray("20260606"), QDate(2026, 6, 15), true},
    // The difference of the numbers would be 72 here: two days are not due.
    {"fin de mes", QByteArray("20261129"), QDate(2026, 12, 1), false},
    {"fin de ano", QByteArray("20261228"), QDate(2027, 1, 3), false},
    {"nueve dias cruzando el mes", QByteArray("20261122"), QDate(2026, 12, 1), true},
    {"fin de febrero bisiesto", QByteArray("20280220"), QDate(2028, 2, 29), true},
    {"con salto de linea", QByteArray("20260610\r\n"), QDate(2026, 6, 15), false},
    {"fecha futura", QByteArray("20260620"), QDate(2026, 6, 15), false},
    {"no es fecha", QByteArray("20261340"), QDate(2026, 6, 15), true},
    {"texto", QByteArray("respaldo"), QDate(2026, 6, 15), true},
    {"vacio", QByteArray(""), QDate(2026, 6, 15), true},
};

TEST(respaldo, checa_respaldo) {
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::instalacion_prueba ins;
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        if (c.archivo) ins.escribir(QStringLiteral("respaldo.ult"), *c.archivo);
        e->hoy_fijo = c.hoy;
        EXPECT_EQ(core::checa_respaldo(*e), c.debido);
        // Only read: the reminder never writes the file.
        EXPECT_EQ(QFile::exists(ins.carpeta() + QStringLiteral("respaldo.ult")), c.archivo.has_value());
    }
}

TEST(respaldo, f_stod) {
    struct caso_fecha {
        const char* texto;
        QDate fecha;
        bool aviso;
    };
    const caso_fecha fechas[] = {
        {"20240229", QDate(2024, 2, 29), false},
        {"20230229", QDate(), true},
        {"2024022", QDate(), true},
        {"2024-02-2", QDate(), true},
        {"", QDate(), false},
        {"   ", QDate(), false},
    };
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    for (const auto& c : fechas) {
        SCOPED_TRACE(c.texto);
        srv.limpiar();
        EXPECT_EQ(core::f_stod(*e, QString::fromLatin1(c.texto)), c.fecha);
        EXPECT_EQ(srv.vistos().size(), c.aviso ? 1u : 0u);
    }
}

}  // namespace
