// "Valores del I.V.A.": cells typed into the grid land in `xivas` and move
// the rate in force at once; a blank row by moving down from the last one,
// "Nuevo", "Borrar", and the recalculation notice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "admin/tabla_iva.h"
#include "core/rutinas/tasas.h"
#include "tests/admin/apoyo_rejilla.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using admin::tabla_iva_modelo;
using prueba::banco;

// Gives each row as its date and four rates with two decimals. A row without a date therefore
// begins with a space. Nothing is closed here, because the tests call this while the window is
// still working on the same table.
QStringList filas(banco& b) {
    QStringList v;
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("xivas")));
    auto st = b.db().prepara(QStringLiteral("SELECT fecha, iva_a, iva_b, iva_c, iva_d FROM xivas ORDER BY recno"));
    EXPECT_TRUE(st.ok());
    while (st.valor().paso()) {
        QStringList f{st.valor().texto(0)};
        for (int k = 1; k <= 4; ++k) f << QString::number(st.valor().numero(k), 'f', 2);
        v << f.join(QLatin1Char(' '));
    }
    return v;
}

// Closes the table again after emptying it, so the window built next opens it for itself.
void vacia(banco& b) {
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("xivas")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM xivas")).ok());
    b.e->datos.cerrar_todo();
}

// The cell is looked up in the model on each call, so the row number is right even after "Nuevo"
// or a move down has added rows.
void teclea(admin::tabla_iva& v, int fila, int columna, const QString& texto) {
    prueba::teclea_celda(&v, v.lista, v.modelo.index(fila, columna), texto, true);
}

// Every test starts from one row, dated 1 January 2026 with all rates at zero. The fixed day must
// be set before "Nuevo" is pressed, since the new row takes its date from it.
class iva_nueva : public ::testing::Test {
protected:
    void SetUp() override {
        vacia(b);
        b.e->hoy_fijo = QDate(2026, 1, 1);
        ventana = std::make_unique<admin::tabla_iva>(b.ctx);
        ventana->show();
        QTest::mouseClick(ventana->nuevo, Qt::LeftButton);
    }
    // Asks the core routine for the rate instead of reading the grid, so the tests see what a
    // typed cell changes for its other users.
    double tasa(QDate f, const char* clase) { return core::f_eliva(*b.e, f, QString::fromLatin1(clase)); }
    // Declared before the window because members are destroyed in reverse order: the window must
    // go first, as it was built on this bank's context.
    banco b;
    std::unique_ptr<admin::tabla_iva> ventana;
};

// Two rows typed in the grid: 1 January and 1 September of one year.
TEST_F(iva_nueva, filas_tecleadas_fijan_la_tasa_en_vigor) {
    admin::tabla_iva& v = *ventana;
    EXPECT_EQ(filas(b), QStringList{QStringLiteral("2026-01-01 0.00 0.00 0.00 0.00")});
    teclea(v, 0, tabla_iva_modelo::col_iva1, QStringLiteral("16"));
    teclea(v, 0, tabla_iva_modelo::col_iva2, QStringLiteral("8.5"));
    // The highest value the column takes; 100 is refused in `valores_rechazados`.
    teclea(v, 0, tabla_iva_modelo::col_percibido, QStringLiteral("99.99"));
    // Moving the fixed day while the window is open is enough to date the next new row 1
    // September.
    b.e->hoy_fijo = QDate(2026, 9, 1);
    QTest::mouseClick(v.nuevo, Qt::LeftButton);
    teclea(v, 1, tabla_iva_modelo::col_iva1, QStringLiteral("15"));
    EXPECT_EQ(filas(b), (QStringList{QStringLiteral("2026-01-01 16.00 8.50 0.00 99.99"),
                                     QStringLiteral("2026-09-01 15.00 0.00 0.00 0.00")}));
    // The grid always pads to two decimals, so the 8.5 typed above is shown as 8.50.
    EXPECT_EQ(v.modelo.index(0, tabla_iva_modelo::col_iva2).data().toString(), QStringLiteral("8.50"));
    // The rate in force comes from the latest row dated on or before the day asked for. Before
    // January there is none, so it is 0; 31 August still takes 16 from the January row, and 1
    // September already takes 15. The case of the class letter does not matter, and class D reads
    // the percibido column.
    const struct {
        QDate fecha;
        const char* clase;
        double tasa;
    } casos[] = {{QDate(2025, 12, 31), "A", 0}, {QDate(2026, 8, 31), "a", 16}, {QDate(2026, 9, 1), "A", 15},
                 {QDate(2026, 8, 31), "B", 8.5}, {QDate(2026, 8, 31), "D", 99.99}, {QDate(2026, 8, 31), "", 0}};
    for (const auto& c : casos) EXPECT_EQ(tasa(c.fecha, c.clase), c.tasa) << c.fecha.toString().toStdString() << c.clase;
    EXPECT_TRUE(b.srv.textos.isEmpty()) << b.srv.textos.join(QLatin1Char('|')).toStdString();
}

