// The journal hub driven as a user drives it: the road of one entry through
// the real cards, the period rules, the deletions, the moves and the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "ledger/diario/contab_compro.h"
#include "ledger/diario/contab_renglon.h"
#include "ledger/diario/contabilidad.h"
#include "tests/apoyo/captura.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/apoyo/espera.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;
using prueba::cuenta_filas;
using prueba::pon_asiento;
using prueba::pon_linea;

// The working date given to the installation, so that results do not depend on the day the tests
// run. A new entry saved without typing a date gets this one.
const QDate hoy(2024, 3, 5);

// The company's periods, in place of the one the start-up made for this year.
void periodos(banco& b, std::initializer_list<std::tuple<QDate, QDate, bool>> filas) {
    // The table is opened before it is emptied. As in other void helpers, a failed assertion
    // returns from here and the test itself goes on.
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("periodo")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM periodo")).ok());
    for (const auto& [desde, hasta, cerrado] : filas) {
        auto st = b.db().prepara(QStringLiteral("INSERT INTO periodo (desde, hasta, cerrado) VALUES (?1, ?2, ?3)"));
        ASSERT_TRUE(st.ok());
        // Dates are bound as ISO text, the same form the queries on libro read back.
        ASSERT_TRUE(st.valor().liga(1, core::fecha_iso(desde)).liga(2, core::fecha_iso(hasta)).liga(3, cerrado).ejecuta().ok());
    }
}

// One open period that contains the fixed date. The tests call it before they build the hub, so
// the window starts with this period.
void anio_2024(banco& b) {
    b.e->hoy_fijo = hoy;
    periodos(b, {{QDate(2024, 1, 1), QDate(2024, 12, 31), false}});
}

// Drives one hub window. It is built on the context of the banco, which must therefore be declared
// before it and outlive it. The constructor returns once the first load has finished, so a test
// can look at the list straight away.
struct hub {
    explicit hub(banco& b) : v(b.ctx) {
        prueba::muestra_activa(v);
        espera();
    }
    // Runs the event loop until the window is no longer busy or the wait times out. The macro
    // contains a plain return, which is why it sits in a void method of its own.
    void espera() { QTRY_VERIFY(!v.ocupada()); }
    // The clickable part is the inner Command1, not the picture button around it. Waiting
    // afterwards lets the reload that follows a command finish before the test reads anything.
    void pulsa(formkit::boton_cmd_img* boton) {
        QTest::mouseClick(boton->Command1, Qt::LeftButton);
        espera();
    }
    QStringList lista() const {
        QStringList r;
        for (const ledger::fila_asiento& a : v.modelo().asientos()) r << a.numero;
        return r;
    }
    // An empty text stands for no current entry, so a test can compare without looking at the
    // pointer.
    QString actual() const { return v.modelo().asiento() ? v.modelo().asiento()->numero : QString(); }
    // Menu commands are clicked as the user does: with the menu shown.
    void pulsa_menu(formkit::boton_cmd_img* boton) {
        // The menu button toggles, so it is clicked just when the menu is hidden; a second click
        // would close it.
        if (!v.comandos->mostrando()) QTest::mouseClick(v.boton_menu->Command1, Qt::LeftButton);
        // The menu slides open. Clicking before it has its full height could miss a button that is
        // still out of sight.
        QTRY_COMPARE(v.comandos->height(), v.comandos->alto_completo());
        pulsa(boton);
    }
    // The mark columns show icons: their mark is the text they carry for a screen reader.
    QString celda(int fila, int col) const {
        // Columns from 3 on are marks: 3 the type, 4 the balance, 5 the status and 6 the
        // integrated mark. Their display text is empty, so reading it would tell nothing.
        return v.lista_asientos->model()->index(fila, col).data(col >= 3 ? Qt::AccessibleTextRole : Qt::DisplayRole).toString();
    }
    ledger::contabilidad v;
};

// Types into a card's box and leaves it by Tab.
void teclea(QLineEdit* caja, const QString& texto) {
    prueba::escribe(caja, texto);
    // Tab moves the focus away, so whatever the card does on leaving a box has run before the next
    // one is filled.
    QTest::keyClick(caja, Qt::Key_Tab);
}

