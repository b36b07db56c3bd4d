// The chart window, the account card and the movements window, driven as
// a user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ledger/cuentas/contab_cuentas.h"
#include "ledger/cuentas/contab_cuentas_detalle.h"
#include "ledger/cuentas/contab_cuentas_ficha.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/apoyo/captura.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;
using prueba::columna;

// Drives the chart window and reads back what its list shows. Opening it and each button click
// wait until the window is idle, so a test can read the cells straight after; typing, changing
// page and the like need a call to espera of their own.
struct ventana_plan {
    explicit ventana_plan(banco& b, ledger::abre_asiento a = {}) : v(b.ctx, std::move(a)) {
        v.show();
        espera();
    }
    void espera() {
        // The short wait runs the event loop, so that work queued by the last action can begin.
        // Asked at once, the window could still say it is idle before its load had started.
        QTest::qWait(5);
        QTRY_VERIFY_WITH_TIMEOUT(!v.ocupada(), 3000);
    }
    // Reads the text as displayed, so amounts come with separators and two decimals. A cell that
    // does not exist gives an empty text, not a failure.
    QString celda(int fila, int col) const { return v.lista->model()->index(fila, col).data().toString(); }
    QStringList codigos() const {
        QStringList c;
        for (int i = 0; i < v.lista->model()->rowCount(); ++i) c << celda(i, 0);
        return c;
    }
    void clic(formkit::boton_cmd_img* boton) {
        // The picture button wraps the real one, so the click has to go to Command1.
        QTest::mouseClick(boton->Command1, Qt::LeftButton);
        espera();
    }
    void marca(int fila) {
        // The marks are in the last column on the first page and in the one before it on the other
        // page.
        const QModelIndex i = v.lista->model()->index(fila, v.lista->model()->columnCount() - 1 -
                                                                 (v.paginas->currentIndex() == 0 ? 0 : 1));
        v.lista->scrollTo(i);
        // A table takes its clicks on the viewport, in viewport coordinates. The row is scrolled
        // into view first because the centre of a hidden cell would fall outside it.
        QTest::mouseClick(v.lista->viewport(), Qt::LeftButton, {}, v.lista->visualRect(i).center());
    }
    ledger::contab_cuentas v;
};

// Types into the card when it opens and presses "Guardar"; the card is
// closed afterwards if it stayed open.
void en_la_ficha(const QString& codigo, const QString& nombre, bool* quedo_abierta = nullptr) {
    // Call this before the click that opens the card: it only leaves the work ready. The lambda
    // runs after this function has returned, so it copies its arguments, and the flag that
    // quedo_abierta points to must still exist by then.
    prueba::cuando_abra(QStringLiteral("contab_cuentas_ficha"), [=](QWidget* w) {
        auto* f = static_cast<ledger::contab_cuentas_ficha*>(w);
        // A null code leaves the box as the card filled it, which is what an edit of the name
        // alone needs; an empty code that is not null would clear it.
        if (!codigo.isNull()) {
            f->codigo->clear();
            QTest::keyClicks(f->codigo, codigo);
        }
        f->nombre->clear();
        QTest::keyClicks(f->nombre, nombre);
        // Straight to the button: the code box never loses the focus.
        QTest::mouseClick(f->graba->Command1, Qt::LeftButton);
        // Read before the card is closed on the next line: still visible means that the save was
        // refused.
        if (quedo_abierta) *quedo_abierta = f->isVisible();
        if (f->isVisible()) f->done(0);
    });
}

