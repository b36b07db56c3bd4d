// Rates in force on a date: the day a new rate takes effect, the day
// before, before the first row, the inverse factor and its zero.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rutinas/tasas.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Gives each test a fresh installation holding a small, known set of VAT and exchange rows. The
// lookups take the environment and a date, so what a test controls is the rows, which tables are
// open and which one is selected.
class tasas : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(e);
        core::conexion& db = e->datos.db();
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("xivas")));
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("moneda")));
        // Both tables are emptied first, so that the rows below are the only ones a lookup can
        // find. In moneda, operacion 'D' marks a factor to be inverted: VES to USD with 4 means
        // 0.25.
        ASSERT_TRUE(db.ejecuta(QStringLiteral(
            "DELETE FROM xivas; DELETE FROM moneda;"
            "INSERT INTO xivas (fecha, iva_a, iva_b, iva_c, iva_d) VALUES ('2020-01-01', 16, 8, 31, 0);"
            "INSERT INTO xivas (fecha, iva_a, iva_b, iva_c, iva_d) VALUES ('2026-04-01', 16, 9, 15, 5);"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-01-10', 'USD', 'VES', 40, '');"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-02-01', 'USD', 'VES', 50, '');"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-02-01', 'VES', 'USD', 4, 'D');"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-02-01', 'COP', 'VES', 3, 'D');"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-03-01', 'EUR', 'VES', 0, 'D');"))
                        .ok());
        // Tests start with no table open. Otherwise an xivas alias left from here would spoil the
        // check that f_eliva closes what it opened.
        e->datos.cerrar_todo();
        srv.limpiar();
    }

    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
};

// The row in force is the latest one dated on or before the day asked: class B gives 9 on
// 2026-04-01 and still 8 the day before. A date earlier than the first row gives 0, and so does a
// blank or unknown class, without any message.
TEST_F(tasas, eliva_por_fecha_y_clase) {
    struct caso {
        const char* nombre;
        QDate fecha;
        const char* clase;
        double tasa;
    };
    const caso casos[] = {
        {"dia del cambio", QDate(2026, 4, 1), "B", 9},
        {"dia anterior", QDate(2026, 3, 31), "B", 8},
        {"antes de la primera fila", QDate(2019, 12, 31), "A", 0},
        {"minuscula", QDate(2026, 4, 1), "c", 15},
        {"percibido", QDate(2026, 5, 1), "D", 5},
        {"exento", QDate(2026, 4, 1), "", 0},
        {"exento con blanco", QDate(2026, 4, 1), " ", 0},
        {"otra letra", QDate(2026, 4, 1), "E", 0},
    };
    // Opens and selects another table, so that there is a selection for f_eliva to restore.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Exact comparison works here because whole numbers this small are held exactly in a
        // double.
        EXPECT_EQ(core::f_eliva(*e, c.fecha, QString::fromUtf8(c.clase)), c.tasa);
        // It leaves no trace: xivas closed, the caller's table selected.
        EXPECT_EQ(e->datos.alias(QStringLiteral("xivas")), nullptr);
        EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("cuenta"));
    }
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
}

// The text is read day first: "01/04/2026" is 1 April and gives 15, where 4 January would give 31.
// Unreadable text gives 0 and, unlike an unknown class, also a message.
TEST_F(tasas, eliva_con_fecha_en_texto) {
    EXPECT_EQ(core::eliva(*e, QStringLiteral("01/04/2026"), QStringLiteral("C")), 15);
    EXPECT_EQ(core::eliva(*e, QStringLiteral("31/03/2026"), QStringLiteral("C")), 31);
    EXPECT_TRUE(srv.vistos().empty());
    EXPECT_EQ(core::eliva(*e, QStringLiteral("no es fecha"), QStringLiteral("A")), 0);
    EXPECT_TRUE(srv.vio(QStringLiteral("Problemas con el IVA")));
}