TEST(hub, camino_de_un_asiento) {
    banco b;
    anio_2024(b);
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("2.1.01"), QStringLiteral("PROVEEDORES"));
    hub h(b);
    // An empty journal: no lines, only "Agregar" on the entry list.
    EXPECT_TRUE(h.lista().isEmpty());
    EXPECT_FALSE(h.v.marco_detalle->isVisible());
    EXPECT_TRUE(h.v.b_agregar->Command1->isEnabled());
    EXPECT_FALSE(h.v.b_editar->Command1->isEnabled());
    EXPECT_FALSE(h.v.b_borrar->Command1->isEnabled());
    // The closed mark has a reserved place at the end of the text. An open period leaves it blank,
    // hence the trailing spaces; a closed one shows C there.
    EXPECT_EQ(h.v.combo_periodo->currentText(), QStringLiteral("01/01/2024 - 31/12/2024   "));

    QString pedido;
    // Takes the place of the hub's own opening of the card. The test builds the real card with the
    // mode and row the hub passes, fills it in, saves, and returns its result, which the hub then
    // acts on as if the user had closed the card.
    h.v.abre_compro = [&](const QString& modo, std::int64_t fila) {
        pedido = modo;
        ledger::contab_compro c(b.ctx, modo, fila, &h.v);
        prueba::muestra_activa(c);
        teclea(c.nombre, QStringLiteral("COMPRA DE MERCANCIA"));
        QTest::mouseClick(c.graba->Command1, Qt::LeftButton);
        return c.resultado();
    };
    h.pulsa(h.v.b_agregar);
    EXPECT_EQ(pedido, QStringLiteral("NUEVO"));
    EXPECT_EQ(h.lista(), QStringList{QStringLiteral("0000000001")});
    EXPECT_EQ(h.actual(), QStringLiteral("0000000001"));
    EXPECT_TRUE(h.v.marco_detalle->isVisible());
    // A new entry has no lines yet, so it is marked as zero and not as balanced.
    EXPECT_EQ(h.celda(0, 4), QStringLiteral("0"));
    EXPECT_EQ(h.v.lista_asientos->model()->index(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("En Cero"));

    // Lines go in through the line list.
    QTest::mouseClick(h.v.lista_lineas->viewport(), Qt::LeftButton);
    // Clicking inside the line list makes it the active one, so the shared buttons now act on
    // lines and change their captions.
    EXPECT_EQ(h.v.grilla, 2);
    EXPECT_EQ(h.v.b_agregar->Command1->text(), QStringLiteral("Agregar Detalle"));
    QStringList argumentos;
    auto renglon = [&](const QString& codigo, const QString& monto) {
        // codigo and monto are captured by copy because they are parameters of the outer lambda
        // and are gone when the hub calls the inner one. The rest is captured by reference and
        // lives as long as the test.
        return [&, codigo, monto](const QString& argumento) {
            argumentos << argumento;
            ledger::contab_renglon c(b.ctx, argumento, &h.v);
            prueba::muestra_activa(c);
            teclea(c.codigo, codigo);
            teclea(c.concepto, QStringLiteral("MERCANCIA"));
            // An empty amount means the card's own balancing button fills it in, which the second
            // line of this test relies on.
            if (monto.isEmpty())
                QTest::mouseClick(c.cuadra, Qt::LeftButton);
            else
                teclea(c.monto, monto);
            QTest::mouseClick(c.graba->Command1, Qt::LeftButton);
            return c.resultado();
        };
    };
    h.v.abre_renglon = renglon(QStringLiteral("1.1.01"), QStringLiteral("150.00"));
    h.pulsa(h.v.b_agregar);
    // The screen shows the debit as positive and the box pads its text, hence trimmed().
    EXPECT_EQ(h.v.debitos->text().trimmed(), QStringLiteral("150.00"));
    EXPECT_EQ(h.v.diferencia->text().trimmed(), QStringLiteral("150.00"));
    EXPECT_EQ(h.v.cuenta->text(), QStringLiteral("CAJA"));
    EXPECT_EQ(h.celda(0, 4), QStringLiteral("≠"));
    EXPECT_EQ(h.v.lista_asientos->model()->index(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("Pendiente"));

    // The second card offers the amount that balances the entry.
    h.v.abre_renglon = renglon(QStringLiteral("2.1.01"), QString());
    h.pulsa(h.v.b_agregar);
    // The argument carries the mode, the two work tables and the present difference. value(1) is
    // the second call; if the card did not open a second time it gives an empty text instead of
    // going out of range. The card turns the 150.00 into a credit of -150.00.
    EXPECT_EQ(argumentos.value(1), QStringLiteral("NUEVO,t_lib,t_libr,150.00"));
    EXPECT_EQ(h.v.creditos->text().trimmed(), QStringLiteral("-150.00"));
    EXPECT_EQ(h.v.diferencia->text().trimmed(), QStringLiteral("0.00"));
    EXPECT_EQ(h.celda(0, 4), QString());
    EXPECT_EQ(h.v.lista_asientos->model()->index(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("Cuadrado"));
    EXPECT_EQ(h.v.lista_lineas->model()->rowCount(), 2);

    // The header takes the fixed date, and its stored totals have the opposite sign to the boxes
    // on screen: -150.00 for the debits, 150.00 for the credits.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || ' ' || fecha || ' ' || nombre || ' ' || printf('%.2f', debitos) || "
                                        "' ' || printf('%.2f', creditos) FROM libro")),
              QStringList{QStringLiteral("0000000001 2024-03-05 COMPRA DE MERCANCIA -150.00 150.00")});
    // The lines carry the number and date of their entry, which is how they belong to it.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || ' ' || fecha || ' ' || codigo || ' ' || printf('%.2f', monto) "
                                        "FROM libror ORDER BY recno")),
              (QStringList{QStringLiteral("0000000001 2024-03-05 1.1.01 150.00"),
                           QStringLiteral("0000000001 2024-03-05 2.1.01 -150.00")}));
    // The last worked entry was remembered before the line card opened.
    const auto memo = h.v.modelo().lee_memo();
    // Checked before use, because reading an empty optional is undefined.
    ASSERT_TRUE(memo.has_value());
    EXPECT_EQ(memo->first, QStringLiteral("0000000001"));
    // The balance run followed the cards.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT printf('%.2f', saldo) FROM cuenta ORDER BY codigo")),
              (QStringList{QStringLiteral("150.00"), QStringLiteral("-150.00")}));
}

