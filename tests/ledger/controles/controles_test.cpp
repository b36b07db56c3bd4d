// Every control of the ledger's windows is shown whole inside its window
// and Tab reaches it, at the designed size and over a main window at its
// restored size, where the larger windows are fitted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ledger/diario/contab_asiento.h"
#include "ledger/cierres/contab_cierre.h"
#include "ledger/diario/contab_compro.h"
#include "ledger/cuentas/contab_cuentas.h"
#include "ledger/cuentas/contab_cuentas_detalle.h"
#include "ledger/cuentas/contab_cuentas_ficha.h"
#include "ledger/cierres/contab_duplicar.h"
#include "ledger/periodos/contab_periodo.h"
#include "ledger/diario/contab_renglon.h"
#include "ledger/cierres/contab_renumera.h"
#include "ledger/diario/contabilidad.h"
#include "ledger/listin/listin.h"
#include "ledger/listin/listin_ficha.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/ledger/cierres/apoyo_cierres.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;

// The year 2024 open and one account, as a company that has begun.
void con_cuenta_en_2024(banco& b) {
    // The windows need an open year to accept dates of 2024, and the line rows built below refer
    // to account 1.1.01.
    prueba::periodo_2024(b);
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
}

TEST(controles, ventanas_de_contabilidad) {
    // Each row gives a window's name, a function that prepares the data and builds the window, and
    // its options. In the options, orden lists the object names in the sequence Tab must follow;
    // empty braces name no sequence. The preparation goes inside the function because the window
    // may read its data as soon as it is built or shown. The last argument is the common setting,
    // the open year with one account.
    prueba::revisa_tabla<banco>({
        {"contabilidad", [](banco& b) { return std::make_unique<ledger::contabilidad>(b.ctx); }, {}},
        {"contab_compro",
         [](banco& b) {
             // Today inside the open period, so the date's check lets the focus go on.
             b.e->hoy_fijo = QDate(2024, 3, 5);
             return std::make_unique<ledger::contab_compro>(b.ctx, QStringLiteral("NUEVO"), 0);
         },
         {.orden = {"numero", "fecha", "nombre", "referencia", "actual", "ninguna", "Command1"}}},
        {"contab_cuentas", [](banco& b) { return std::make_unique<ledger::contab_cuentas>(b.ctx); }, {}},
        {"contab_cuentas_ficha",
         [](banco& b) {
             // The window is kept in a variable, not returned at once, because its box has to be
             // filled before it is handed over. The code 1.1.02 is free, as only 1.1.01 was
             // stored.
             auto f = std::make_unique<ledger::contab_cuentas_ficha>(
                 b.ctx, QStringLiteral("<NUEVO><TITULO  Contable><TEMPORAL t_cc><ARCHIVO cuenta><CONTABLE>"), 0);
             // A new code, so its check lets the focus go on.
             f->codigo->setText(QStringLiteral("1.1.02"));
             return f;
         },
         {.orden = {"codigo", "nombre", "vinculos", "agrega_vinculo", "borra_vinculo", "Command1"}}},
        {"contab_cuentas_detalle",
         [](banco& b) {
             // Built with empty texts and a default abre_asiento, since this check is about the
             // controls and opens no entry.
             return std::make_unique<ledger::contab_cuentas_detalle>(b.ctx, QString(), QString(), ledger::abre_asiento{});
         },
         {}},
        {"contab_asiento",
         [](banco& b) {
             const QDate dia(2024, 3, 5);
             const QString num = QStringLiteral("0000000009");
             // The window is given a date and a number rather than a record, so both must match
             // the stored header. The two lines, 100.00 and -100.00 on the same account, balance
             // the entry.
             prueba::pon_cabecera(b, num, dia);
             prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), 10000);
             prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), -10000);
             return std::make_unique<ledger::contab_asiento>(b.ctx, dia, num);
         },
         {}},
        {"contab_renglon",
         [](banco& b) {
             // The invoice line of a purchase entry: the box and Guardar shown.
             const QDate dia(2024, 3, 5);
             const QString num = QStringLiteral("0000000009");
             prueba::pon_cabecera(b, num, dia);
             prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), 10000);
             // The flag must be set before the header is copied further down: the copy takes
             // compras from libro, so a later update would not reach t_lib.
             EXPECT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET compras = 1")).ok());
             // Both values stay in libror, because the copy into t_libr doesn't include compra or
             // tipo.
             EXPECT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET compra = 1, tipo = '1'")).ok());
             // The working tables have to exist before the inserts that name them.
             EXPECT_TRUE(b.e->datos.duplica(QStringLiteral("libro"), QStringLiteral("t_lib"), 1));
             EXPECT_TRUE(b.e->datos.duplica(QStringLiteral("libror"), QStringLiteral("t_libr"), 1));
             EXPECT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO t_lib (numero, fecha, compras, ventas, actual, registro) "
                                                       "SELECT numero, fecha, compras, ventas, actual, recno FROM libro"))
                             .ok());
             // Only the key, the account and the record number are carried over. The column
             // registro keeps the recno of the original row, which ties the working row to the
             // line in libror that holds its amount and type.
             EXPECT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO t_libr (numero, fecha, codigo, registro) "
                                                       "SELECT numero, fecha, codigo, recno FROM libror"))
                             .ok());
             EXPECT_TRUE(b.e->datos.f_reubica(QStringLiteral("t_lib"), 1));
             EXPECT_TRUE(b.e->datos.f_reubica(QStringLiteral("t_libr"), 1));
             // The text names the two working tables, so it must change together with the names
             // used above.
             return std::make_unique<ledger::contab_renglon>(b.ctx, QStringLiteral("EDITAR,t_lib,t_libr,0.00"));
         },
         {.orden = {"codigo", "lupa", "concepto", "referencia", "monto", "tipo", "fec_fis", "rif_fis", "listin", "raz_fis",
                    "dir_fis", "maq_fis", "con_fis", "fac_fis", "com_fis", "ndeb_fis", "ncre_fis", "afe_fis", "por_fis",
                    "iva_fis", "Command1", "zet_fis", "fec_ret"}}},
        {"contab_duplicar",
         [](banco& b) {
             // The record returned here is the one to be duplicated. Today is then set to a day
             // inside the open year, because this window checks today's date on opening and would
             // otherwise begin with a warning.
             const auto r = prueba::pon_asiento(b, QStringLiteral("0000000001"), QDate(2024, 3, 5));
             b.e->hoy_fijo = QDate(2024, 3, 6);
             return std::make_unique<ledger::contab_duplicar>(b.ctx, r);
         },
         {}},
        {"contab_cierre", [](banco& b) { return std::make_unique<ledger::contab_cierre>(b.ctx); }, {}},
        {"contab_periodo", [](banco& b) { return std::make_unique<ledger::contab_periodo>(b.ctx); }, {}},
        {"contab_renumera",
         [](banco& b) {
             // Needs a closed year followed by an open one: without a closed year this window
             // gives a message and closes by itself, leaving no controls to examine.
             prueba::pon_periodos(b, {{QDate(2023, 1, 1), QDate(2023, 12, 31), true},
                                      {QDate(2024, 1, 1), QDate(2024, 12, 31), false}});
             return std::make_unique<ledger::contab_renumera>(b.ctx);
         },
         {}},
        {"listin", [](banco& b) { return std::make_unique<ledger::listin>(b.ctx); }, {}},
        {"listin_ficha",
         [](banco& b) {
             auto f = std::make_unique<ledger::listin_ficha>(b.ctx, QStringLiteral("NUEVO"), ledger::contacto{});
             // The box gets its value before the window is handed over, so it is already filled
             // when Tab starts from it.
             f->rif->setText(QStringLiteral("J123456789"));
             return f;
         },
         {.orden = {"rif", "nombre", "contacto", "telefonos", "direccion", "Command1"}}},
    }, con_cuenta_en_2024);
}

