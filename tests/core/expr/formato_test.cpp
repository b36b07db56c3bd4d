// Pictures: one routine for the screen and for printed reports.
#include <gtest/gtest.h>

#include "core/expr/formato.h"

namespace {

using core::valor;
using core::expr::separadores_impresos;
using core::expr::transformar;

TEST(formato, mascaras_de_numeros_y_textos) {
    struct caso {
        valor v;
        const char* mascara;
        bool impreso;
        const char* esperado;
    };
    // A picture fixes the width of the result. A number that does not fit gives asterisks across
    // that width, and the minus sign needs a place too: -5 fits 999.99, but -123 does not fit 999.
    // Rounding comes before the fit is judged: 999999.999 becomes 1000000.00, too wide for
    // 999,999.99.
    const caso casos[] = {
        {1234567.891, "999,999,999,999.99", false, "      1,234,567.89"},
        {1234567.891, "999,999,999,999.99", true, "      1.234.567,89"},
        {0.5, "999.99", false, "  0.50"},
        {0.5, ".99", false, ".50"},
        {-1234.5, "999,999.99", false, " -1,234.50"},
        {-5.0, "999.99", false, " -5.00"},
        {-123.0, "999", false, "***"},
        {1234.5, "99.99", false, "*****"},
        {999999.999, "999,999.99", false, "**********"},
        {0.0, "@Z 999.99", false, "      "},
        {12.0, "@Z 999.99", false, " 12.00"},
        {1234.5, "", false, "1234.5"},
        {-0.0, "", false, "0"},
        {7.0, "$999", false, "$  7"},
        {valor("abc"), "@!", false, "ABC"},
        {valor("abcd"), "!X-X", false, "Ab-c"},
        {valor(QDate(2023, 3, 5)), "", false, "05/03/2023"},
        {valor(true), "", false, ".T."},
        {valor(), "999", false, ""},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.v.mostrar().toStdString());
        // Printed cases swap the point and the comma; screen cases rely on the default separators.
        const QString r = c.impreso ? transformar(c.v, QString::fromUtf8(c.mascara), separadores_impresos)
                                    : transformar(c.v, QString::fromUtf8(c.mascara));
        EXPECT_EQ(r.toStdString(), c.esperado);
    }
}

TEST(formato, str_y_redondeo) {
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(core::expr::str_numero(-0.001, 6, 2), QStringLiteral("  0.00"));
    EXPECT_EQ(core::expr::str_numero(-12.345, 7, 2), QStringLiteral(" -12.35"));
    EXPECT_EQ(core::expr::str_numero(1.0, 0, 0), QString());
    // The double nearest 1.005 lies slightly below it, so rounding the binary value exactly would
    // give 1.00. The expected result follows the decimal digits, with halves going away from zero
    // on both sides.
    EXPECT_DOUBLE_EQ(core::expr::redondear(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(core::expr::redondear(-1.005, 2), -1.01);
}

}  // namespace