TEST(ventana_cuentas, lista_saldos_busca_crea_y_edita) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1."), QStringLiteral("ACTIVO"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("Caja"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.02"), QStringLiteral("Banco"));
    // The lines are dated in the company's current year, because the window opens on that period
    // and the balances below depend on it.
    const int anio = b.e->hoy().year();
    prueba::pon_linea(b, QStringLiteral("1.1.01"), QDate(anio, 1, 10), 150000050);
    prueba::pon_linea(b, QStringLiteral("1.1.02"), QDate(anio, 1, 11), -25);
    prueba::pon_linea(b, QStringLiteral("1.1.02"), QDate(anio, 1, 12), -1000, false);
    ventana_plan w(b);
    EXPECT_EQ(w.v.periodo->currentText(), QStringLiteral("01/01/%1 - 31/12/%1   ").arg(anio));
    ASSERT_EQ(w.codigos(), (QStringList{QStringLiteral("1."), QStringLiteral("1.1.01"), QStringLiteral("1.1.02")}));
    // The group adds up its details: 1,500,000.50 - 0.25 = 1,500,000.25. The -10.00 that is not
    // posted enters neither the group nor 1.1.02.
    EXPECT_EQ(w.celda(0, 2), QStringLiteral("1,500,000.25"));
    EXPECT_EQ(w.celda(1, 2), QStringLiteral("1,500,000.50"));
    EXPECT_EQ(w.celda(2, 2), QStringLiteral("-0.25"));

    // Typing is enough to start the search, with no button to press, so the wait has to be asked
    // for here.
    QTest::keyClicks(w.v.buscar, QStringLiteral("banco"));
    w.espera();
    EXPECT_EQ(w.codigos(), QStringList{QStringLiteral("1.1.02")});
    QTest::mouseClick(w.v.limpiar, Qt::LeftButton);
    w.espera();
    EXPECT_EQ(w.codigos().size(), 3);

    // A new detail account; the list starts again at its first row.
    en_la_ficha(QStringLiteral("1.1.03"), QStringLiteral("Caja Chica"));
    w.clic(w.v.nuevo);
    ASSERT_EQ(w.codigos().size(), 4);
    EXPECT_EQ(w.v.lista->currentIndex().row(), 0);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT nombre || '|' || detalle || '|' || nivel FROM cuenta WHERE codigo = '1.1.03'")),
              QStringList{QStringLiteral("Caja Chica|1|3")});

    // Editing keeps the edited row selected.
    w.v.lista->selectRow(2);
    // No code is given, so only the name changes. Row 2 is 1.1.02, since the new 1.1.03 went in
    // after it.
    en_la_ficha({}, QStringLiteral("Banco Nacional"));
    w.clic(w.v.editar);
    EXPECT_EQ(w.celda(2, 1), QStringLiteral("Banco Nacional"));
    EXPECT_EQ(w.v.lista->currentIndex().row(), 2);
    // One message for the new account and one for the edit.
    EXPECT_EQ(b.srv.textos.count(QStringLiteral("Datos actualizados...")), 2);
}

TEST(ventana_cuentas, codigo_repetido_no_se_guarda_aunque_el_foco_no_deje_la_caja) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("Caja"));
    ventana_plan w(b);
    bool abierta = false;
    en_la_ficha(QStringLiteral("1.1.01"), QStringLiteral("Otra Caja"), &abierta);
    w.clic(w.v.nuevo);
    // The card stays open after the refusal, so what was typed can still be corrected.
    EXPECT_TRUE(abierta);
    // The code box did not lose the focus, so its check on leaving did not run; the message comes
    // from the save.
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Código de Cuenta ya registrado...")));
    EXPECT_EQ(columna(b, QStringLiteral("SELECT nombre FROM cuenta")), QStringList{QStringLiteral("Caja")});
}

TEST(ventana_cuentas, la_ficha_revisa_al_salir_del_codigo_y_guarda_sus_vinculos) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("presupuesto"), QStringLiteral("9.01"), QStringLiteral("Gasto"));
    ledger::contab_cuentas_ficha f(b.ctx, QStringLiteral("<NUEVO><TITULO  Contable><TEMPORAL t_cc><ARCHIVO cuenta><CONTABLE>"), 0);
    // Stands in for the window where a budget account is picked, so the button that adds a link
    // gets 9.01 at once.
    f.elige_presupuesto = [](QWidget*) { return QStringLiteral("9.01"); };
    f.show();
    QApplication::setActiveWindow(&f);
    // Focus changes reach the boxes only in an active window, and the checks made on leaving the
    // code box depend on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.codigo->text(), QStringLiteral("1."));  // an empty chart proposes "1."
    EXPECT_FALSE(f.caja_vinculos->isVisible());          // a group card shows no list
    f.nombre->setFocus();
    QTest::keyClicks(f.nombre, QStringLiteral("activo"));
    // The proposed code "1." is a group, so the name turns to capitals while it is typed.
    EXPECT_EQ(f.nombre->text(), QStringLiteral("ACTIVO"));

    f.codigo->setFocus();
    f.codigo->clear();
    QTest::keyClick(f.codigo, Qt::Key_Tab);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("el Código no puede estar en blanco...")));
    // Polled rather than read once, because the focus may come back only after further events have
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(f.codigo->hasFocus(), 2000);  // the focus stays in the box
    QTest::keyClicks(f.codigo, QStringLiteral("1.1.01"));
    QTest::keyClick(f.codigo, Qt::Key_Tab);
    // Leaving the box with a detail code is what brings up the list of links; the ranges stay
    // hidden because this card works on the accounting chart.
    EXPECT_TRUE(f.caja_vinculos->isVisible());
    EXPECT_FALSE(f.caja_rangos->isVisible());
    QTest::mouseClick(f.agrega_vinculo, Qt::LeftButton);
    ASSERT_EQ(f.vinculos->rowCount(), 1);
    // Only the code was picked; the name beside it comes from the budget chart.
    EXPECT_EQ(f.vinculos->item(0, 1)->text(), QStringLiteral("Gasto"));
    QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // A result of 1 tells the caller that the card was saved; closing it with Esc gives 0.
    EXPECT_EQ(f.result(), 1);
    // The link keeps the name of the budget account next to its code.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo || '>' || presupu || ' ' || nombre FROM conta_presu")),
              QStringList{QStringLiteral("1.1.01>9.01 Gasto")});
}

