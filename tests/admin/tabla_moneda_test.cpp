// "Cambio Divisas": cells typed into the grid land in `moneda`, "Nuevo" and
// "Borrar", and today's rate refreshed when the window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "admin/tabla_moneda.h"
#include "core/rutinas/tasas.h"
#include "tests/admin/apoyo_rejilla.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

// Unlike its namesake for `xivas`, this does not open the table: it counts on `vacia` having left
// it open. Empty fields keep their separators, so a new row with no pair, factor 0 and no
// operation reads "2026-03-01   0 ".
QStringList filas(banco& b) {
    QStringList v;
    auto st = b.db().prepara(QStringLiteral("SELECT fecha, moneda, cambio, factor, operacion FROM moneda ORDER BY recno"));
    EXPECT_TRUE(st.ok());
    while (st.valor().paso())
        v << QStringList{st.valor().texto(0), st.valor().texto(1), st.valor().texto(2),
                         QString::number(st.valor().numero(3)), st.valor().texto(4)}
                 .join(QLatin1Char(' '));
    return v;
}

// The table stays open on purpose, for the inserts and the `filas` calls that follow.
void vacia(banco& b) {
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("moneda")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM moneda")).ok());
}

// Types into one cell as the user does: enter it, type, leave with Enter.
void teclea(admin::tabla_moneda& v, int fila, int columna, const QString& texto) {
    // Only the date column passes true as the last argument; the other cells go in with false.
    prueba::teclea_celda(&v, v.lista, v.modelo.index(fila, columna), texto,
                         columna == admin::tabla_moneda_modelo::col_fecha);
}

// An empty table on 1 March 2026, the window shown and "Nuevo" pressed once.
class moneda_nueva : public ::testing::Test {
protected:
    // The order counts: the table is emptied before the window loads it, and the day is fixed
    // before "Nuevo" takes it as the date of the row.
    void SetUp() override {
        vacia(b);
        b.e->hoy_fijo = QDate(2026, 3, 1);
        ventana = std::make_unique<admin::tabla_moneda>(b.ctx);
        ventana->show();
        QTest::mouseClick(ventana->nuevo, Qt::LeftButton);
    }
    // Must stay above the window: members are destroyed in reverse order, and the window was built
    // on this bank's context.
    banco b;
    std::unique_ptr<admin::tabla_moneda> ventana;
};

TEST_F(moneda_nueva, en_tabla_vacia_y_copia_el_par) {
    admin::tabla_moneda& v = *ventana;
    // On an empty table there is no pair to copy, so both currencies stay blank and the factor is
    // 0.
    EXPECT_EQ(filas(b), QStringList{QStringLiteral("2026-03-01   0 ")});
    teclea(v, 0, admin::tabla_moneda_modelo::col_moneda, QStringLiteral("usd"));
    // The fourth letter checks the limit of three: "vesx" ends up as VES, in capitals like the
    // "usd" above.
    teclea(v, 0, admin::tabla_moneda_modelo::col_cambio, QStringLiteral("vesx"));
    teclea(v, 0, admin::tabla_moneda_modelo::col_factor, QStringLiteral("40"));
    teclea(v, 0, admin::tabla_moneda_modelo::col_op, QStringLiteral("d"));
    b.e->hoy_fijo = QDate(2026, 4, 1);
    QTest::mouseClick(v.nuevo, Qt::LeftButton);
    // The new row repeats USD and VES from the one before, but not its factor or its operation:
    // those start again at 0 and empty.
    EXPECT_EQ(filas(b), (QStringList{QStringLiteral("2026-03-01 USD VES 40 D"), QStringLiteral("2026-04-01 USD VES 0 ")}));
    // The grid shows four decimals, whereas `filas` prints the stored number in its shortest form.
    EXPECT_EQ(v.modelo.index(0, admin::tabla_moneda_modelo::col_factor).data().toString(), QStringLiteral("40.0000"));
    // The seconds since midnight of its creation.
    auto h = b.db().escalar(QStringLiteral("SELECT MAX(hora) FROM moneda"));
    // MAX takes the later of the two rows, both created through "Nuevo".
    ASSERT_TRUE(h.ok());
    EXPECT_GT(h.valor().numero(), 0);
    EXPECT_LT(h.valor().numero(), 86400);
    EXPECT_TRUE(b.srv.textos.isEmpty()) << b.srv.textos.join(QLatin1Char('|')).toStdString();
}

