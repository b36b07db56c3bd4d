// The entry header card: its model's checks and write, then the window
// driven as a user drives it.
#include <gtest/gtest.h>

#include <QTest>

#include "core/base/fecha.h"
#include "ledger/diario/contab_compro.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;
using prueba::cuenta_filas;
using prueba::pon_asiento;

// A fixed day inside the 2024 period, used both as today's date and as the date of most entries.
const QDate hoy(2024, 3, 5);

// Gives the company a 2024 working period and pins today's date, so that proposed dates and
// numbers do not depend on the day the tests run. Call it before building a model or a card.
void prepara(banco& b) {
    prueba::periodo_2024(b);
    b.e->hoy_fijo = hoy;
}

// One attempt to save a new entry: what is typed, whether the period is closed, and the message
// expected. numero is plain ASCII, while mensaje has accents and is read as UTF-8.
struct caso_grabar {
    const char* nombre;
    const char* numero;
    QDate fecha;
    bool cerrado;
    const char* mensaje;  // empty: saved
};

// The key is number plus date: 0000000001 is refused on the day that already has it and accepted
// on the next. The closing's form is recognised with blanks around it and in lower case, so "
// cie-2024" is refused like CIE-2024. A closed period gives the same message as a date outside it,
// even for a date that would otherwise do.
TEST(ficha_asiento, grabar_revisa_en_orden) {
    const caso_grabar casos[] = {
        {"numero vacio", "  ", hoy, false, "el número del Asiento no puede estar en blanco..."},
        {"fecha vacia", "0000000009", QDate(), false, "la Fecha no puede estar en blanco..."},
        {"clave de otro", "0000000001", hoy, false, "Comprobante ya existe..."},
        {"forma del cierre", "CIE-2024", QDate(2024, 12, 31), false,
         "Número reservado para el Asiento de Cierre, indique otro..."},
        {"forma del cierre en minusculas", " cie-2024", QDate(2024, 12, 31), false,
         "Número reservado para el Asiento de Cierre, indique otro..."},
        {"mismo numero otro dia", "0000000001", hoy.addDays(1), false, ""},
        {"fuera del periodo", "0000000009", QDate(2025, 1, 1), false,
         "Verifique el Periodo de Trabajo, la Fecha debe ser del periodo actual..."},
        {"periodo cerrado", "0000000009", hoy, true,
         "Verifique el Periodo de Trabajo, la Fecha debe ser del periodo actual..."},
        {"con blancos", "  77 ", hoy, false, ""},
    };
    for (const caso_grabar& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new company for each case, so that one saved entry can't turn the next case into a
        // duplicate or upset the row counts.
        banco b;
        prepara(b);
        b.e->g.c_periodo_cerrado = c.cerrado;
        pon_asiento(b, QStringLiteral("0000000001"), hoy);
        // True with record 0 opens the model for a new entry; the editing tests pass false and the
        // row id.
        ledger::contab_compro_modelo m(*b.e, true, 0);
        ASSERT_TRUE(m.abrir().ok());
        // The day already has 0000000001, so the next number is proposed.
        EXPECT_EQ(m.c.numero, QStringLiteral("0000000002"));
        m.c.numero = QString::fromLatin1(c.numero);
        m.c.fecha = c.fecha;
        auto r = m.grabar();
        const QString esperado = QString::fromUtf8(c.mensaje);
        if (esperado.isEmpty()) {
            ASSERT_TRUE(r.ok());
            // 1 stands for an entry created; saving an existing one gives 2.
            EXPECT_EQ(r.valor(), 1);
            EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 2);
            // The number is trimmed when stored: "  77 " is saved as "77".
            EXPECT_EQ(columna(b, QStringLiteral("SELECT numero FROM libro ORDER BY recno DESC LIMIT 1")),
                      QStringList{QString::fromLatin1(c.numero).trimmed()});
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().mensaje, esperado);
            EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 1);
            // A refusal must leave the fields as typed, blanks included, so that the user can
            // correct them.
            EXPECT_EQ(m.c.numero, QString::fromLatin1(c.numero));
            EXPECT_EQ(m.c.fecha, c.fecha);
        }
    }
}

