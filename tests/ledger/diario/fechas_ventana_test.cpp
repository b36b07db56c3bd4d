// Dates typed into the journal's real cards: bare digits fill the box's
// mask and are saved as typed; a date that does not exist is refused by the
// box, with its text and the focus kept, and nothing reaches the table.
#include <gtest/gtest.h>

#include <QTest>

#include "ledger/diario/contab_compro.h"
#include "ledger/cierres/contab_duplicar.h"
#include "ledger/diario/contab_renglon.h"
#include "ledger/cuentas/contab_cuentas_detalle.h"
#include "ledger/periodos/contab_periodo.h"
#include "ledger/diario/contabilidad.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;
using prueba::cuenta_filas;

// Fixes the open period and today's date before a card is built, so the results do not hang on the
// day the tests run. The last day of the period is 31/12 while today is 29/12, so the two cannot
// be mistaken for each other.
void periodo_2026(banco& b) {
    b.e->g.c_periodo_inicio = QDate(2026, 1, 1);
    b.e->g.c_periodo_final = QDate(2026, 12, 31);
    b.e->g.c_periodo_cerrado = false;
    b.e->hoy_fijo = QDate(2026, 12, 29);
}

struct ficha_nueva {
    // The card is built on b.ctx, so the banco has to outlive it: declare the banco first, and it
    // is destroyed last.
    explicit ficha_nueva(banco& b) : v(b.ctx, QStringLiteral("NUEVO"), 0) { prueba::muestra_activa(v); }
    void tab(QWidget* caja) {
        QTest::keyClick(caja, Qt::Key_Tab);
        // A short turn of the event loop lets work queued by the change of focus run before the
        // test reads the card.
        QTest::qWait(5);
    }
    void guarda() {
        QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
        QTest::qWait(5);
    }
    ledger::contab_compro v;
};

TEST(fecha_tecleada, digitos_solos_se_guardan_como_se_escribieron) {
    banco b;
    periodo_2026(b);
    ficha_nueva f(b);
    // Eight digits and no slashes. With 20 in front, the order of day and month is settled: 20
    // cannot be a month.
    prueba::escribe(f.v.fecha, QStringLiteral("20012026"));
    EXPECT_EQ(f.v.fecha->text(), QStringLiteral("20/01/2026"));
    f.tab(f.v.fecha);
    EXPECT_FALSE(b.srv.vio(QStringLiteral("La Fecha no puede estar vacia")));
    prueba::escribe(f.v.nombre, QStringLiteral("pago enero"));
    f.v.grab().save(QStringLiteral("/tmp/h17b/contab_compro_fecha.png"));
    f.guarda();
    EXPECT_FALSE(f.v.isVisible());
    // The row shows two conversions: the box's 20/01/2026 is stored as 2026-01-20, and the name
    // typed in small letters is stored in capitals.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT fecha || '|' || nombre FROM libro")),
              QStringList{QStringLiteral("2026-01-20|PAGO ENERO")});
}

// Left by Tab or straight to Save with the mouse: the same refusal.
TEST(fecha_tecleada, imposible_se_rechaza_y_no_se_guarda_nada) {
    // Each pass has its own banco, so messages and rows of the first cannot satisfy the second.
    // Without the Tab, the click on Save alone has to bring out the refusal.
    for (const bool con_tab : {true, false}) {
        SCOPED_TRACE(con_tab ? "tab" : "guardar");
        banco b;
        periodo_2026(b);
        ficha_nueva f(b);
        prueba::escribe(f.v.nombre, QStringLiteral("pago"));
        prueba::escribe(f.v.fecha, QStringLiteral("31/02/2026"));
        if (con_tab) f.tab(f.v.fecha);
        f.guarda();
        EXPECT_TRUE(b.srv.vio(QStringLiteral("La fecha 31/02/2026 no es válida")));
        // The refusal has to be the box's own. The card's messages for an empty date and for one
        // outside the period must stay unsaid, so 31/02/2026 may not reach those rules as a blank
        // or as some other day.
        EXPECT_FALSE(b.srv.vio(QStringLiteral("La Fecha no puede estar vacia")));
        EXPECT_FALSE(b.srv.vio(QStringLiteral("periodo actual")));
        EXPECT_EQ(f.v.fecha->text(), QStringLiteral("31/02/2026"));
        EXPECT_TRUE(f.v.fecha->hasFocus());
        EXPECT_TRUE(f.v.isVisible());
        EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 0);
        if (con_tab) f.v.grab().save(QStringLiteral("/tmp/h17b/contab_compro_imposible.png"));
    }
}

// The card's own rules stay: an empty date is said and replaced by today.
TEST(fecha_tecleada, vacia_sigue_la_regla_de_la_ficha) {
    banco b;
    periodo_2026(b);
    ficha_nueva f(b);
    prueba::escribe(f.v.fecha, QString());
    QTest::keyClick(f.v.fecha, Qt::Key_Backspace);
    f.tab(f.v.fecha);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("La Fecha no puede estar vacia")));
    // The replacement is hoy_fijo from periodo_2026, not the machine's date.
    EXPECT_EQ(f.v.fecha->fecha(), QDate(2026, 12, 29));
}

// Every box of the ledger's cards that holds a date is the kit's date box.
TEST(fecha_tecleada, las_fichas_usan_la_caja_de_fecha_del_kit) {
    banco b;
    periodo_2026(b);
    prueba::pon_asiento(b, QStringLiteral("0000000001"), QDate(2026, 3, 1));
    ledger::contab_compro compro(b.ctx, QStringLiteral("NUEVO"), 0);
    ledger::contab_renglon renglon(b.ctx, QStringLiteral("NUEVO"));
    ledger::contab_duplicar duplicar(b.ctx, 1, {});
    ledger::contab_cuentas_detalle detalle(b.ctx, QString(), QString(), {});
    ledger::contab_periodo periodo(b.ctx);
    ledger::contabilidad hub(b.ctx);
    // Pairs each window with the object names of its date boxes. A box added to a card is checked
    // here once its name joins the row.
    const struct {
        QWidget* ventana;
        QStringList cajas;
    } casos[] = {
        {&compro, {QStringLiteral("fecha")}},
        {&renglon, {QStringLiteral("fec_fis"), QStringLiteral("fec_ret")}},
        {&duplicar, {QStringLiteral("fecha")}},
        {&detalle, {QStringLiteral("desde"), QStringLiteral("hasta")}},
        {&periodo, {QStringLiteral("inicio")}},
        {&hub, {QStringLiteral("df"), QStringLiteral("hf"), QStringLiteral("ir_fecha")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana->objectName().toStdString());
        // findChild matches type and name together, so a plain line edit called "fecha" gives
        // nullptr just as a renamed box does.
        for (const QString& n : c.cajas) EXPECT_NE(c.ventana->findChild<formkit::caja_fecha*>(n), nullptr) << n.toStdString();
        c.ventana->show();
        QTest::qWait(20);
        // The object name is the file name, so windows need different names to keep their pictures
        // apart.
        c.ventana->grab().save(QStringLiteral("/tmp/h17b/") + c.ventana->objectName() + QStringLiteral(".png"));
        c.ventana->hide();
    }
}

}  // namespace