TEST(ventana_cuentas, esc_cierra_la_ficha_sin_guardar) {
    banco b;
    // With presupuesto as its table the card offers budgeted ranges for a detail code, where the
    // accounting card offers links.
    ledger::contab_cuentas_ficha f(b.ctx, QStringLiteral("<NUEVO><TITULO  Presupuesto><TEMPORAL t_pp><ARCHIVO presupuesto>"), 0);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.codigo->setFocus();
    f.codigo->clear();
    QTest::keyClicks(f.codigo, QStringLiteral("9.01"));
    QTest::keyClick(f.codigo, Qt::Key_Tab);
    EXPECT_TRUE(f.caja_rangos->isVisible());
    QTest::mouseClick(f.agrega_rango, Qt::LeftButton);
    EXPECT_EQ(f.rangos->rowCount(), 1);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(prueba::cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM presupuesto")), 0);
    // The added range existed only in the card, so leaving without a save writes neither the
    // account nor its range.
    EXPECT_EQ(prueba::cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM periodo_pre")), 0);
}

TEST(ventana_cuentas, importa_el_plan_estandar_y_lo_duplica_en_presupuesto) {
    banco b;
    ventana_plan w(b);
    EXPECT_TRUE(w.codigos().isEmpty());
    // The answer to the question must be ready before the click that asks it.
    b.srv.consentir = {true};
    w.clic(w.v.importar);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea Importar el Plan de Cuentas Contables del Sistema?")));
    // Sorted by code because the window lists accounts that way, with the record number settling
    // any repeated code.
    const QStringList modelo = columna(b, QStringLiteral("SELECT codigo FROM zmodelo ORDER BY codigo, recno"));
    EXPECT_EQ(w.codigos(), modelo);
    w.clic(w.v.importar);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("El plan de cuentas posee información...")));

    w.v.paginas->setCurrentIndex(1);
    w.espera();
    // The second page shows the budget chart, which is still empty although the accounting chart
    // has just been filled.
    EXPECT_TRUE(w.codigos().isEmpty());
    EXPECT_EQ(w.v.lista->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Ejecutado"));
    b.srv.consentir = {true};
    w.clic(w.v.duplicar);
    EXPECT_EQ(w.codigos(), modelo);
}

TEST(ventana_cuentas, borrar_una_cuenta_con_lineas_se_rechaza) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("Caja"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.02"), QStringLiteral("Banco"));
    // Amount 0, not posted and far outside the period: the line adds no balance, so the refusal
    // can rest only on its being there.
    prueba::pon_linea(b, QStringLiteral("1.1.01"), QDate(2001, 1, 1), 0, false);
    ventana_plan w(b);
    w.v.lista->selectRow(0);
    w.clic(w.v.borrar);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("La cuenta posee movimientos, no se puede eliminar...")));
    EXPECT_EQ(w.codigos().size(), 2);
    w.v.lista->selectRow(1);
    // Consent is given just for the account without lines; the refused one before it had none
    // prepared.
    b.srv.consentir = {true};
    w.clic(w.v.borrar);
    // The list must have been loaded again by itself after the deletion, and the table is checked
    // separately below.
    EXPECT_EQ(w.codigos(), QStringList{QStringLiteral("1.1.01")});
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo FROM cuenta")), QStringList{QStringLiteral("1.1.01")});
}

