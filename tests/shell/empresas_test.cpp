// The company list and card, driven for real.
#include <gtest/gtest.h>

#include <QTest>

#include "shell/empresa_crear.h"
#include "shell/empresas.h"
#include "shell/negadas.h"
#include "tests/shell/apoyo_shell.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;

// Drives the company list and the company card through real clicks and keys, then checks both the
// widgets and the xcontrol table behind them. This subclass counts each run of the overridden
// reload before passing it on, and espera blocks until no reload is pending, so a test reads the
// count and the grid only once they have settled. The card is built directly in create or edit
// mode, and its effect is read back with SQL. Rows are counted with xcontrol opened just
// beforehand.
class lista_contada : public shell::empresas {
public:
    using shell::empresas::empresas;
    int recargas = 0;

protected:
    void recargar() override {
        ++recargas;
        shell::empresas::recargar();
    }
};

// A failed query gives -1, a count no table can have, so an error is never taken for an empty
// table.
int cuenta_empresas(banco& b) {
    auto r = b.db().escalar(QStringLiteral("SELECT count(*) FROM xcontrol"));
    return r ? static_cast<int>(r.valor().numero()) : -1;
}

void espera(shell::empresas& v) { QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 2000); }

// Five keys that each reloaded would bring the count from 1 to 6; the test wants 2, so the keys
// share one delayed reload.
TEST(empresas, cinco_teclas_una_recarga) {
    banco b;
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("xcontrol")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO xcontrol (nombre) VALUES ('COMERCIAL DEMO'), ('demo minusculas')")).ok());
    lista_contada v(b.ctx);
    v.show();
    espera(v);
    EXPECT_EQ(v.recargas, 1);
    EXPECT_EQ(v.rejilla->rowCount(), 3);
    EXPECT_EQ(v.rejilla->item(0, 0)->text(), QStringLiteral("EMP001"));
    // The blank at the end is typed on purpose: the box keeps it, yet "COMERCIAL DEMO", which has
    // nothing after DEMO, must still match.
    QTest::keyClicks(v.buscar, QStringLiteral("demo "));
    EXPECT_EQ(v.buscar->text(), QStringLiteral("DEMO "));
    espera(v);
    EXPECT_EQ(v.recargas, 2);
    ASSERT_EQ(v.rejilla->rowCount(), 2);  // the lower-case name is left out
    EXPECT_EQ(v.rejilla->item(1, 1)->text(), QStringLiteral("COMERCIAL DEMO"));
}

TEST(empresas, crear_negado_y_esc_conserva_la_empresa) {
    banco b;
    b.e->g.c_negadas = shell::pieza_negada(QStringLiteral("empresa_crear"));
    const int antes = [&] {
        (void)b.e->datos.abrir(QStringLiteral("xcontrol"));
        return cuenta_empresas(b);
    }();
    {
        lista_contada v(b.ctx);
        v.show();
        espera(v);
        QTest::mouseClick(v.boton_crear, Qt::LeftButton);
        espera(v);
        EXPECT_TRUE(b.srv.vio(QStringLiteral("No autorizado...")));
        EXPECT_EQ(v.recargas, 1);  // no reload after the message
        // A marker value: it can only disappear if leaving with Esc loads the company's data
        // again.
        b.e->g.mi_empresa = QStringLiteral("BORRADO");
        QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    }
    EXPECT_EQ(b.e->g.jnum_emp, 1);
    EXPECT_EQ(b.e->g.mi_empresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));  // loaded again
    (void)b.e->datos.abrir(QStringLiteral("xcontrol"));
    EXPECT_EQ(cuenta_empresas(b), antes);
    // Set before the window is built; on a station the create button must be both hidden and
    // disabled.
    b.e->g.c_estacion = true;
    shell::empresas en_estacion(b.ctx);
    en_estacion.show();
    EXPECT_FALSE(en_estacion.boton_crear->isVisible());
    EXPECT_FALSE(en_estacion.boton_crear->isEnabled());
}

TEST(empresa_crear, la_ficha_crea_edita_cancela_y_rechaza_la_1000) {
    banco b;
    {
        shell::empresa_crear f(b.ctx, QStringLiteral("CREAR"), 0);
        f.show();
        EXPECT_EQ(f.nombre->toPlainText(), QStringLiteral("EMPRESA PRUEBA"));
        EXPECT_TRUE(f.rif->text().startsWith(QStringLiteral("J-")));
        QTest::mouseClick(f.confirmar, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
    {
        // Record 2 is the company the first card has just stored from its prefilled fields. The
        // edit is cancelled, so the name read from the table below must still be the first one.
        shell::empresa_crear f(b.ctx, QStringLiteral("EDITAR"), 2);
        f.show();
        EXPECT_FALSE(f.contribuye->isChecked());
        f.contribuye->setChecked(true);
        f.nombre->setPlainText(QStringLiteral("OTRO NOMBRE"));
        QTest::mouseClick(f.cancelar, Qt::LeftButton);
    }
    (void)b.e->datos.abrir(QStringLiteral("xcontrol"));
    EXPECT_EQ(cuenta_empresas(b), 2);
    auto nombre2 = b.db().escalar(QStringLiteral("SELECT nombre FROM xcontrol WHERE recno = 2"));
    EXPECT_EQ(nombre2.valor().texto(), QStringLiteral("EMPRESA PRUEBA"));

    // Fills records 3 to 999, which is 997 rows; with the two already there the table holds
    // exactly 999, so the next create is the first one over the limit.
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                                            "INSERT INTO xcontrol (recno, nombre) SELECT i, 'E' || i FROM n"))
                    .ok());
    shell::empresa_crear f(b.ctx, QStringLiteral("CREAR"), 0);
    f.show();
    f.nombre->setPlainText(QStringLiteral("LA MIL"));
    QTest::mouseClick(f.confirmar, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No se pueden crear más de 999 empresas...")));
    EXPECT_TRUE(f.isVisible());  // nothing lost: the card stays filled
    EXPECT_EQ(f.nombre->toPlainText(), QStringLiteral("LA MIL"));
    (void)b.e->datos.abrir(QStringLiteral("xcontrol"));
    EXPECT_EQ(cuenta_empresas(b), 999);
}

}  // namespace