TEST(hub, editar_la_cabecera_lleva_sus_renglones) {
    banco b;
    anio_2024(b);
    const QDate d(2024, 2, 10);
    const std::int64_t a = pon_asiento(b, QStringLiteral("0000000007"), d);
    pon_linea(b, QStringLiteral("1.1.01"), d, 500, true, QStringLiteral("0000000007"));
    pon_linea(b, QStringLiteral("2.1.01"), d, -500, true, QStringLiteral("0000000007"));
    pon_asiento(b, QStringLiteral("0000000009"), QDate(2024, 3, 1));
    hub h(b);
    // With nothing remembered, the hub opens on the last row, the entry of 1 March, so the test
    // has to move to the first one itself.
    EXPECT_EQ(h.actual(), QStringLiteral("0000000009"));
    h.v.lista_asientos->setCurrentIndex(h.v.lista_asientos->model()->index(0, 0));
    // The lines follow the selected row at once; no wait is needed after a move in the list.
    EXPECT_EQ(h.v.lista_lineas->model()->rowCount(), 2);
    h.v.abre_compro = [&](const QString& modo, std::int64_t fila) {
        // The card receives the row id in libro, not the position in the list.
        EXPECT_EQ(fila, a);
        ledger::contab_compro c(b.ctx, modo, fila, &h.v);
        prueba::muestra_activa(c);
        // Number and date both change, the two values that tie the lines to their entry. If the
        // lines kept the old ones they would be cut off from it.
        teclea(c.numero, QStringLiteral("0000000042"));
        teclea(c.fecha, QStringLiteral("20/02/2024"));
        QTest::mouseClick(c.graba->Command1, Qt::LeftButton);
        return c.resultado();
    };
    h.pulsa(h.v.b_editar);
    // The edited entry stays current, now sorted after the other date.
    EXPECT_EQ(h.actual(), QStringLiteral("0000000042"));
    // The list goes by date: 42 is now of 20 February and stands ahead of 9, of 1 March, although
    // its number is higher.
    EXPECT_EQ(h.lista(), (QStringList{QStringLiteral("0000000042"), QStringLiteral("0000000009")}));
    EXPECT_EQ(h.v.lista_lineas->model()->rowCount(), 2);
    // DISTINCT gives a single row when both lines have moved. A line left behind under 7 or 10
    // February would add a second one.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT DISTINCT numero || ' ' || fecha FROM libror")),
              QStringList{QStringLiteral("0000000042 2024-02-20")});
}