// Moving down from the last row adds a blank row, older than every dated
// row until its date is typed.
TEST_F(iva_nueva, fila_en_blanco_al_bajar_desde_la_ultima) {
    admin::tabla_iva& v = *ventana;
    teclea(v, 0, tabla_iva_modelo::col_iva1, QStringLiteral("16"));
    // Typed into the last row's cell, then Down: written, and a row below.
    v.lista->setFocus();
    // Making the cell current is what opens its editor, which the next line picks up.
    v.lista->setCurrentIndex(v.modelo.index(0, tabla_iva_modelo::col_iva2));
    QLineEdit* c = prueba::editor_abierto(v.lista);
    ASSERT_NE(c, nullptr);
    // The cell already shows a zero rate; selecting it makes the 8 replace that text instead of
    // joining it.
    c->selectAll();
    QTest::keyClicks(c, QStringLiteral("8"));
    // The key goes to the editor and not to the list, so one stroke has to store the 8, leave the
    // cell and add the row.
    QTest::keyClick(c, Qt::Key_Down);
    // Lets the events still queued by the key run before the table and the grid are compared.
    QApplication::processEvents();
    EXPECT_EQ(filas(b).value(0), QStringLiteral("2026-01-01 16.00 8.00 0.00 0.00"));
    EXPECT_EQ(v.modelo.rowCount(), 2);
    EXPECT_EQ(v.lista->currentIndex().row(), 1);
    // The leading space is the empty date: the row is stored at once, before anything is typed
    // into it.
    EXPECT_EQ(filas(b).value(1), QStringLiteral(" 0.00 0.00 0.00 0.00"));
    teclea(v, 1, tabla_iva_modelo::col_iva1, QStringLiteral("12"));
    // With no date the row sorts before all others, so its 12 applies even in 2020, while 1
    // January 2026 still finds the dated row with 16.
    EXPECT_EQ(tasa(QDate(2020, 1, 1), "A"), 12);
    EXPECT_EQ(tasa(QDate(2026, 1, 1), "A"), 16);
    teclea(v, 1, tabla_iva_modelo::col_fecha, QStringLiteral("01062026"));
    // Once dated 1 June the row no longer covers earlier days: 2020 falls back to 0 and the 12
    // starts on 1 June itself.
    EXPECT_EQ(tasa(QDate(2020, 1, 1), "A"), 0);
    EXPECT_EQ(tasa(QDate(2026, 6, 1), "A"), 12);
    // Moving down from any other row adds nothing.
    v.lista->setCurrentIndex(v.modelo.index(0, 0));
    QTest::keyClick(v.lista, Qt::Key_Down);
    EXPECT_EQ(v.modelo.rowCount(), 2);
}

// A day that does not exist or a rate beyond the mask is refused with a
// message; the row keeps what it had.
TEST_F(iva_nueva, valores_rechazados) {
    admin::tabla_iva& v = *ventana;
    // 31 February has the right number of digits, so the refusal has to come from checking the
    // date and not from the typing.
    teclea(v, 0, tabla_iva_modelo::col_fecha, QStringLiteral("31022026"));
    // The message may arrive only after further events have run, so it is waited for instead of
    // checked at once.
    QTRY_VERIFY(b.srv.vio(QStringLiteral("Verifique la información")));
    EXPECT_EQ(filas(b), QStringList{QStringLiteral("2026-01-01 0.00 0.00 0.00 0.00")});
    // Goes straight to the model, past the editor, to show that the model enforces the range
    // itself: above two whole digits, below zero and in exponent form are each refused by
    // returning false.
    for (const char* malo : {"100", "-1", "1e5"})
        EXPECT_FALSE(v.modelo.setData(v.modelo.index(0, tabla_iva_modelo::col_iva1), QString::fromLatin1(malo))) << malo;
    EXPECT_EQ(filas(b), QStringList{QStringLiteral("2026-01-01 0.00 0.00 0.00 0.00")});
}

