// The closing, renumbering and duplication windows, driven as a user
// drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/base/fecha.h"
#include "ledger/cierres/contab_cierre.h"
#include "ledger/cierres/contab_duplicar.h"
#include "ledger/cierres/contab_renumera.h"
#include "tests/ledger/cierres/apoyo_cierres.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;
using prueba::filas;

// Drives the three windows with real key and mouse events and compares what they show, the
// messages collected in b.srv and the rows left in the database. Each case stores its periods and
// entries before it builds the window, since the window reads them when it opens. After show, a
// short qWait lets the event loop run before the boxes are read. A window that finishes its work
// hides itself and reports 2; one that refuses to save stays visible and is closed by the test
// with done(0).
const QDate i23(2023, 1, 1), f23(2023, 12, 31), i24(2024, 1, 1), f24(2024, 12, 31);

// Waits up to three seconds instead of looking once, because the window may hide only after the
// click has returned.
void espera_cierre(QWidget& v) { QTRY_VERIFY_WITH_TIMEOUT(!v.isVisible(), 3000); }

TEST(ventana_renumera, propone_confirma_y_renumera) {
    banco b;
    prueba::pon_periodos(b, {{i23, f23, true}, {i24, f24, false}});
    // Stored in reverse, so that the list by recno at the end tells renumbering by old number from
    // renumbering by position.
    prueba::pon_cabecera(b, QStringLiteral("0000000002"), QDate(2023, 2, 1));
    prueba::pon_cabecera(b, QStringLiteral("0000000001"), QDate(2023, 2, 1));
    ledger::contab_renumera v(b.ctx);
    v.show();
    QTest::qWait(5);
    EXPECT_EQ(v.numero->text(), QStringLiteral("0000000001"));
    EXPECT_EQ(v.periodo->text(), QStringLiteral("01/01/2023 - 31/12/2023"));
    EXPECT_FALSE(v.renumerar->isEnabled());
    // Typed keys add to the text already there, so the proposed number is removed first.
    v.numero->clear();
    QTest::keyClicks(v.numero, QStringLiteral("41"));
    v.confirma->setChecked(true);
    // Stops the test here if ticking confirma did not enable the button, since a click on a
    // disabled one does nothing.
    ASSERT_TRUE(v.renumerar->isEnabled());
    QTest::mouseClick(v.renumerar, Qt::LeftButton);
    espera_cierre(v);
    EXPECT_EQ(v.resultado(), 2);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Renumeración efectuada con exito...")));
    // The typed 41 is filled to ten digits and goes to old number 1; old number 2, stored first,
    // gets 42.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT numero FROM libro ORDER BY recno")),
              (QStringList{QStringLiteral("0000000042"), QStringLiteral("0000000041")}));
}

TEST(ventana_renumera, sin_periodo_cerrado_avisa_y_cierra) {
    banco b;
    prueba::pon_periodos(b, {{i24, f24, false}});
    ledger::contab_renumera v(b.ctx);
    v.show();
    // Nobody clicks: with no closed year the window gives its message and closes by itself, with 0
    // as its result.
    espera_cierre(v);
    EXPECT_EQ(v.resultado(), 0);
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("Debe cerrar el Ejercicio Actual...")});
}