TEST(hub, periodo_cerrado_solo_deja_agregar_asientos) {
    banco b;
    b.e->hoy_fijo = hoy;
    // The closed year is inserted first, yet the combo shows it second: the newest period heads
    // the list and is the one selected on opening.
    periodos(b, {{QDate(2023, 1, 1), QDate(2023, 12, 31), true}, {QDate(2024, 1, 1), QDate(2024, 12, 31), false}});
    pon_asiento(b, QStringLiteral("0000000001"), QDate(2023, 6, 1));
    pon_asiento(b, QStringLiteral("0000000002"), QDate(2024, 6, 1));
    hub h(b);
    ASSERT_EQ(h.v.combo_periodo->count(), 2);
    EXPECT_EQ(h.v.combo_periodo->itemText(1), QStringLiteral("01/01/2023 - 31/12/2023 C "));
    // The open 2024 period: its entry can be changed.
    EXPECT_TRUE(h.v.b_editar->Command1->isEnabled());
    h.v.combo_periodo->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt reserves for the user's
    // choice, so the test emits it to make the hub react.
    emit h.v.combo_periodo->activated(1);
    h.espera();
    // Choosing a period does not filter the list: the entries of both years stay, and so does the
    // current one.
    EXPECT_EQ(h.lista().size(), 2);
    EXPECT_EQ(h.actual(), QStringLiteral("0000000002"));
    // What blocks the changes is the selected period, not the date of the entry. The 2024 entry is
    // as locked as the 2023 one while the closed year is selected.
    for (int fila : {0, 1}) {
        h.v.lista_asientos->setCurrentIndex(h.v.lista_asientos->model()->index(fila, 0));
        EXPECT_TRUE(h.v.b_agregar->Command1->isEnabled());
        EXPECT_FALSE(h.v.b_editar->Command1->isEnabled());
        EXPECT_FALSE(h.v.b_borrar->Command1->isEnabled());
    }
    // The header card then refuses every date: a closed period is selected.
    h.v.abre_compro = [&](const QString& modo, std::int64_t fila) {
        ledger::contab_compro c(b.ctx, modo, fila, &h.v);
        prueba::muestra_activa(c);
        // The date lies inside the selected period, so the refusal can come just from the period
        // being closed.
        teclea(c.fecha, QStringLiteral("15/06/2023"));
        QTest::mouseClick(c.graba->Command1, Qt::LeftButton);
        // The refused save leaves the card open, so Escape closes it and the hub gets the result
        // of a card that saved nothing.
        QTest::keyClick(&c, Qt::Key_Escape);
        return c.resultado();
    };
    h.pulsa(h.v.b_agregar);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Verifique el Periodo de Trabajo, la Fecha debe ser del periodo actual...")));
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT count(*) FROM libro")), 2);
    // The line list of a closed period's entry takes no new lines either.
    QTest::mouseClick(h.v.lista_lineas->viewport(), Qt::LeftButton);
    // On the entry list the same button was enabled a moment ago; the rule depends on which list
    // is active.
    EXPECT_FALSE(h.v.b_agregar->Command1->isEnabled());
}