// On a new entry, accepting a date also replaces the number with the next one of that date. June 1
// holds 0000000009, so the typed 55 gives way to 0000000010, while the opening date has no entries
// and starts at 0000000001.
TEST(ficha_asiento, la_fecha_aceptada_trae_su_numero) {
    banco b;
    prepara(b);
    pon_asiento(b, QStringLiteral("0000000009"), QDate(2024, 6, 1));
    ledger::contab_compro_modelo m(*b.e, true, 0);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_EQ(m.c.numero, QStringLiteral("0000000001"));
    m.c.numero = QStringLiteral("55");
    m.c.fecha = QDate(2024, 6, 1);
    EXPECT_FALSE(m.revisa_fecha().has_value());
    EXPECT_EQ(m.c.numero, QStringLiteral("0000000010"));

    m.c.fecha = QDate(2023, 12, 31);
    auto r = m.revisa_fecha();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->foco, QStringLiteral("fecha"));
    // The refused date goes back to today's, not to June 1, the last one accepted.
    EXPECT_EQ(m.c.fecha, hoy);
    m.c.fecha = QDate();
    EXPECT_EQ(m.revisa_fecha()->texto, QStringLiteral("La Fecha no puede estar vacia"));
}

// When editing, the entry's own row does not count as a duplicate of itself, and a new date does
// not renumber it: 0000000004 stays although March 9 has no entries, where a new one would start
// at 1.
TEST(ficha_asiento, editar_conserva_su_propia_clave) {
    banco b;
    prepara(b);
    const std::int64_t r = pon_asiento(b, QStringLiteral("0000000004"), hoy, true, false, true);
    ledger::contab_compro_modelo m(*b.e, false, r);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_EQ(m.c.numero, QStringLiteral("0000000004"));
    EXPECT_TRUE(m.c.ventas);
    EXPECT_FALSE(m.revisa_numero().has_value());
    m.c.fecha = QDate(2024, 3, 9);
    EXPECT_FALSE(m.revisa_fecha().has_value());
    EXPECT_EQ(m.c.numero, QStringLiteral("0000000004"));
    auto g = m.grabar();
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.valor(), 2);
}

// Having the closing's form of number is not enough to keep it. The ordinary entry is refused even
// when just its name changes, until it takes another number; the closing entry saves under its
// own.
TEST(ficha_asiento, solo_el_cierre_conserva_la_forma_del_cierre) {
    banco b;
    prepara(b);
    const QDate fin(2024, 12, 31);
    // An ordinary entry stored with the closing's number must take another.
    const std::int64_t ordinario = pon_asiento(b, QStringLiteral("CIE-2024"), fin);
    const std::int64_t cierre = pon_asiento(b, QStringLiteral("CIE-2023"), QDate(2023, 12, 31));
    // The closing entry is given its result, income and expense accounts, which the ordinary one
    // lacks.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET resultado = '3.1.01', ingresos = '4', egresos = '5' "
                                              "WHERE numero = 'CIE-2023'"))
                    .ok());
    // Widens the period back to the start of 2023; otherwise the closing's date, 2023-12-31, would
    // be refused for being outside it.
    b.e->g.c_periodo_inicio = QDate(2023, 1, 1);
    {
        ledger::contab_compro_modelo m(*b.e, false, ordinario);
        ASSERT_TRUE(m.abrir().ok());
        m.c.nombre = QStringLiteral("OTRO NOMBRE");
        auto r = m.grabar();
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().mensaje, QStringLiteral("Número reservado para el Asiento de Cierre, indique otro..."));
        // After a refusal the model also names the field that the window should focus.
        EXPECT_EQ(m.foco_rechazo(), QStringLiteral("numero"));
        m.c.numero = QStringLiteral("0000000001");
        // The same model can save after a refusal once the number is corrected; the changed name
        // is still in it, as the row checked at the end shows.
        ASSERT_TRUE(m.grabar().ok());
    }
    ledger::contab_compro_modelo m(*b.e, false, cierre);
    ASSERT_TRUE(m.abrir().ok());
    m.c.nombre = QStringLiteral("CIERRE 2023");
    ASSERT_TRUE(m.grabar().ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || '|' || nombre FROM libro ORDER BY recno")),
              (QStringList{QStringLiteral("0000000001|OTRO NOMBRE"), QStringLiteral("CIE-2023|CIERRE 2023")}));
}