// With the slide-down menu shown, its commands are in sight and whole,
// and the menu button's description reads "Ocultar Menú" whole under the
// pointer.
TEST(controles, menu_del_diario) {
    banco b;
    // This test builds its window directly, without the table above, so it has to prepare the year
    // and the account itself.
    con_cuenta_en_2024(b);
    ledger::contabilidad v(b.ctx);
    v.show();
    // The click waits until the window has finished its opening work.
    QTRY_VERIFY(!v.ocupada());
    QTest::mouseClick(v.boton_menu->Command1, Qt::LeftButton);
    // The menu slides down, so its height grows over time; the comparison is repeated until it
    // reaches the full height. Measured earlier, commands still covered by the slide would be
    // reported as cut.
    QTRY_COMPARE(v.comandos->height(), v.comandos->alto_completo());
    EXPECT_EQ(v.boton_menu->Command1->text(), QStringLiteral("Ocultar Menú"));
    EXPECT_TRUE(v.boton_menu->descripcion_cabe());
    // The event is sent straight to the button, so the description shows as under the pointer
    // without moving a real one. sendEvent returns after delivery, so the pictures below are taken
    // with the event already handled.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(v.boton_menu->Command1, &entra);
    // The pictures are for a person to look at; the test doesn't depend on whether they could be
    // saved.
    v.grab().save(QStringLiteral("/tmp/revision-contabilidad-menu.png"));
    v.boton_menu->grab().save(QStringLiteral("/tmp/revision-boton_menu.png"));
    // The search is limited to the menu through its object name. ADD_FAILURE doesn't stop the
    // test, so one run lists all the faults found.
    for (const QString& f : prueba::faltas(v, {.dentro = v.comandos->objectName()})) ADD_FAILURE() << f.toStdString();
}

}  // namespace
