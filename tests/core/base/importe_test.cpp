// Amounts through their read and write path: every cent within the limit
// comes back from a double and from the store; past it, nothing is taken.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "core/base/importe.h"
#include "core/datos/sqlite.h"

namespace {

using core::centimos_maximos;

// Cents on both sides of 2^45 and 2^46 units, where a plain product by 100
// already rounds to the wrong cent, and a sweep below the limit.
std::vector<std::int64_t> casos_limite() {
    std::vector<std::int64_t> c = {0, 1, -1, 99, 123456789, centimos_maximos, -centimos_maximos};
    for (const std::int64_t base : {(std::int64_t{1} << 45) * 100, centimos_maximos})
        for (std::int64_t d = -2000; d <= 0; ++d) {
            c.push_back(base + d);
            c.push_back(-(base + d));
        }
    for (std::int64_t k = 1; k <= 20000; ++k) c.push_back(centimos_maximos / 20000 * k - k % 100);
    return c;
}

TEST(importe, cada_centimo_vuelve_del_doble_y_del_almacen) {
    QTemporaryDir dir;
    core::conexion db;
    ASSERT_TRUE(db.abre(dir.filePath(QStringLiteral("montos.db"))).ok());
    ASSERT_TRUE(db.ejecuta(QStringLiteral("CREATE TABLE m (recno INTEGER PRIMARY KEY, c INTEGER, monto NUMERIC(17,2))")).ok());
    const std::vector<std::int64_t> casos = casos_limite();
    {
        core::transaccion tr(db);
        auto st = db.prepara(QStringLiteral("INSERT INTO m (c, monto) VALUES (?1, ?2)"));
        ASSERT_TRUE(st.ok());
        for (const std::int64_t c : casos) {
            ASSERT_TRUE(core::importe_cabe(c));
            ASSERT_EQ(core::a_centimos(core::a_monto(c)), c);
            st.valor().reinicia();
            st.valor().liga(1, c).liga(2, core::a_monto(c));
            ASSERT_TRUE(st.valor().ejecuta().ok());
        }
        ASSERT_TRUE(tr.confirma().ok());
    }
    auto st = db.prepara(QStringLiteral("SELECT c, monto FROM m ORDER BY recno"));
    ASSERT_TRUE(st.ok());
    size_t n = 0, distintos = 0;
    while (st.valor().paso()) {
        const std::int64_t c = st.valor().entero(0);
        EXPECT_EQ(core::a_centimos(st.valor().numero(1)), c);
        // The plain product misses some of them: the path above is what keeps them.
        distintos += std::llround(st.valor().numero(1) * 100.0) != c;
        ++n;
    }
    EXPECT_EQ(n, casos.size());
    EXPECT_GT(distintos, 0u);
}

TEST(importe, el_limite_y_su_mensaje) {
    EXPECT_EQ(centimos_maximos, 7036874417766400);
    EXPECT_TRUE(core::importe_cabe(centimos_maximos));
    EXPECT_TRUE(core::importe_cabe(-centimos_maximos));
    EXPECT_FALSE(core::importe_cabe(centimos_maximos + 1));
    EXPECT_FALSE(core::importe_cabe(-centimos_maximos - 1));
    const double tope = 70368744177664.0;
    EXPECT_TRUE(core::importe_cabe(tope));
    EXPECT_TRUE(core::importe_cabe(std::nextafter(tope, 0.0)));
    EXPECT_FALSE(core::importe_cabe(std::nextafter(tope, 1e20)));
    EXPECT_FALSE(core::importe_cabe(-std::nextafter(tope, 1e20)));
    EXPECT_FALSE(core::importe_cabe(std::nan("")));
    EXPECT_FALSE(core::importe_cabe(HUGE_VAL));
    EXPECT_TRUE(core::verifica_importe(tope, QStringLiteral("el campo MONTO")).ok());
    auto h = core::verifica_importe(1e14, QStringLiteral("el campo MONTO"));
    ASSERT_FALSE(h.ok());
    EXPECT_EQ(h.error().mensaje.toStdString(),
              "El monto excede el máximo que el sistema guarda con exactitud (70,368,744,177,664.00) en el campo MONTO; "
              "no se grabó nada");
    // Other scales round the exact product too.
    EXPECT_EQ(core::a_unidades(12345.6789, 4), 123456789);
    for (const auto& [monto, n] : {std::pair{0.5, 1}, {-0.5, -1}, {2.5, 3}, {-2.5, -3}, {1e-300, 0}, {0.49999999999999994, 0}})
        EXPECT_EQ(core::a_unidades(monto, 0), n) << monto;
    EXPECT_EQ(core::a_unidades(2.675, 2), 267);  // the double lies just below 2.675
}

}  // namespace
