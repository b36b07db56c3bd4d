// "REASIGNAR TASAS DE CAMBIO": the rate typed written into the invoices of
// the date, the refusals of empty parameters, and the search of the first
// invoice without a rate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "admin/opciones_gerencia.h"
#include "admin/retasas.h"
#include "formkit/calendario.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

// Three invoices of 2 March, one of 5 March; the 5 March one and one of
// 2 March have no rate yet.
void facturas(banco& b) {
    // Today is a day without invoices, so the date the window starts with matches no row until
    // another one is typed.
    b.e->hoy_fijo = QDate(2026, 3, 10);
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("facturas")));
    // `tasa` and `cambio` are set apart on purpose: the third row has a tasa of 1 but a cambio of
    // 0, which lets the search test tell which of the two columns marks an invoice as pending.
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("INSERT INTO facturas (fecha, tasa, cambio) VALUES "
                                            "('2026-03-05', 0, 0), ('2026-03-02', 1, 36), ('2026-03-02', 1, 0), "
                                            "('2026-03-02', 1, 36), ('2026-03-09', 2, 36)"))
                    .ok());
    b.e->datos.cerrar_todo();
}

// Gives each invoice as its date and its tasa with two decimals, such as "2026-03-02 1.00", in
// recno order so that the lists can be compared whole.
QStringList tasas(banco& b) {
    QStringList v;
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("facturas")));
    auto st = b.db().prepara(QStringLiteral("SELECT fecha, tasa FROM facturas ORDER BY recno"));
    EXPECT_TRUE(st.ok());
    while (st.valor().paso()) v << st.valor().texto(0) + QLatin1Char(' ') + QString::number(st.valor().numero(1), 'f', 2);
    b.e->datos.cerrar_todo();
    return v;
}

// The box already holds a value, so it is selected and deleted before typing. The text goes in key
// by key, through the box's own input handling, and an empty text leaves the box cleared.
void escribe(QLineEdit* c, const QString& texto) {
    c->setFocus();
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, texto);
}

TEST(retasas, actualizar) {
    // `mensaje` is the single text expected from the click, and `esperadas` the whole table
    // afterwards, including the rows that must not change.
    struct caso {
        const char* nombre;
        QString fecha, tasa;
        QString mensaje;
        QStringList esperadas;
    };
    // The table as `facturas` leaves it; every case that writes nothing must end with exactly this
    // list.
    const QStringList antes = {"2026-03-05 0.00", "2026-03-02 1.00", "2026-03-02 1.00", "2026-03-02 1.00",
                               "2026-03-09 2.00"};
    // The date is typed as digits only, 02032026 for 2 March. "1,234.56" is read with its
    // thousands comma as 1234.56 and replaces the tasa in all three rows of that day, also where
    // one was already set, while 5 March stays at 0.00. A zero rate is refused just like an empty
    // one.
    const std::vector<caso> casos = {
        {"tres del 2 de marzo", "02032026", "1,234.56", "Se actualizaron 3 Registros...",
         {"2026-03-05 0.00", "2026-03-02 1234.56", "2026-03-02 1234.56", "2026-03-02 1234.56", "2026-03-09 2.00"}},
        {"fecha sin facturas", "03032026", "40", "No hay registros en la feecha indicada...", antes},
        {"fecha vacia", "", "40", "Los parámetros del proceso no pueden estar vacios", antes},
        {"tasa cero", "02032026", "0", "Los parámetros del proceso no pueden estar vacios", antes},
        {"tasa vacia", "02032026", "", "Los parámetros del proceso no pueden estar vacios", antes},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        facturas(b);
        // Built after `facturas`, because the window fills its date box from the fixed day set
        // there.
        admin::retasas v(b.ctx);
        v.show();
        // The starting values matter to the cases: the date box begins with today and the rate at
        // zero, so an untouched rate would count as empty.
        EXPECT_EQ(v.fecha->text(), QStringLiteral("10/03/2026"));
        EXPECT_EQ(v.tasa_dia->text(), QStringLiteral("0.00"));
        escribe(v.fecha, c.fecha);
        escribe(v.tasa_dia, c.tasa);
        QTest::mouseClick(v.actualizar, Qt::LeftButton);
        // Comparing the whole list also proves that each click gives one message and no more.
        EXPECT_EQ(b.srv.textos, QStringList{c.mensaje});
        EXPECT_EQ(tasas(b), c.esperadas);
        EXPECT_TRUE(b.e->datos.aliases().empty());
    }
}