// Opens the card and waits for it to be active before the test goes on, since moving the focus
// with Tab depends on that.
struct ficha_abierta {
    ficha_abierta(banco& b, const QString& argumento, std::int64_t registro) : v(b.ctx, argumento, registro) {
        prueba::muestra_activa(v);
    }
    void escribe(QLineEdit* caja, const QString& texto) { prueba::escribe(caja, texto); }
    // On the round mark: a radio button only takes clicks on its mark and text.
    void marca(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // Leaving the box is what sets off its check, so typing alone is not enough. The short wait
    // runs the event loop, letting anything queued by the move finish before the test looks at
    // texts and focus.
    void tab(QLineEdit* caja) {
        QTest::keyClick(caja, Qt::Key_Tab);
        QTest::qWait(5);
    }
    ledger::contab_compro v;
};

TEST(ficha_asiento, ventana_crea_un_asiento) {
    banco b;
    prepara(b);
    pon_asiento(b, QStringLiteral("0000000009"), QDate(2024, 6, 1));
    ficha_abierta f(b, QStringLiteral("NUEVO"), 0);
    EXPECT_EQ(f.v.barra()->objectName().isEmpty(), false);
    EXPECT_EQ(f.v.numero->text(), QStringLiteral("0000000001"));
    EXPECT_EQ(f.v.fecha->text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(f.v.actual->isChecked());
    EXPECT_TRUE(f.v.ninguna->isChecked());

    // This number is there to be lost: leaving the date box after June 1 is typed replaces 123
    // with 0000000010.
    f.escribe(f.v.numero, QStringLiteral("123"));
    f.escribe(f.v.fecha, QStringLiteral("01/06/2024"));
    f.tab(f.v.fecha);
    EXPECT_EQ(f.v.numero->text(), QStringLiteral("0000000010"));
    f.escribe(f.v.nombre, QStringLiteral("pago uno"));
    EXPECT_EQ(f.v.nombre->text(), QStringLiteral("PAGO UNO"));
    f.escribe(f.v.referencia, QStringLiteral("ref-1"));
    // Deferred and purchase, so the row ends with actual 0, compras 1 and ventas 0, read below as
    // 010.
    f.marca(f.v.diferido);
    f.marca(f.v.compra);
    QTest::mouseClick(f.v.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(f.v.isVisible());
    // The result tells the caller what happened: 1 after creating, 2 after editing or after
    // closing without saving.
    EXPECT_EQ(f.v.resultado(), 1);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || '|' || fecha || '|' || nombre || '|' || referencia || '|' || "
                                        "actual || compras || ventas FROM libro ORDER BY recno DESC LIMIT 1")),
              QStringList{QStringLiteral("0000000010|2024-06-01|PAGO UNO|REF-1|010")});
}

