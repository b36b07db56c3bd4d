// The entry line card driven as a user drives it.
#include <gtest/gtest.h>

#include <QTest>

#include "ledger/contab_renglon.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;

const QDate dia(2024, 3, 5);

void sobre_asiento(banco& b, std::int64_t asiento) {
    ASSERT_TRUE(b.e->datos.duplica(QStringLiteral("libro"), QStringLiteral("t_lib"), 1));
    ASSERT_TRUE(b.e->datos.duplica(QStringLiteral("libror"), QStringLiteral("t_libr"), 1));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO t_lib (numero, fecha, compras, ventas, actual, registro) "
                                              "SELECT numero, fecha, compras, ventas, actual, recno FROM libro")).ok());
    ASSERT_TRUE(b.e->datos.f_reubica(QStringLiteral("t_lib"), asiento));
}

struct renglon_abierto {
    renglon_abierto(banco& b, const QString& argumento) : v(b.ctx, argumento) { prueba::muestra_activa(v); }
    // Types, then leaves the box by Tab.
    void escribe(QLineEdit* caja, const QString& texto) {
        prueba::escribe(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
        QTest::qWait(5);
    }
    ledger::contab_renglon v;
};

TEST(ventana_renglon, linea_de_factura_de_compra) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1."), QStringLiteral("ACTIVO"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_contador(b, QStringLiteral("0000000041"));
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false);
    sobre_asiento(b, a);
    renglon_abierto r(b, QStringLiteral("NUEVO,t_lib,t_libr,-150.00"));
    EXPECT_EQ(r.v.barra()->Label1->text(), QStringLiteral("Renglón de Asiento - (Compra)"));
    EXPECT_FALSE(r.v.graba->isVisible());
    EXPECT_EQ(r.v.nombre_cuenta->text(), QStringLiteral("Código de Cuenta No válido..."));
    EXPECT_TRUE(r.v.factura->isVisible());
    EXPECT_EQ(r.v.com_fis->text(), QStringLiteral("0000000042"));

    r.escribe(r.v.codigo, QStringLiteral("1."));
    EXPECT_FALSE(r.v.graba->isVisible());
    r.escribe(r.v.codigo, QStringLiteral(" 1.1.01"));
    EXPECT_TRUE(r.v.graba->isVisible());
    EXPECT_EQ(r.v.nombre_cuenta->text(), QStringLiteral("CAJA"));

    QTest::mouseClick(r.v.cuadra, Qt::LeftButton);
    EXPECT_EQ(r.v.monto->text(), QStringLiteral("150.00"));
    r.escribe(r.v.concepto, QStringLiteral("COMPRA"));
    r.escribe(r.v.com_fis, QStringLiteral("50"));
    QTest::mouseClick(r.v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(r.v.resultado(), 1);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo || '|' || printf('%.2f', monto) || '|' || tipo || '|' || com_fis "
                                        "|| '|' || compra || actual || '|' || iva_fis FROM libror"))
                  .join(QLatin1Char(';'))
                  .toStdString(),
              "1.1.01|150.00|1|0000000050|11|A");
    EXPECT_EQ(columna(b, QStringLiteral("SELECT com_ret FROM contador")), QStringList{QStringLiteral("0000000050")});
}

TEST(ventana_renglon, otro_tipo_esconde_la_factura) {
    banco b;
    prueba::pon_contador(b, QStringLiteral("0000000041"));
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false);
    sobre_asiento(b, a);
    renglon_abierto r(b, QStringLiteral("NUEVO,t_lib,t_libr"));
    r.v.com_fis->setText(QStringLiteral("0000000999"));
    r.v.tipo->setCurrentIndex(1);
    emit r.v.tipo->activated(1);
    EXPECT_FALSE(r.v.factura->isVisible());
    r.v.tipo->setCurrentIndex(0);
    emit r.v.tipo->activated(0);
    EXPECT_TRUE(r.v.factura->isVisible());
    EXPECT_EQ(r.v.com_fis->text(), QStringLiteral("0000000042"));
    QTest::mouseClick(r.v.cuadra, Qt::LeftButton);
    EXPECT_EQ(r.v.monto->text(), QStringLiteral("0.00"));
    QTest::keyClick(&r.v, Qt::Key_Escape);
    EXPECT_EQ(r.v.resultado(), 0);
}

}  // namespace
