#include "tests/ledger/diario/apoyo_diario.h"

#include <QTest>

#include "core/base/fecha.h"

namespace prueba {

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
    return b.db().ultimo_id();
}

void pon_contador(banco& b, const QString& com_ret) {
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("contador")));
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
    caja->selectAll();
    QTest::keyClicks(caja, texto);
}

}  // namespace prueba