TEST(retasas, buscar_primera_sin_tasa) {
    banco b;
    facturas(b);
    admin::retasas v(b.ctx);
    v.show();
    QTest::mouseClick(v.buscar, Qt::LeftButton);
    // The 5 March invoice was inserted first and lacks a rate too, but the search goes by date and
    // not by recno, so 2 March wins. The row that qualifies there is the one with cambio 0,
    // although its tasa is 1.
    EXPECT_EQ(v.fecha->text(), QStringLiteral("02/03/2026"));
    EXPECT_TRUE(b.srv.textos.isEmpty());

    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("facturas")));
    // Only `cambio` is filled in; the 5 March row keeps a tasa of 0 and still no longer counts as
    // pending.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE facturas SET cambio = 1")).ok());
    b.e->datos.cerrar_todo();
    QTest::mouseClick(v.buscar, Qt::LeftButton);
    // A search that finds nothing leaves the date of the previous one in the box.
    EXPECT_EQ(v.fecha->text(), QStringLiteral("02/03/2026"));
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No hay resgistros sin Tasa para actualizar")));
}

// A date picked in the calendar goes into the box with the focus; leaving
// the calendar with Esc keeps the box as it was.
TEST(retasas, calendario) {
    for (bool elige : {true, false}) {
        SCOPED_TRACE(elige ? "elige" : "Esc");
        banco b;
        b.e->hoy_fijo = QDate(2026, 3, 10);
        admin::retasas v(b.ctx);
        v.show();
        // The calendar is modal and holds up the click further down, so the choice has to be
        // scheduled before it.
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<formkit::calendario*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            if (elige) {
                // Selecting a date in code does not emit clicked(), the signal a user's click
                // would send, so it is emitted by hand after the selection.
                c->hoja->setSelectedDate(QDate(2026, 2, 14));
                emit c->hoja->clicked(QDate(2026, 2, 14));
            } else {
                QTest::keyClick(c, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(v.calendario, Qt::LeftButton);
        // Picking 14 February replaces the date; after Esc the box must still show the day the
        // window opened with.
        EXPECT_EQ(v.fecha->text(), elige ? QStringLiteral("14/02/2026") : QStringLiteral("10/03/2026"));
        if (elige) EXPECT_EQ(v.focusWidget(), v.fecha);
    }
}

// The options hub's hidden button opens it.
TEST(retasas, desde_opciones) {
    banco b;
    admin::opciones_gerencia o(b.ctx);
    o.show();
    bool abierta = false;
    // Runs inside the modal loop of the window that the signal opens. Esc then ends that loop;
    // without it the emit below would never return.
    QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<admin::retasas*>(QApplication::activeModalWidget());
        abierta = v != nullptr;
        if (v) QTest::keyClick(v, Qt::Key_Escape);
    });
    // A hidden button cannot receive a mouse click, so its signal is emitted directly.
    emit o.retasas->clicked();
    EXPECT_TRUE(abierta);
}

// The shared review gets a function that builds the window on a bank it is handed, and the names
// of the controls in their expected order. The rate box is listed as "tasa", while the member is
// called tasa_dia.
TEST(retasas, controles) {
    prueba::revisa_tabla<banco>({
        {"retasas", [](banco& b) { return std::make_unique<admin::retasas>(b.ctx); },
         {.orden = {"fecha", "calendario", "tasa", "actualizar", "buscar"}}},
    });
}

}  // namespace
