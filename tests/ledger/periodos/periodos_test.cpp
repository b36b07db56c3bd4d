// The one-year rule of periods and the "Periodo Inicial" window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/base/fecha.h"
#include "formkit/calendario.h"
#include "ledger/periodos/contab_periodo.h"
#include "ledger/periodos/contab_periodo_modelo.h"
#include "ledger/periodos.h"
#include "shell/negadas.h"
#include "tests/ledger/periodos/apoyo_periodos.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;
using prueba::periodos;
using prueba::pon_periodos;

// The end is found by going back one day from the start and then adding a year, in that order.
// From 2023-03-01 that gives 2023-02-28 and then 2024-02-28; adding the year first would end on
// 2024-02-29. When the day before is 29 February, as for 2024-03-01, the year added falls on 28
// February 2025.
TEST(fin_periodo, un_anio_desde_el_dia_anterior) {
    struct caso {
        const char* nombre;
        QDate desde;
        QDate hasta;
    };
    // The "cierre" cases start the day after a given end, as the next period does after a closing.
    // An empty date must give an empty date back.
    const caso casos[] = {
        {"1 de enero", QDate(2023, 1, 1), QDate(2023, 12, 31)},
        {"1 de enero bisiesto", QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {"1 de julio", QDate(2023, 7, 1), QDate(2024, 6, 30)},
        {"15 de marzo", QDate(2023, 3, 15), QDate(2024, 3, 14)},
        {"1 de marzo antes de bisiesto", QDate(2023, 3, 1), QDate(2024, 2, 28)},
        {"29 de febrero tras el anterior", QDate(2024, 2, 29), QDate(2025, 2, 28)},
        {"1 de marzo de bisiesto: 28 de febrero", QDate(2024, 3, 1), QDate(2025, 2, 28)},
        {"cierre del 29 de febrero", QDate(2024, 2, 29).addDays(1), QDate(2025, 2, 28)},
        {"cierre del 28 de febrero", QDate(2023, 2, 28).addDays(1), QDate(2024, 2, 28)},
        {"1 de marzo comun", QDate(2025, 3, 1), QDate(2026, 2, 28)},
        {"2000 es bisiesto", QDate(2000, 3, 1), QDate(2001, 2, 28)},
        {"1900 no es bisiesto", QDate(1899, 3, 1), QDate(1900, 2, 28)},
        {"31 de diciembre", QDate(2023, 12, 31), QDate(2024, 12, 30)},
        {"fecha vacia", QDate(), QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ledger::fin_periodo(c.desde), c.hasta);
    }
}

// Chains the rule on itself, each start being the day after the previous end. The period of
// 2027-03-01 ends on 2028-02-28, so the next one starts on 2028-02-29 and ends on 2029-02-28, and
// the one after is back on 1 March.
TEST(fin_periodo, los_periodos_siguientes_no_se_corren) {
    // Each next period starts the day after the last day of February: on
    // 1 March, or on 29 February in a leap year; never later in the year.
    QDate desde(2024, 3, 1);
    for (int i = 0; i < 9; ++i) {
        const int anio = 2024 + i;
        SCOPED_TRACE(anio);
        // 2024 is a leap year too, but it is the given start of the chain, on 1 March, and follows
        // no earlier end.
        const bool bisiesto = QDate::isLeapYear(anio) && i > 0;
        EXPECT_EQ(desde, bisiesto ? QDate(anio, 2, 29) : QDate(anio, 3, 1));
        desde = ledger::fin_periodo(desde).addDays(1);
    }
}

TEST(periodo_inicial, propone_y_graba) {
    // Each case gives the rows before, the start that is proposed on opening, the start that is
    // then saved, which may be another date, and the rows expected after.
    struct caso {
        const char* nombre;
        QStringList antes;
        QDate propuesto;
        QDate inicio;
        QStringList despues;
    };
    // The third case shows which row is used: the last one gives the proposal and, being open,
    // takes the new dates, with 2023-03-01 ending on 2024-02-28. The closed row keeps its own.
    const caso casos[] = {
        {"tabla vacia: se agrega una fila", {}, QDate(2025, 1, 1), QDate(2025, 1, 1), {"2025-01-01 2025-12-31 0"}},
        {"una fila abierta se mueve",
         {"2025-01-01 2025-12-31 0"},
         QDate(2025, 1, 1),
         QDate(2025, 7, 1),
         {"2025-07-01 2026-06-30 0"}},
        {"propone la ultima fila; la cerrada queda",
         {"2023-01-01 2023-12-31 1", "2024-01-01 2024-12-31 0"},
         QDate(2024, 1, 1),
         QDate(2023, 3, 1),
         {"2023-01-01 2023-12-31 1", "2023-03-01 2024-02-28 0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // Today is fixed because an empty table makes the proposal 1 January of the current year.
        // The third case proposes 2024 in spite of it, so the date there comes from the row.
        b.e->hoy_fijo = QDate(2025, 5, 10);
        pon_periodos(b, c.antes);
        const ledger::periodo_inicial p = ledger::abre_periodo_inicial(*b.e);
        EXPECT_TRUE(p.abierta);
        EXPECT_EQ(p.inicio, c.propuesto);
        EXPECT_EQ(p.final, ledger::fin_periodo(c.propuesto));
        auto r = ledger::graba_periodo_inicial(*b.e, c.inicio);
        ASSERT_TRUE(r.ok()) << r.error().detalle.toStdString();
        EXPECT_TRUE(r.valor());
        EXPECT_EQ(periodos(b), c.despues);
    }
}

// Keeps the window shown and active for the length of a test. It is built on the context of the
// banco, so the banco must be declared first in order to be destroyed last.
struct ventana_periodo {
    explicit ventana_periodo(banco& b) : v(b.ctx) {
        v.show();
        QApplication::setActiveWindow(&v);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // Replaces the whole content of the start box and leaves it with Tab, since leaving the box is
    // what runs the date check and works out the end. An empty text needs the Backspace: typing
    // nothing would leave the old date selected but in place.
    void teclea(const QString& texto) {
        v.inicio->setFocus();
        v.inicio->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(v.inicio, Qt::Key_Backspace);
        else
            QTest::keyClicks(v.inicio, texto);
        QTest::keyClick(v.inicio, Qt::Key_Tab);
    }
    ledger::contab_periodo v;
};

// With no open row there is nothing to move, and saving must say so and not pass in silence. The
// model is tried first, then the window, which has to show the model's own message.
TEST(periodo_inicial, solo_cerradas_no_cambian_y_se_dice) {
    banco b;
    pon_periodos(b, {QStringLiteral("2024-01-01 2024-12-31 1")});
    auto r = ledger::graba_periodo_inicial(*b.e, QDate(2024, 7, 1));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("No existe un periodo abierto para actualizar..."));
    EXPECT_EQ(periodos(b), QStringList{QStringLiteral("2024-01-01 2024-12-31 1")});
    ventana_periodo w(b);
    QTest::mouseClick(w.v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No existe un periodo abierto para actualizar...")));
    // The success notice must not follow the refusal, and the window stays open with result 0.
    EXPECT_FALSE(b.srv.vio(QStringLiteral("Datos actualizados...")));
    EXPECT_TRUE(w.v.isVisible());
    EXPECT_EQ(w.v.result(), 0);
}

TEST(contab_periodo, tabla_vacia_propone_el_anio_y_guardar_agrega_una_fila) {
    banco b;
    b.e->hoy_fijo = QDate(2025, 5, 10);
    pon_periodos(b, {});
    ventana_periodo w(b);
    EXPECT_EQ(w.v.inicio->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(w.v.final->text(), QStringLiteral("31/12/2025"));
    // The end can't be typed: it follows from the start, so the two can't disagree with the
    // one-year rule.
    EXPECT_FALSE(w.v.final->isEnabled());
    QTest::mouseClick(w.v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Datos actualizados...")));
    EXPECT_FALSE(w.v.isVisible());
    // Result 1 tells the caller that the period was saved; closing with Escape gives 0.
    EXPECT_EQ(w.v.result(), 1);
    EXPECT_EQ(periodos(b), QStringList{QStringLiteral("2025-01-01 2025-12-31 0")});
}

TEST(contab_periodo, el_inicio_tecleado_mueve_la_fila_abierta) {
    struct caso {
        const char* nombre;
        const char* tecleado;
        const char* final;
        const char* fila;
    };
    const caso casos[] = {
        {"1 de julio", "01/07/2025", "30/06/2026", "2025-07-01 2026-06-30 0"},
        {"1 de marzo antes de bisiesto", "01/03/2027", "28/02/2028", "2027-03-01 2028-02-28 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        pon_periodos(b, {QStringLiteral("2025-01-01 2025-12-31 0")});
        ventana_periodo w(b);
        w.teclea(QString::fromLatin1(c.tecleado));
        // The end is already right before saving, as it is worked out when the start box is left.
        // For 01/03/2027 it shows 28/02/2028, a day short of the end of that February.
        EXPECT_EQ(w.v.final->text(), QString::fromLatin1(c.final));
        QTest::mouseClick(w.v.graba->Command1, Qt::LeftButton);
        EXPECT_EQ(w.v.result(), 1);
        EXPECT_EQ(periodos(b), QStringList{QString::fromLatin1(c.fila)});
    }
}

// A blank start is refused twice, on leaving the box and on the save button, and the end keeps its
// last good value in the meantime.
TEST(contab_periodo, inicio_borrado_avisa_queda_en_la_caja_y_no_graba) {
    banco b;
    pon_periodos(b, {QStringLiteral("2025-01-01 2025-12-31 0")});
    ventana_periodo w(b);
    w.teclea(QString());
    EXPECT_TRUE(b.srv.vio(QStringLiteral("La Fecha no puede estar vacia")));
    QTRY_VERIFY_WITH_TIMEOUT(w.v.inicio->hasFocus(), 1000);
    EXPECT_EQ(w.v.final->text(), QStringLiteral("31/12/2025"));
    // Forgets the notices so far, so that the check after the click speaks of that click alone.
    b.srv.textos.clear();
    QTest::mouseClick(w.v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(w.v.isVisible());
    EXPECT_FALSE(b.srv.vio(QStringLiteral("Datos actualizados...")));
    EXPECT_EQ(periodos(b), QStringList{QStringLiteral("2025-01-01 2025-12-31 0")});
}

TEST(contab_periodo, fecha_imposible_avisa_y_no_graba) {
    banco b;
    pon_periodos(b, {QStringLiteral("2025-01-01 2025-12-31 0")});
    ventana_periodo w(b);
    w.teclea(QStringLiteral("31/02/2025"));
    // The date box refuses it itself: the text and the focus stay.
    EXPECT_TRUE(b.srv.vio(QStringLiteral("La fecha 31/02/2025 no es válida")));
    EXPECT_EQ(w.v.inicio->text(), QStringLiteral("31/02/2025"));
    EXPECT_TRUE(w.v.inicio->hasFocus());
    EXPECT_EQ(w.v.final->text(), QStringLiteral("31/12/2025"));
    // Saving while the impossible date is still in the box must not write it, nor fall back on
    // some other date: the row stays as it was.
    QTest::mouseClick(w.v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(periodos(b), QStringList{QStringLiteral("2025-01-01 2025-12-31 0")});
}

// Choosing 1 October 2025 moves the end to 30/09/2026. Escape leaves the start empty, with the
// same notice as a date deleted by hand, and doesn't touch the end.
TEST(contab_periodo, calendario_elige_o_esc_avisa_y_el_final_queda) {
    for (const bool elige : {true, false}) {
        SCOPED_TRACE(elige ? "elige" : "esc");
        banco b;
        pon_periodos(b, {QStringLiteral("2025-01-01 2025-12-31 0")});
        ventana_periodo w(b);
        // Set before the click on the calendar button, because the calendar opens during that
        // click and has to be answered from here.
        prueba::cuando_abra(QStringLiteral("calendario"), [&](QWidget* c) {
            auto* cal = static_cast<formkit::calendario*>(c);
            if (elige) {
                cal->hoja->setSelectedDate(QDate(2025, 10, 1));
                // The name that Qt gives to the table inside a QCalendarWidget. The Return key is
                // sent to that table, which holds the days, to accept the date selected just
                // before.
                QWidget* tabla = cal->hoja->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
                ASSERT_NE(tabla, nullptr);
                QTest::keyClick(tabla, Qt::Key_Return);
            } else {
                QTest::keyClick(cal, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(w.v.calendario->fecha, Qt::LeftButton);
        EXPECT_EQ(b.srv.vio(QStringLiteral("La Fecha no puede estar vacia")), !elige);
        EXPECT_EQ(w.v.inicio->fecha(), elige ? QDate(2025, 10, 1) : QDate());
        EXPECT_EQ(w.v.inicio->vacia(), !elige);
        EXPECT_EQ(w.v.final->text(), elige ? QStringLiteral("30/09/2026") : QStringLiteral("31/12/2025"));
    }
}

TEST(contab_periodo, cerrar_sin_guardar_da_cero) {
    banco b;
    pon_periodos(b, {QStringLiteral("2025-01-01 2025-12-31 0")});
    ventana_periodo w(b);
    // The new start has passed its check and sits in the box when Escape comes, so the unchanged
    // row proves that leaving the box writes nothing by itself.
    w.teclea(QStringLiteral("01/07/2025"));
    QTest::keyClick(&w.v, Qt::Key_Escape);
    EXPECT_FALSE(w.v.isVisible());
    EXPECT_EQ(w.v.result(), 0);
    EXPECT_EQ(periodos(b), QStringList{QStringLiteral("2025-01-01 2025-12-31 0")});
}

// The window opens only for a user without a denial and with one period at most. The count takes
// closed rows too: one closed and one open are already refused.
TEST(abre_contab_periodo, derechos_y_una_fila_a_lo_sumo) {
    struct caso {
        const char* nombre;
        bool negada;
        QStringList filas;
        const char* aviso;  // empty: the window opens
    };
    const caso casos[] = {
        {"negada", true, {"2025-01-01 2025-12-31 0"}, "No autorizado..."},
        {"dos filas", false, {"2024-01-01 2024-12-31 1", "2025-01-01 2025-12-31 0"},
         "Ya existe más de un periodo activo..."},
        {"una fila", false, {"2025-01-01 2025-12-31 0"}, ""},
        {"ninguna", false, {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // Puts the denial for this window into the user's list of denials; the other cases leave
        // the list as the banco made it.
        if (c.negada) b.e->g.c_negadas = shell::pieza_negada(QStringLiteral("contab_periodo"));
        pon_periodos(b, c.filas);
        bool abrio = false;
        const bool abre = QString::fromUtf8(c.aviso).isEmpty();
        // The function that closes the window is set only for the cases in which it should open,
        // so that none is left waiting after a refusal.
        if (abre)
            prueba::cuando_abra(QStringLiteral("contab_periodo"), [&abrio](QWidget* w) {
                abrio = true;
                QTest::keyClick(w, Qt::Key_Escape);
            });
        // The answer is 0 both for a refusal and for a window closed with Escape, so it can't tell
        // them apart; the flag and the notice below do.
        EXPECT_EQ(ledger::abre_contab_periodo(b.ctx, nullptr), 0);
        EXPECT_EQ(abrio, abre);
        if (!abre) {
            EXPECT_TRUE(b.srv.vio(QString::fromUtf8(c.aviso)));
        }
        // With an empty table the window proposes a period, but opening and closing it adds no
        // row.
        EXPECT_EQ(periodos(b).size(), c.filas.size());
    }
}

}  // namespace