TEST(tabla_iva, borrar_sin_preguntar_vuelve_a_la_primera) {
    banco b;
    vacia(b);
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("xivas")));
    // Only the first rate is given; the other three are read back as 0.00.
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("INSERT INTO xivas (fecha, iva_a) VALUES ('2026-01-01', 1);"
                                            "INSERT INTO xivas (fecha, iva_a) VALUES ('2026-02-01', 2);"
                                            "INSERT INTO xivas (fecha, iva_a) VALUES ('2026-03-01', 3);"))
                    .ok());
    admin::tabla_iva v(b.ctx);
    v.show();
    // The last of the three rows is chosen, so that returning to row 0 can be told apart from
    // staying near the deleted one.
    v.lista->setCurrentIndex(v.modelo.index(2, 1));
    QTest::mouseClick(v.borrar, Qt::LeftButton);
    EXPECT_EQ(filas(b), (QStringList{QStringLiteral("2026-01-01 1.00 0.00 0.00 0.00"),
                                     QStringLiteral("2026-02-01 2.00 0.00 0.00 0.00")}));
    EXPECT_EQ(v.lista->currentIndex().row(), 0);
    EXPECT_TRUE(b.srv.textos.isEmpty());
    // On an empty list it deletes nothing.
    QTest::mouseClick(v.borrar, Qt::LeftButton);
    // Two rows were left, so this click, the second of the pair, empties the table and the one
    // after it acts on an empty list.
    QTest::mouseClick(v.borrar, Qt::LeftButton);
    EXPECT_TRUE(filas(b).isEmpty());
    QTest::mouseClick(v.borrar, Qt::LeftButton);
    EXPECT_TRUE(b.srv.textos.isEmpty());
}

// Esc never asks for the recalculation; the button's notice, accepted,
// marks it; either way every table is closed.
TEST(tabla_iva, cerrar_y_recalcular) {
    for (const bool por_recalculo : {false, true}) {
        SCOPED_TRACE(por_recalculo ? "recalcular" : "Esc");
        banco b;
        bool marcado = false;
        // Scheduled first because `abre_tabla_iva` blocks; both ways of closing are played from
        // inside its modal loop.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<admin::tabla_iva*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->windowTitle(), QStringLiteral("Valores del I.V.A."));
            if (por_recalculo)
                QTest::mouseClick(v->recalcula, Qt::LeftButton);
            else
                QTest::keyClick(v, Qt::Key_Escape);
            // Copied here while the window is sure to exist, since the pointer must not be used
            // after the call below returns. `recalcula` is the button and `recalcular` the mark it
            // leaves.
            marcado = v->recalcular;
        });
        admin::abre_tabla_iva(b.ctx, nullptr);
        EXPECT_EQ(marcado, por_recalculo);
        EXPECT_EQ(b.srv.vio(QStringLiteral("Se procederá a recalcular los precios")), por_recalculo);
        // Checked after the call has returned, so it also covers the recalculation that follows an
        // accepted notice.
        EXPECT_TRUE(b.e->datos.aliases().empty());
    }
}

TEST(tabla_iva, controles) {
    prueba::revisa_tabla<banco>({
        {"tabla_iva",
         [](banco& b) {
             // The row goes in before the window is built, so the grid is reviewed with content,
             // 99.99 being the highest rate it accepts. EXPECT is used because the lambda returns
             // a value, which ASSERT does not allow.
             EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("xivas")));
             EXPECT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO xivas (fecha, iva_a, iva_b, iva_c, iva_d) "
                                                       "VALUES ('2026-02-01', 16, 8, 31, 99.99)"))
                             .ok());
             return std::make_unique<admin::tabla_iva>(b.ctx);
         },
         {.orden = {"lista", "nuevo", "borrar", "recalcula"}}},
    });
}

}  // namespace