TEST(ventana_duplicar, copia_y_rehusa_un_periodo_cerrado) {
    banco b;
    // Today is fixed before the window is built, as the proposed date and number come from it.
    b.e->hoy_fijo = QDate(2024, 4, 1);
    prueba::pon_periodos(b, {{i24, f24, false}});
    prueba::selecciona(b, i24, f24, false);
    const std::int64_t r = prueba::pon_cabecera(b, QStringLiteral("0000000003"), QDate(2024, 3, 5));
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000003"), QDate(2024, 3, 5), QStringLiteral("1.1.01"), 500);
    // An entry on 2 May makes the next number of that date 2, while 1 April, without entries,
    // still offers 1.
    prueba::pon_cabecera(b, QStringLiteral("0000000001"), QDate(2024, 5, 2));
    {
        ledger::contab_duplicar v(b.ctx, r);
        v.show();
        QTest::qWait(5);
        EXPECT_EQ(v.o_numero->text(), QStringLiteral("0000000003"));
        EXPECT_EQ(v.o_fecha->text(), QStringLiteral("05/03/2024"));
        EXPECT_TRUE(v.actual->isChecked());
        EXPECT_TRUE(v.ninguna->isChecked());
        EXPECT_EQ(v.fecha->text(), QStringLiteral("01/04/2024"));
        EXPECT_EQ(v.numero->text(), QStringLiteral("0000000001"));
        // A typed date proposes that date's next number on leaving.
        v.fecha->setFocus();
        // Selecting the text makes the typed date replace the proposed one.
        v.fecha->selectAll();
        QTest::keyClicks(v.fecha, QStringLiteral("02/05/2024"));
        // Tab takes the focus out of the box, and that is what recalculates the number.
        QTest::keyClick(v.fecha, Qt::Key_Tab);
        EXPECT_EQ(v.numero->text(), QStringLiteral("0000000002"));
        v.nombre->clear();
        QTest::keyClicks(v.nombre, QStringLiteral("copia"));
        QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
        espera_cierre(v);
        EXPECT_EQ(v.resultado(), 2);
    }
    // Joined by number and date, the row appears only if the line was copied under the same key as
    // its header.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT l.numero, l.nombre, r.codigo FROM libro l JOIN libror r ON r.numero = l.numero "
                                      "AND r.fecha = l.fecha WHERE l.fecha = '2024-05-02'")),
              QStringList{QStringLiteral("0000000002|COPIA|1.1.01")});

    prueba::selecciona(b, i24, f24, true);
    // Drops the messages of the first window, so the search below sees only those of the second.
    b.srv.textos.clear();
    ledger::contab_duplicar v(b.ctx, r);
    v.show();
    QTest::qWait(5);
    QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(b.srv.vio(QStringLiteral("La Fecha debe ser del periodo actual...")));
    // The source, the entry of 2 May and the copy made above; the refused attempt adds none.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 3);
    v.done(0);
}

TEST(ventana_duplicar, al_abrir_revisa_la_fecha_de_hoy) {
    struct caso {
        const char* nombre;
        QDate hoy;
        bool cerrado;
        bool avisa;
        const char* numero;
    };
    // The warning and the number are independent: a closed period or a day outside it warns, but
    // the number still follows today's entries. 2 May 2024 has number 1 and offers 2, with or
    // without the warning; 3 February 2025 has none and offers 1.
    const caso casos[] = {
        {"hoy en el periodo", QDate(2024, 5, 2), false, false, "0000000002"},
        {"hoy despues del periodo", QDate(2025, 2, 3), false, true, "0000000001"},
        {"periodo cerrado", QDate(2024, 5, 2), true, true, "0000000002"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        b.e->hoy_fijo = c.hoy;
        prueba::pon_periodos(b, {{i24, f24, c.cerrado}});
        prueba::selecciona(b, i24, f24, c.cerrado);
        const std::int64_t r = prueba::pon_cabecera(b, QStringLiteral("0000000003"), QDate(2024, 3, 5));
        prueba::pon_cabecera(b, QStringLiteral("0000000001"), QDate(2024, 5, 2));
        ledger::contab_duplicar v(b.ctx, r);
        v.show();
        QTest::qWait(5);
        // Comparing the whole list also proves that the warning comes just once.
        EXPECT_EQ(b.srv.textos, c.avisa ? QStringList{QStringLiteral("La Fecha debe ser del periodo actual...")} : QStringList{});
        EXPECT_EQ(v.fecha->text(), core::fecha_dma(c.hoy));
        // The number is today's next one in any case.
        EXPECT_EQ(v.numero->text(), QString::fromLatin1(c.numero));
        EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 2);
        v.done(0);
    }
}