// The direction of a rate and the date it takes effect, typed in the grid.
TEST_F(moneda_nueva, tasa_en_vigor_por_operacion_y_fecha) {
    admin::tabla_moneda& v = *ventana;
    teclea(v, 0, admin::tabla_moneda_modelo::col_moneda, QStringLiteral("VES"));
    teclea(v, 0, admin::tabla_moneda_modelo::col_cambio, QStringLiteral("USD"));
    teclea(v, 0, admin::tabla_moneda_modelo::col_factor, QStringLiteral("40"));
    // The mark is a plain "x" and not the "d" of the previous test: it makes the rate divide all
    // the same.
    teclea(v, 0, admin::tabla_moneda_modelo::col_op, QStringLiteral("x"));
    // The pair comes from the first row, so only the date and the factor are typed next; the
    // operation stays empty and this rate multiplies.
    QTest::mouseClick(v.nuevo, Qt::LeftButton);
    teclea(v, 1, admin::tabla_moneda_modelo::col_fecha, QStringLiteral("01042026"));
    teclea(v, 1, admin::tabla_moneda_modelo::col_factor, QStringLiteral("50"));
    struct caso {
        const char* nombre;
        QDate fecha;
        double factor;
    };
    // Before the first row the factor is a neutral 1. Through 31 March the marked row applies and
    // 40 is turned into 1 / 40 = 0.025. From 1 April the unmarked row gives 50 as typed, and goes
    // on doing so since no later row replaces it.
    const caso casos[] = {
        {"antes de la primera", QDate(2026, 2, 28), 1},
        {"OP marcada: se divide", QDate(2026, 3, 31), 0.025},
        {"OP vacia desde el 1 de abril", QDate(2026, 4, 1), 50},
        {"mas adelante", QDate(2026, 6, 1), 50},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A small tolerance is allowed because the marked rate is the result of a division.
        EXPECT_LT(std::abs(core::f_cambio(*b.e, c.fecha, QStringLiteral("VES"), QStringLiteral("USD")) - c.factor),
                  1e-9);
    }
    // Retyping the factor must take effect at once. Using 40 again shows the difference the mark
    // makes: without it the result is 40, not 0.025.
    teclea(v, 1, admin::tabla_moneda_modelo::col_factor, QStringLiteral("40"));
    EXPECT_EQ(core::f_cambio(*b.e, QDate(2026, 4, 1), QStringLiteral("VES"), QStringLiteral("USD")), 40);
}

// A day that does not exist is refused with a message; the row keeps its date.
TEST_F(moneda_nueva, fecha_imposible_rechazada) {
    admin::tabla_moneda& v = *ventana;
    teclea(v, 0, admin::tabla_moneda_modelo::col_fecha, QStringLiteral("31022026"));
    // The message may come only after more events have run, so the check is repeated until it
    // appears or the time runs out.
    QTRY_VERIFY(b.srv.vio(QStringLiteral("Verifique la información")));
    EXPECT_EQ(filas(b), QStringList{QStringLiteral("2026-03-01   0 ")});
}