TEST(ventana_cuentas, movimientos_del_rango_marcado_y_editar_asiento) {
    banco b;
    const int anio = b.e->hoy().year();
    for (const char* c : {"1.1.01", "1.1.02", "1.1.03"}) prueba::pon_cuenta(b, QStringLiteral("cuenta"), QString::fromUtf8(c));
    prueba::pon_linea(b, QStringLiteral("1.1.01"), QDate(anio, 2, 1), 100, true, QStringLiteral("0000000001"));
    prueba::pon_linea(b, QStringLiteral("1.1.02"), QDate(anio, 1, 5), 200, true, QStringLiteral("0000000002"));
    prueba::pon_linea(b, QStringLiteral("1.1.03"), QDate(anio, 1, 6), 300, true, QStringLiteral("0000000003"));
    // Dated a year earlier, so it comes first in the movements although it is written last and has
    // the highest number.
    prueba::pon_linea(b, QStringLiteral("1.1.02"), QDate(anio - 1, 1, 5), 400, true, QStringLiteral("0000000004"));
    QDate fecha_abierta;
    QString numero_abierto;
    // Takes the place of the entry window and keeps the date and number it is asked to open.
    ventana_plan w(b, [&](QWidget*, QDate f, const QString& n) {
        fecha_abierta = f;
        numero_abierto = n;
    });
    w.marca(0);
    // The two clicks mark 1.1.01 to 1.1.02, so the line of 1.1.03 must be missing from the
    // movements.
    w.marca(1);
    EXPECT_EQ(w.celda(0, 3), QStringLiteral("✓"));
    EXPECT_EQ(w.celda(1, 3), QStringLiteral("✓"));
    EXPECT_EQ(w.celda(2, 3), QString());
    bool vista = false;
    prueba::cuando_abra(QStringLiteral("contab_cuentas_detalle"), [&](QWidget* x) {
        auto* d = static_cast<ledger::contab_cuentas_detalle*>(x);
        // This window fills its list after opening, so the rows are polled. The three expected, in
        // date order, are numbers 4, 2 and 1.
        QTRY_VERIFY_WITH_TIMEOUT(d->lista->model()->rowCount() == 3, 3000);
        auto celda = [&](int f, int c) { return d->lista->model()->index(f, c).data().toString(); };
        EXPECT_EQ(celda(0, 1), QStringLiteral("0000000004"));
        EXPECT_EQ(celda(1, 0), QStringLiteral("05/01/%1").arg(anio));
        EXPECT_EQ(celda(2, 5), QStringLiteral("1.00"));
        // The name shown belongs to the account of the current line, here the first one, a line of
        // 1.1.02.
        EXPECT_EQ(d->cuenta->text(), QStringLiteral("CUENTA 1.1.02"));
        // The first line lies before the period: it cannot be opened.
        QTest::mouseClick(d->editar, Qt::LeftButton);
        EXPECT_TRUE(b.srv.vio(QStringLiteral("La Fecha debe ser del periodo actual...")));
        d->lista->selectRow(2);
        QTest::mouseClick(d->editar, Qt::LeftButton);
        EXPECT_EQ(numero_abierto, QStringLiteral("0000000001"));
        // Date and number are passed on together, and both come from the selected row 2, not from
        // the first line refused before.
        EXPECT_EQ(fecha_abierta, QDate(anio, 2, 1));
        // A date range narrows the list once the box is left.
        QTest::keyClicks(d->desde, QStringLiteral("01/01/%1").arg(anio));
        QTest::keyClick(d->desde, Qt::Key_Tab);
        // Starting on 1 January drops the line of the year before and leaves numbers 2 and 1.
        QTRY_VERIFY_WITH_TIMEOUT(d->lista->model()->rowCount() == 2, 3000);
        vista = true;
        d->done(0);
    });
    w.clic(w.v.movimiento);
    // Proves that the checks inside the lambda ran; if the movements window had not opened, they
    // would have been skipped without a failure.
    EXPECT_TRUE(vista);
}

// Every picture button shows its theme icon and its whole description.
TEST(ventana_cuentas, botones_con_icono_y_descripcion_entera) {
    banco b;
    ventana_plan p(b);
    prueba::botones_con_icono(p.v, 6);
    // The window has finished its first load by now, so the picture is not taken half-way through
    // it.
    prueba::captura(p.v, QStringLiteral("contab_cuentas"));
}

}  // namespace