TEST(ventana_cierre, rehusa_vacios_busca_la_cuenta_y_guarda) {
    banco b;
    prueba::pon_periodos(b, {{i24, f24, false}});
    prueba::pon_cuenta_cierre(b, QStringLiteral("3.1.01"));
    // This line has no header, which is why libro still counts 0 after the refused save below.
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2024, 2, 2), QStringLiteral("4.1.01"), -1500);
    ledger::contab_cierre v(b.ctx);
    // Stands in for the account search, so that clicking buscar puts a fixed code in the box
    // without a second window to drive.
    v.elige_cuenta = [](QWidget*) { return QStringLiteral("3.1.01"); };
    v.show();
    QTest::qWait(5);
    // The eight characters are filled with blanks to ten in the box, while the rows saved below
    // are found without the blanks.
    EXPECT_EQ(v.numero->text(), QStringLiteral("CIE-2024  "));
    EXPECT_EQ(v.fecha->text(), QStringLiteral("31/12/2024"));
    QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("Error de Datos. ")});
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 0);

    QTest::keyClicks(v.nombre, QStringLiteral("cierre"));
    QTest::keyClicks(v.referencia, QStringLiteral("r1"));
    QTest::keyClicks(v.ingresos, QStringLiteral("4"));
    QTest::keyClicks(v.egresos, QStringLiteral("5"));
    QTest::mouseClick(v.buscar, Qt::LeftButton);
    EXPECT_EQ(v.resultado->text(), QStringLiteral("3.1.01"));
    v.confirma->setChecked(true);
    QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
    espera_cierre(v);
    // In contab_cierre the name resultado is a text box that hides the method of the base class,
    // so the method is reached through ventana.
    EXPECT_EQ(static_cast<formkit::ventana&>(v).resultado(), 2);
    // The closing reverses the balance: -15.00 on 4.1.01 is cancelled by 15.00, and the result
    // account takes the -15.00, so the entry adds up to zero.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT codigo, printf('%.2f', monto) FROM libror WHERE numero = 'CIE-2024' ORDER BY recno")),
              (QStringList{QStringLiteral("4.1.01|15.00"), QStringLiteral("3.1.01|-15.00")}));
    // The year closed is now marked 1, and a following open period has been added.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT cerrado FROM periodo ORDER BY recno")),
              (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
}

TEST(ventana_cierre, un_asiento_ordinario_con_su_clave_detiene_el_cierre) {
    banco b;
    prueba::pon_periodos(b, {{i24, f24, false}});
    prueba::pon_cuenta_cierre(b, QStringLiteral("3.1.01"));
    // Same number and date as the closing would have, but without the closing flag.
    prueba::pon_cabecera(b, QStringLiteral("CIE-2024"), f24);
    prueba::pon_renglon_cierre(b, QStringLiteral("CIE-2024"), f24, QStringLiteral("4.1.01"), -1500);
    const QString aviso =
        QStringLiteral("El asiento CIE-2024 del 31/12/2024 no es un Asiento de Cierre: cambie su número para generar el cierre...");
    ledger::contab_cierre v(b.ctx);
    v.show();
    QTest::qWait(5);
    EXPECT_EQ(b.srv.textos, QStringList{aviso});
    // Only the first element names std::pair; the plain braces after it take its type. With these
    // boxes filled, the refusal can't be blamed on empty data.
    for (auto [caja, texto] : {std::pair{v.nombre, "cierre"}, {v.referencia, "r1"}, {v.ingresos, "4"}, {v.egresos, "5"},
                               {v.resultado, "3.1.01"}})
        QTest::keyClicks(caja, QString::fromLatin1(texto));
    QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(v.isVisible());
    // The same message comes once on opening and once on saving.
    EXPECT_EQ(b.srv.textos, (QStringList{aviso, aviso}));
    // The name is still the one stored with the header, and the typed accounts were not written to
    // it.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT nombre, ingresos, resultado FROM libro")),
              QStringList{QStringLiteral("ASIENTO CIE-2024||")});
    EXPECT_EQ(filas(b, QStringLiteral("SELECT codigo, printf('%.2f', monto) FROM libror")),
              QStringList{QStringLiteral("4.1.01|-15.00")});
    // A single row marked 0: the year was not closed and no next one was added.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT cerrado FROM periodo")), QStringList{QStringLiteral("0")});
    v.done(0);
}

}  // namespace