TEST(tabla_moneda, borrar_sin_preguntar_vuelve_a_la_primera) {
    banco b;
    vacia(b);
    // The factors 1, 2 and 3 serve to tell the rows apart when the remaining ones are listed.
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral(
                        "INSERT INTO moneda (fecha, moneda, cambio, factor) VALUES ('2026-01-01', 'USD', 'VES', 1);"
                        "INSERT INTO moneda (fecha, moneda, cambio, factor) VALUES ('2026-02-01', 'USD', 'VES', 2);"
                        "INSERT INTO moneda (fecha, moneda, cambio, factor) VALUES ('2026-03-01', 'USD', 'VES', 3);"))
                    .ok());
    admin::tabla_moneda v(b.ctx);
    v.show();
    // Starting from the third row makes the jump back to row 0 visible; the neighbour of the
    // deleted row would be row 1.
    v.lista->setCurrentIndex(v.modelo.index(2, 0));
    QTest::mouseClick(v.borrar, Qt::LeftButton);
    EXPECT_EQ(filas(b), (QStringList{QStringLiteral("2026-01-01 USD VES 1 "), QStringLiteral("2026-02-01 USD VES 2 ")}));
    EXPECT_EQ(v.lista->currentIndex().row(), 0);
    EXPECT_TRUE(b.srv.textos.isEmpty());
    // Moving down from the last row adds nothing.
    v.lista->setCurrentIndex(v.modelo.index(1, 0));
    // This is where the grid differs from the I.V.A. one, which adds a blank row on the same key.
    // Both the model and the table are counted, so a row added to just one of them would show.
    QTest::keyClick(v.lista, Qt::Key_Down);
    EXPECT_EQ(v.modelo.rowCount(), 2);
    EXPECT_EQ(filas(b).size(), 2);
}

// Closing, by Esc or after the recalculation notice, refreshes today's rate.
TEST(tabla_moneda, cerrar_refresca_el_cambio_del_dia) {
    for (const bool por_recalculo : {false, true}) {
        SCOPED_TRACE(por_recalculo ? "recalcular" : "Esc");
        banco b;
        vacia(b);
        b.e->hoy_fijo = QDate(2026, 3, 1);
        // These two name the pair whose rate is looked up on closing; they must match the row
        // inserted below.
        b.e->g.c_monedadia = QStringLiteral("USD");
        b.e->g.c_monedalocal = QStringLiteral("VES");
        // The row is a month older than the fixed day and still in force on it, so today's rate
        // has to be 36.5.
        ASSERT_TRUE(b.db()
                        .ejecuta(QStringLiteral("INSERT INTO moneda (fecha, moneda, cambio, factor) VALUES "
                                                "('2026-02-01', 'USD', 'VES', 36.5)"))
                        .ok());
        // A value no row holds, so the 36.5 found later can only come from the refresh.
        b.e->g.c_cambiodeldia = 1;
        // Has to be scheduled before the blocking call; it runs while the window is open, which is
        // when the old rate must still be there.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<admin::tabla_moneda*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(b.e->g.c_cambiodeldia, 1);  // not before the window closes
            if (por_recalculo)
                QTest::mouseClick(v->recalcula, Qt::LeftButton);
            else
                QTest::keyClick(v, Qt::Key_Escape);
        });
        admin::abre_tabla_moneda(b.ctx, nullptr);
        // 36.5 has an exact binary form, so the comparison needs no tolerance.
        EXPECT_EQ(b.e->g.c_cambiodeldia, 36.5);
        // The notice belongs to the button alone: closing with Esc refreshes the rate without
        // announcing a recalculation.
        EXPECT_EQ(b.srv.vio(QStringLiteral("Se procederá a recalcular los precios")), por_recalculo);
    }
}

TEST(tabla_moneda, controles) {
    prueba::revisa_tabla<banco>({
        {"tabla_moneda",
         [](banco& b) {
             // Every column of the grid gets a value before the window is built, and the factor is
             // a long one with the four decimals the grid shows, so the review sees a full row and
             // not an empty list.
             EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("moneda")));
             EXPECT_TRUE(b.db()
                             .ejecuta(QStringLiteral("INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) "
                                                     "VALUES ('2026-02-01', 'USD', 'VES', 123456789.1234, 'D')"))
                             .ok());
             return std::make_unique<admin::tabla_moneda>(b.ctx);
         },
         {.orden = {"lista", "nuevo", "borrar", "recalcula"}}},
    });
}

}  // namespace