TEST(hub, borrados_por_la_confirmacion) {
    banco b;
    anio_2024(b);
    const QDate d(2024, 2, 10);
    const QString n = QStringLiteral("0000000001");
    pon_asiento(b, n, d);
    pon_linea(b, QStringLiteral("1.1.01"), d, 500, true, n);
    pon_linea(b, QStringLiteral("2.1.01"), d, -500, true, n);
    pon_asiento(b, QStringLiteral("0000000002"), d);
    hub h(b);
    // The lines were written without their totals: the opening puts them right.
    EXPECT_EQ(h.celda(0, 4), QString());
    EXPECT_EQ(h.actual(), QStringLiteral("0000000002"));
    h.v.lista_asientos->setCurrentIndex(h.v.lista_asientos->model()->index(0, 0));
    QTest::mouseClick(h.v.lista_lineas->viewport(), Qt::LeftButton);
    ASSERT_EQ(h.v.grilla, 2);

    // A cancelled question still re-queries; the entry stays current.
    b.srv.consentir = {false};
    h.pulsa(h.v.b_borrar);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea Borrar el registro indicado?")));
    EXPECT_EQ(h.actual(), n);
    EXPECT_EQ(h.v.lista_lineas->model()->rowCount(), 2);

    // Deleting a line refreshes the entry's totals and its mark.
    b.srv.consentir = {true};
    h.pulsa(h.v.b_borrar);
    EXPECT_EQ(h.actual(), n);
    EXPECT_EQ(h.v.lista_lineas->model()->rowCount(), 1);
    EXPECT_EQ(h.celda(0, 4), QStringLiteral("≠"));
    // The debit of 5.00 is the line that remains, stored as -5.00, and the credit total has
    // dropped to zero.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT printf('%.2f', debitos) || ' ' || printf('%.2f', creditos) FROM libro "
                                        "WHERE numero = '0000000001'")),
              QStringList{QStringLiteral("-5.00 0.00")});

    // A failure half-way through an entry's deletion leaves it whole.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER no_borra BEFORE DELETE ON libro "
                                              "BEGIN SELECT RAISE(ABORT, 'prueba'); END")).ok());
    // Makes the entry list active again. With the line list still active, the button would delete
    // a line and not reach the trigger.
    h.v.activa(1);
    b.srv.consentir = {true};
    h.pulsa(h.v.b_borrar);
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT count(*) FROM libro")), 2);
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT count(*) FROM libror")), 1);
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DROP TRIGGER temp.no_borra")).ok());

    // Deleting the entry takes its lines; the last row becomes current.
    b.srv.consentir = {true};
    // The failed attempt left entry 1 current, so the same click now deletes it without selecting
    // it again.
    h.pulsa(h.v.b_borrar);
    EXPECT_EQ(h.lista(), QStringList{QStringLiteral("0000000002")});
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT count(*) FROM libror")), 0);
}

// Runs que on the window that opens modally over the hub, once it shows.
void sobre_la_proxima(std::function<void(QWidget*)> que) {
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, que] {
        QWidget* w = QApplication::activeModalWidget();
        // Keeps polling while no modal window is up, or while the active one is the hub itself.
        if (!w || qobject_cast<ledger::contabilidad*>(w)) return;
        // Stopped before que runs, since que may turn the event loop and would otherwise be
        // started again over the same window. deleteLater is used because the timer is still
        // inside its own signal.
        reloj->stop();
        reloj->deleteLater();
        que(w);
    });
    reloj->start();
}