// A refused number stays as typed, while a refused date returns to today's; in both cases the
// focus goes back to the box, so that the user stays on the field to correct.
TEST(ficha_asiento, ventana_rechaza_y_no_pierde_nada) {
    banco b;
    prepara(b);
    pon_asiento(b, QStringLiteral("0000000001"), hoy);
    ficha_abierta f(b, QStringLiteral("NUEVO"), 0);
    f.escribe(f.v.numero, QStringLiteral("0000000001"));
    f.tab(f.v.numero);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Comprobante ya existe...")));
    EXPECT_EQ(f.v.numero->text(), QStringLiteral("0000000001"));
    EXPECT_TRUE(f.v.numero->hasFocus());

    f.escribe(f.v.fecha, QStringLiteral("01/01/2025"));
    f.tab(f.v.fecha);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Verifique el Periodo de Trabajo, la Fecha debe ser del periodo actual...")));
    EXPECT_EQ(f.v.fecha->text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(f.v.fecha->hasFocus());

    f.escribe(f.v.nombre, QStringLiteral("X"));
    // The number is still the duplicate 0000000001 and the date is back on March 5, so saving is
    // refused too. The card has to stay open with the name typed.
    QTest::mouseClick(f.v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(f.v.isVisible());
    EXPECT_EQ(f.v.nombre->text(), QStringLiteral("X"));
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 1);
    // Closed without saving, the card still asks the hub to reload.
    QTest::keyClick(&f.v, Qt::Key_Escape);
    EXPECT_FALSE(f.v.isVisible());
    EXPECT_EQ(f.v.resultado(), 2);
}

// The date here is March 5, so the number is reserved whatever the day, not just at the end of the
// year. It is refused on leaving the box and again on saving, with libro still empty.
TEST(ficha_asiento, ventana_rehusa_el_numero_del_cierre) {
    banco b;
    prepara(b);
    ficha_abierta f(b, QStringLiteral("NUEVO"), 0);
    f.escribe(f.v.numero, QStringLiteral("CIE-2024"));
    f.tab(f.v.numero);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Número reservado para el Asiento de Cierre, indique otro...")));
    EXPECT_EQ(f.v.numero->text(), QStringLiteral("CIE-2024"));
    EXPECT_TRUE(f.v.numero->hasFocus());
    QTest::mouseClick(f.v.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(f.v.isVisible());
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 0);
    QTest::keyClick(&f.v, Qt::Key_Escape);
}

// The lines carry their entry's number and date themselves, so saving a header with a new date has
// to rewrite them as well, or they would no longer belong to it.
TEST(ficha_asiento, ventana_edita_y_mueve_los_renglones) {
    banco b;
    prepara(b);
    const std::int64_t r = pon_asiento(b, QStringLiteral("0000000003"), hoy, true, true, false);
    // Both lines are written with the number and date of the header, the key by which the card
    // finds them.
    prueba::pon_linea(b, QStringLiteral("1.1.01"), hoy, 2500, true, QStringLiteral("0000000003"));
    prueba::pon_linea(b, QStringLiteral("1.1.02"), hoy, -2500, true, QStringLiteral("0000000003"));
    ficha_abierta f(b, QStringLiteral("EDITAR"), r);
    EXPECT_EQ(f.v.numero->text(), QStringLiteral("0000000003"));
    EXPECT_TRUE(f.v.compra->isChecked());
    f.escribe(f.v.fecha, QStringLiteral("10/03/2024"));
    f.tab(f.v.fecha);
    // An edited entry keeps its number when its date changes, unlike a new one.
    EXPECT_EQ(f.v.numero->text(), QStringLiteral("0000000003"));
    f.marca(f.v.diferido);
    QTest::mouseClick(f.v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(f.v.resultado(), 2);
    // The columns are joined without separators: 0000000003, 2024-03-10, actual 0 and compra 1.
    // Both lines must have taken the header's new date and its deferred state.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || fecha || actual || compra FROM libror ORDER BY recno")),
              (QStringList{QStringLiteral("00000000032024-03-1001"), QStringLiteral("00000000032024-03-1001")}));
    // The header reads the same way: 2024-03-10, then actual 0 and compras 1.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT fecha || actual || compras FROM libro")),
              QStringList{QStringLiteral("2024-03-1001")});
}

}  // namespace