// A row without a date is older than every dated row; of two rows of one
// date the later stored wins; rows need not be in date order.
TEST_F(tasas, eliva_fila_sin_fecha_y_misma_fecha) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xivas")));
    // The 2010 row is stored last on purpose: taking the last stored row instead of the latest
    // date would give 11 for 2020, not 16. The new row of 2026-04-01 replaces the 16 of SetUp with
    // 17.
    ASSERT_TRUE(e->datos.db()
                    .ejecuta(QStringLiteral("INSERT INTO xivas (fecha, iva_a) VALUES ('', 12);"
                                            "INSERT INTO xivas (fecha, iva_a) VALUES ('2026-04-01', 17);"
                                            "INSERT INTO xivas (fecha, iva_a) VALUES ('2010-06-01', 11);"))
                    .ok());
    e->datos.cerrar_todo();
    const struct {
        QDate fecha;
        double tasa;
    } casos[] = {{QDate(2000, 1, 1), 12}, {QDate(2010, 6, 1), 11}, {QDate(2020, 1, 1), 16}, {QDate(2026, 4, 1), 17}};
    for (const auto& c : casos) EXPECT_EQ(core::f_eliva(*e, c.fecha, QStringLiteral("a")), c.tasa) << c.fecha.toString().toStdString();
    // tasas_iva reads the table once and then answers many questions. With a null date, only the
    // undated row can apply.
    auto t = core::tasas_iva::lee(*e);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.valor().tasa(QDate(), QStringLiteral("A")), 12);
    // The later row of the date wins whole: its class B is 0.
    EXPECT_EQ(t.valor().tasa(QDate(2026, 4, 2), QStringLiteral("B")), 0);
    EXPECT_EQ(t.valor().tasa(QDate(2026, 4, 2), QStringLiteral("")), 0);
    EXPECT_TRUE(srv.vistos().empty());
}

// A pair is looked up exactly as given. With no row on or before the date the factor is the
// neutral 1, and USD to EUR is not worked out through VES. Inverted factors are rounded to five
// decimals: 1/3 becomes 0.33333.
TEST_F(tasas, f_cambio_por_fecha_y_par) {
    struct caso {
        const char* nombre;
        QDate fecha;
        const char* de;
        const char* a;
        double factor;
    };
    const caso casos[] = {
        {"dia del cambio", QDate(2026, 2, 1), "USD", "VES", 50},
        {"dia anterior", QDate(2026, 1, 31), "USD", "VES", 40},
        {"antes de la primera fila", QDate(2026, 1, 9), "USD", "VES", 1},
        {"par sin filas", QDate(2026, 2, 1), "USD", "EUR", 1},
        {"inverso", QDate(2026, 2, 2), "VES", "USD", 0.25},
        {"inverso redondeado a 5", QDate(2026, 2, 2), "COP", "VES", 0.33333},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const double f = core::f_cambio(*e, c.fecha, QString::fromUtf8(c.de), QString::fromUtf8(c.a));
        // The tolerance is far finer than the fifth decimal, so an unrounded 1/3, about 3.3e-6
        // away, would fail.
        EXPECT_LT(std::abs(f - c.factor), 1e-9) << f;
    }
    EXPECT_TRUE(srv.vistos().empty());
    EXPECT_NE(e->datos.alias(QStringLiteral("moneda")), nullptr);  // stays open
    // Text dates are day first here too; read as 2 January it would precede every row and give 1.
    EXPECT_EQ(core::f_cambio(*e, QStringLiteral("01/02/2026"), QStringLiteral("USD"), QStringLiteral("VES")), 50);
}

// A zero factor that should be inverted: a message and the neutral 1, not infinity.
TEST_F(tasas, f_cambio_factor_cero_inverso) {
    const double f = core::f_cambio(*e, QDate(2026, 3, 5), QStringLiteral("EUR"), QStringLiteral("VES"));
    EXPECT_TRUE(std::isfinite(f));
    // This is also the result for a pair without rows, so the message is what tells the two apart.
    EXPECT_EQ(f, 1);
    // Fatal on purpose: the next line reads element 0.
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_TRUE(srv.vistos()[0].texto.contains(QStringLiteral("cero")));
}

// Two rows of one pair and date: the one created later in the day wins,
// whatever their order in the table.
TEST_F(tasas, f_cambio_misma_fecha_gana_la_hora_posterior) {
    // The later hour, 36000, is inserted first, so choosing the last stored row would give 7. This
    // differs from xivas, where storage order settles a tie.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("moneda")));
    ASSERT_TRUE(e->datos.db()
                    .ejecuta(QStringLiteral(
                        "INSERT INTO moneda (fecha, hora, moneda, cambio, factor) VALUES ('2026-02-01', 36000, 'GBP', 'VES', 9);"
                        "INSERT INTO moneda (fecha, hora, moneda, cambio, factor) VALUES ('2026-02-01', 3600, 'GBP', 'VES', 7);"))
                    .ok());
    EXPECT_EQ(core::f_cambio(*e, QDate(2026, 2, 1), QStringLiteral("GBP"), QStringLiteral("VES")), 9);
}

}  // namespace