// The window as the class expected; another one is closed, so the case
// fails instead of waiting on it.
template <class T>
T* como(QWidget* w) {
    // Gives null on a mismatch, so callers must check the result before using it. The failure is
    // already recorded by then.
    auto* t = qobject_cast<T*>(w);
    if (!t) {
        ADD_FAILURE() << "another window opened: " << w->objectName().toStdString();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
    return t;
}

// Neither abre_compro nor abre_renglon is set here, so the hub opens its own cards and waits for
// them as it does for a user.
TEST(hub, abre_sus_ventanas_de_verdad) {
    banco b;
    anio_2024(b);
    hub h(b);
    // The header card, modal over the hub.
    sobre_la_proxima([](QWidget* w) {
        auto* c = como<ledger::contab_compro>(w);
        if (!c) return;
        c->nombre->setText(QStringLiteral("APERTURA"));
        QTest::mouseClick(c->graba->Command1, Qt::LeftButton);
    });
    h.pulsa(h.v.b_agregar);
    EXPECT_EQ(h.lista(), QStringList{QStringLiteral("0000000001")});
    // The line card, closed without saving: the same entry, nothing added.
    QTest::mouseClick(h.v.lista_lineas->viewport(), Qt::LeftButton);
    QString titulo;
    sobre_la_proxima([&](QWidget* w) {
        auto* c = como<ledger::contab_renglon>(w);
        if (!c) return;
        // The title is copied out while the card exists; by the time pulsa returns it has been
        // closed.
        titulo = c->barra()->Label1->text();
        QTest::keyClick(c, Qt::Key_Escape);
    });
    h.pulsa(h.v.b_agregar);
    EXPECT_EQ(titulo, QStringLiteral("Renglón de Asiento"));
    EXPECT_EQ(h.actual(), QStringLiteral("0000000001"));
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT count(*) FROM libror")), 0);
    // The chart window from the menu, closed by Esc.
    QString leyenda;
    sobre_la_proxima([&](QWidget* w) {
        // The cast accepts the general window class, so the caption is what tells that the
        // accounts window opened.
        auto* v = como<formkit::ventana>(w);
        if (!v) return;
        leyenda = v->barra()->Label1->text();
        QTest::keyClick(v, Qt::Key_Escape);
    });
    h.pulsa_menu(h.v.b_cuentas);
    EXPECT_EQ(leyenda, QStringLiteral("Cuentas"));
    // Coming back from the accounts window keeps the entry that was current.
    EXPECT_EQ(h.actual(), QStringLiteral("0000000001"));
}

TEST(hub, no_rehace_sus_tablas_bajo_otra_ventana) {
    banco b;
    anio_2024(b);
    pon_asiento(b, QStringLiteral("0000000001"), hoy);
    hub h(b);
    // Added behind the hub's back: the list cannot know of it until it is queried again.
    pon_asiento(b, QStringLiteral("0000000002"), hoy);
    // Marks a reload as due; gaining the focus is what sets it going. The two together imitate the
    // return from a card.
    h.v.accion = 1;
    h.v.al_ganar_foco();
    {
        // A card over the hub stands on t_lib's current row.
        formkit::ventana encima(QStringLiteral("encima"), QStringLiteral("Encima"));
        encima.show();
        // Runs the event loop long enough for a pending reload to happen if nothing held it back.
        // The old list afterwards shows that it was held.
        QTest::qWait(100);
        EXPECT_EQ(h.lista(), QStringList{QStringLiteral("0000000001")});
    }
    // The other window is destroyed at the end of the block above, which frees the hub to carry
    // out the reload it had put off.
    h.espera();
    EXPECT_EQ(h.lista(), (QStringList{QStringLiteral("0000000001"), QStringLiteral("0000000002")}));
}

TEST(hub, filtros_desde_la_ventana) {
    banco b;
    anio_2024(b);
    // One entry a day from 1 to 5 January. Entry 3 is deferred and entry 4 is a purchase, so each
    // of those marks belongs to a single row.
    for (int i = 1; i <= 5; ++i)
        pon_asiento(b, QString::number(i).rightJustified(10, QLatin1Char('0')), QDate(2024, 1, i), i != 3, i == 4);
    hub h(b);
    // Typing is enough for the number boxes; no Tab follows. The wait covers the time until the
    // query has run.
    QTest::keyClicks(h.v.dn, QStringLiteral("2"));
    QTest::keyClicks(h.v.hn, QStringLiteral("4"));
    h.espera();
    EXPECT_EQ(h.lista(), (QStringList{QStringLiteral("0000000002"), QStringLiteral("0000000003"), QStringLiteral("0000000004")}));
    h.v.estatus_combo->setCurrentIndex(2);
    // Emitted by hand because a change made from code does not emit it. Status 2 narrows 2 to 4
    // down to entry 3.
    emit h.v.estatus_combo->activated(2);
    h.espera();
    EXPECT_EQ(h.lista(), QStringList{QStringLiteral("0000000003")});
    EXPECT_EQ(h.v.lista_asientos->model()->index(0, 5).data(Qt::AccessibleTextRole).toString(), QStringLiteral("D"));
    // The clear button empties the search fields, not the choice lists.
    QTest::mouseClick(h.v.limpiar, Qt::LeftButton);
    h.espera();
    EXPECT_TRUE(h.v.dn->text().isEmpty());
    // The range is gone but the status still applies, so the list stays at entry 3.
    EXPECT_EQ(h.lista(), QStringList{QStringLiteral("0000000003")});
    h.v.estatus_combo->setCurrentIndex(0);
    emit h.v.estatus_combo->activated(0);
    h.espera();
    EXPECT_EQ(h.lista().size(), 5);
    // Row 3 counts from zero: it is entry 4, the purchase.
    EXPECT_EQ(h.v.lista_asientos->model()->index(3, 3).data(Qt::AccessibleTextRole).toString(), QStringLiteral("C"));
    prueba::escribe(h.v.df, QStringLiteral("04/01/2024"));
    // Unlike the numbers, the date is taken when its box is left, so the Tab is needed.
    QTest::keyClick(h.v.df, Qt::Key_Tab);
    h.espera();
    EXPECT_EQ(h.lista(), (QStringList{QStringLiteral("0000000004"), QStringLiteral("0000000005")}));
}

TEST(hub, movimientos_por_la_lista_de_asientos) {
    banco b;
    anio_2024(b);
    // Replaces the date set by anio_2024, so that the month button works on 20 March.
    b.e->hoy_fijo = QDate(2024, 3, 20);
    pon_asiento(b, QStringLiteral("0000000001"), QDate(2024, 2, 27));
    pon_asiento(b, QStringLiteral("0000000002"), QDate(2024, 3, 4));
    pon_asiento(b, QStringLiteral("0000000003"), QDate(2024, 3, 9));
    hub h(b);
    QTest::mouseClick(h.v.b_inicio, Qt::LeftButton);
    EXPECT_EQ(h.actual(), QStringLiteral("0000000001"));
    // Goes to the first entry of the current month: 27 February is passed over and 4 March is the
    // first one in March.
    QTest::mouseClick(h.v.b_mes, Qt::LeftButton);
    EXPECT_EQ(h.actual(), QStringLiteral("0000000002"));
    QTest::mouseClick(h.v.b_final, Qt::LeftButton);
    EXPECT_EQ(h.actual(), QStringLiteral("0000000003"));
    // A date reaches an entry of the day before.
    prueba::escribe(h.v.ir_fecha, QStringLiteral("05/03/2024"));
    QTest::keyClick(h.v.ir_fecha, Qt::Key_Tab);
    // There is nothing on 5 March, and the entry of the 4th is preferred to the later one of the
    // 9th.
    EXPECT_EQ(h.actual(), QStringLiteral("0000000002"));
    prueba::escribe(h.v.ir_fecha, QStringLiteral("11/03/2024"));
    QTest::keyClick(h.v.ir_fecha, Qt::Key_Tab);
    // For 11 March the nearest entry is two days back and none follows, so a message appears and
    // the current entry does not move.
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No existe aproximación a la fecha indicada...")));
    EXPECT_EQ(h.actual(), QStringLiteral("0000000002"));

    // The last worked entry, and no current entry once it is gone.
    h.v.modelo().pon_actual(0);
    ASSERT_TRUE(h.v.modelo().graba_memo().ok());
    QTest::mouseClick(h.v.b_ultimo, Qt::LeftButton);
    EXPECT_EQ(h.actual(), QStringLiteral("0000000001"));
    // The memo still holds the old number. Once the list is reloaded nothing matches it, and the
    // button leaves no current entry instead of staying on the previous one.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET numero = '0000000099' WHERE numero = '0000000001'")).ok());
    h.v.accion = 1;
    h.v.al_ganar_foco();
    h.espera();
    QTest::mouseClick(h.v.b_ultimo, Qt::LeftButton);
    EXPECT_EQ(h.actual(), QString());
    EXPECT_EQ(h.v.lista_lineas->model()->rowCount(), 0);
    EXPECT_FALSE(h.v.b_editar->Command1->isEnabled());
}

TEST(hub, menu_y_sus_rechazos) {
    banco b;
    anio_2024(b);
    hub h(b);
    // The menu slides to its full height and back to none.
    EXPECT_EQ(h.v.boton_menu->Command1->text(), QStringLiteral("Mostrar Menú"));
    QTest::mouseClick(h.v.boton_menu->Command1, Qt::LeftButton);
    QTRY_COMPARE(h.v.comandos->height(), h.v.comandos->alto_completo());
    // Without this check a menu with no height at all would pass the comparison above.
    EXPECT_GT(h.v.comandos->alto_completo(), 0);
    EXPECT_EQ(h.v.boton_menu->Command1->text(), QStringLiteral("Ocultar Menú"));
    QTest::mouseClick(h.v.boton_menu->Command1, Qt::LeftButton);
    // Closing is animated too, so the menu is hidden some time after the click.
    QTRY_VERIFY(!h.v.comandos->isVisible());
    EXPECT_EQ(h.v.boton_menu->Command1->text(), QStringLiteral("Mostrar Menú"));

    struct caso {
        formkit::boton_cmd_img* boton;
        const char* mensaje;
    };
    // The journal is empty and has no closings, so both commands are clicked and answer with their
    // reason.
    const caso casos[] = {
        {h.v.b_duplicar, "Indique el registro a Duplicar..."},
        {h.v.b_anular, "No existen Cierres para anulación..."},
    };
    for (const caso& c : casos) {
        // Cleared first, so that a message from an earlier case cannot satisfy the check.
        b.srv.textos.clear();
        h.pulsa_menu(c.boton);
        EXPECT_TRUE(b.srv.vio(QString::fromUtf8(c.mensaje))) << c.mensaje;
    }
    // A denied key shows the refusal and opens nothing.
    b.e->g.c_negadas = core::ajusta(QStringLiteral("contab_compro"), 20) + QLatin1Char('_');
    bool abierta = false;
    h.v.abre_compro = [&](const QString&, std::int64_t) {
        abierta = true;
        return 1;
    };
    b.srv.textos.clear();
    h.pulsa(h.v.b_agregar);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No autorizado...")));
    EXPECT_FALSE(abierta);
    // "Recalcular" reports and the list is built again.
    b.srv.textos.clear();
    h.pulsa_menu(h.v.b_recalcular);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Recalculo finalizado exitosamente...")));
    // With the period closed, no closing or renumbering is offered.
    b.e->g.c_periodo_cerrado = true;
    for (formkit::boton_cmd_img* boton : {h.v.b_crear, h.v.b_renumerar}) {
        b.srv.textos.clear();
        h.pulsa_menu(boton);
        EXPECT_TRUE(b.srv.vio(QStringLiteral("Seleccione un Periodo No Cerrado...")));
    }
}

}  // namespace

