// The posted entry editor's model, on a real installation.
#include <gtest/gtest.h>

#include "ledger/contab_asiento_modelo.h"
#include "tests/ledger/cierres/apoyo_cierres.h"

namespace {

using prueba::banco;
using prueba::filas;

const QDate dia(2024, 3, 5);
const QString num = QStringLiteral("0000000009");

// The list holds the posted lines of one key, sorted by account and not by order of entry. The
// difference is their signed sum: 100.00 - 100.00 - 150.00 = -150.00.
TEST(asiento, lineas_en_orden_de_codigo_diferencia_y_borrado) {
    banco b;
    prueba::pon_cuenta_cierre(b, QStringLiteral("2.1.01"));
    prueba::pon_cabecera(b, num, dia);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("5.1.01"), 10000);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("2.1.01"), -10000);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), -15000);
    // A deferred line of the same key stays out of the list.
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("0.0.01"), 777);
    // The helper writes every line as posted, so this one is turned into a deferred line
    // afterwards.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET actual = 0 WHERE codigo = '0.0.01'")).ok());

    ledger::contab_asiento_modelo m(*b.e, dia, num);
    ASSERT_TRUE(m.abrir().ok());
    ASSERT_TRUE(m.asentado());
    EXPECT_EQ(m.cabeza().numero, num);
    EXPECT_FALSE(m.revisa_nuevo().has_value());
    QStringList codigos;
    for (const auto& l : m.lineas()) codigos << l.codigo;
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("1.1.01"), QStringLiteral("2.1.01"), QStringLiteral("5.1.01")}));
    EXPECT_EQ(m.diferencia(), QStringLiteral("-150.00"));
    // The difference travels as the last part of the argument, so it must be the current one.
    EXPECT_EQ(m.argumento(QStringLiteral("NUEVO")), QStringLiteral("NUEVO,t_liba,t_asi,-150.00"));
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("2.1.01")), QStringLiteral("CUENTA 2.1.01"));
    // This account was never added to the plan, so its name comes back empty and no error is
    // raised.
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("5.1.01")), QString());
    EXPECT_EQ(filas(b, QStringLiteral("SELECT numero, fecha FROM main.t_liba")), QStringList{QStringLiteral("0000000009|2024-03-05")});

    // Removes the first in order, 1.1.01 with -150.00. The list is read again before it is
    // checked; the two lines left cancel out.
    ASSERT_TRUE(m.borra(m.lineas().front().registro).ok());
    ASSERT_TRUE(m.recargar().ok());
    EXPECT_EQ(m.lineas().size(), 2u);
    EXPECT_EQ(m.diferencia(), QStringLiteral("0.00"));
    // The header's totals over every line still there, the deferred one included.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT printf('%.2f', debitos), printf('%.2f', creditos) FROM libro")),
              QStringList{QStringLiteral("-100.00|107.77")});
}

// With header and lines both deferred the model still opens, but it shows no lines, gives a reason
// for refusing new ones and leaves no key in t_liba.
TEST(asiento, no_actualizado_no_admite_renglones_sin_clave) {
    banco b;
    prueba::pon_cabecera(b, num, dia);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), 100);
    // The helpers write rows as posted, so both tables are switched to deferred here.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET actual = 0")).ok());
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET actual = 0")).ok());
    ledger::contab_asiento_modelo m(*b.e, dia, num);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_FALSE(m.asentado());
    EXPECT_TRUE(m.lineas().empty());
    ASSERT_TRUE(m.revisa_nuevo().has_value());
    EXPECT_EQ(*m.revisa_nuevo(), QStringLiteral("El asiento no está actualizado: no se pueden agregar renglones..."));
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM main.t_liba")), 0);
}

}  // namespace
