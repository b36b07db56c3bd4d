/*
 * Writes rows straight into the company's tables and types into widgets with real key events, so
 * that diary tests start from a known entry. An entry goes in first and its row id is handed back,
 * ready to open a card on it or to place the work tables. Those tables copy what libro and libror
 * hold at that moment, so rows must be written before the copy.
 */
#include "tests/ledger/diario/apoyo_diario.h"

#include <QTest>

#include "core/base/fecha.h"

namespace prueba {

// Checks with EXPECT because it returns a value: gtest's ASSERT macros need a void function.
std::int64_t pon_asiento(banco& b, const QString& numero, QDate fecha, bool actual, bool compras, bool ventas) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("libro")));
    auto st = b.db().prepara(QStringLiteral(
        "INSERT INTO libro (numero, fecha, nombre, actual, compras, ventas) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    EXPECT_TRUE(st.ok());
    EXPECT_TRUE(st.valor()
                    .liga(1, numero)
                    .liga(2, core::fecha_iso(fecha))
                    .liga(3, QStringLiteral("ASIENTO ") + numero)
                    .liga(4, actual)
                    .liga(5, compras)
                    .liga(6, ventas)
                    .ejecuta()
                    .ok());
    // Read straight after the insert, before another one can change it.
    return b.db().ultimo_id();
}

void pon_contador(banco& b, const QString& com_ret) {
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("contador")));
    // Without a WHERE this sets whatever rows contador has; an empty table passes the checks with
    // nothing written.
    auto st = b.db().prepara(QStringLiteral("UPDATE contador SET com_ret = ?1"));
    ASSERT_TRUE(st.ok());
    ASSERT_TRUE(st.valor().liga(1, com_ret).ejecuta().ok());
}

void muestra_activa(QWidget& v) {
    v.show();
    v.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&v));
}

void escribe(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    // With the old text selected, the first key replaces it.
    caja->selectAll();
    QTest::keyClicks(caja, texto);
}

void sobre_asiento(banco& b, std::int64_t asiento, std::int64_t renglon) {
    ASSERT_TRUE(b.e->datos.duplica(QStringLiteral("libro"), QStringLiteral("t_lib"), 1));
    ASSERT_TRUE(b.e->datos.duplica(QStringLiteral("libror"), QStringLiteral("t_libr"), 1));
    // The hub fills its copies; here they hold what the card reads.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO t_lib (numero, fecha, compras, ventas, actual, registro) "
                                              "SELECT numero, fecha, compras, ventas, actual, recno FROM libro")).ok());
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO t_libr (numero, fecha, registro) "
                                              "SELECT numero, fecha, recno FROM libror")).ok());
    ASSERT_TRUE(b.e->datos.f_reubica(QStringLiteral("t_lib"), asiento));
    // Zero means no line: t_libr is filled but not positioned.
    if (renglon) {
        ASSERT_TRUE(b.e->datos.f_reubica(QStringLiteral("t_libr"), renglon));
    }
}

}  // namespace prueba