namespace {

// Every picture button shows its theme icon and, under the pointer, its
// whole description; the entry list's marks are icons with their tooltips.
TEST(hub, botones_y_marcas_con_sus_iconos) {
    banco b;
    anio_2024(b);
    // A deferred purchase, so that both the type and the status columns have an icon to show.
    pon_asiento(b, QStringLiteral("0000000001"), QDate(2024, 1, 2), false, true);
    hub h(b);
    prueba::botones_con_icono(h.v, 12);
    EXPECT_FALSE(h.v.limpiar->icon().isNull());
    const QModelIndex compra = h.v.lista_asientos->model()->index(0, 3);
    EXPECT_EQ(compra.data(Qt::DecorationRole).value<QIcon>().isNull(), false);
    EXPECT_EQ(compra.data(Qt::ToolTipRole).toString(), QStringLiteral("Compra"));
    EXPECT_TRUE(compra.data(Qt::DisplayRole).toString().isEmpty());  // the icon, not a letter
    const QModelIndex diferido = h.v.lista_asientos->model()->index(0, 5);
    EXPECT_FALSE(diferido.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(diferido.data(Qt::ToolTipRole).toString(), QStringLiteral("Diferido"));
    // An invalid value means no icon was supplied at all, which differs from an icon that is null.
    EXPECT_FALSE(h.v.lista_asientos->model()->index(0, 6).data(Qt::DecorationRole).isValid());  // not integrated
    prueba::captura(h.v, QStringLiteral("contabilidad"));
    QTest::mouseClick(h.v.boton_menu->Command1, Qt::LeftButton);
    QTRY_COMPARE(h.v.comandos->height(), h.v.comandos->alto_completo());
    // The Enter event is sent by hand because the test does not move the pointer. It makes the
    // button react as if pointed at before the second picture is taken.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(h.v.b_crear->Command1, &entra);
    prueba::captura(h.v, QStringLiteral("contabilidad_menu"));
}

}  // namespace
