// The frame's quick ranges and the account-range condition as a query runs it.
#include <gtest/gtest.h>

#include "ledger/sentencias.h"
#include "reports/rangos.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Runs two tables of cases against the report ranges. The quick ranges are checked with a fixed
// "today", so month ends and the leap year 2028 give the same answer on any run date. The account
// ranges are checked twice over the same six codes, once as an SQL condition and once in C++
// through en_rango, and both must keep the same list, so a change to one side has to be made to
// the other.
struct caso_rango {
    const char* nombre;
    int entrada;
    QDate hoy, desde, hasta;
};

TEST(rangos, rapidos_como_el_dia_los_da) {
    // Both ends count: entry 2 goes from 10 March back seven days to 3 March, which spans eight
    // days. Entry 6 expects two null dates, meaning no limit.
    const caso_rango casos[] = {
        {"hoy", 0, QDate(2028, 3, 10), QDate(2028, 3, 10), QDate(2028, 3, 10)},
        {"ayer al empezar el mes", 1, QDate(2028, 3, 1), QDate(2028, 2, 29), QDate(2028, 2, 29)},
        {"ultimos 7 dias: ocho dias", 2, QDate(2028, 3, 10), QDate(2028, 3, 3), QDate(2028, 3, 10)},
        {"ultimos 15 dias", 3, QDate(2028, 3, 10), QDate(2028, 2, 24), QDate(2028, 3, 10)},
        {"mes actual", 4, QDate(2028, 3, 15), QDate(2028, 3, 1), QDate(2028, 3, 15)},
        {"mes actual el dia 1: un dia", 4, QDate(2028, 3, 1), QDate(2028, 3, 1), QDate(2028, 3, 1)},
        {"mes anterior bisiesto", 5, QDate(2028, 3, 15), QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {"mes anterior en enero", 5, QDate(2028, 1, 1), QDate(2027, 12, 1), QDate(2027, 12, 31)},
        {"todo", 6, QDate(2028, 3, 15), QDate(), QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const reports::par_fechas r = reports::rango_rapido(c.entrada, c.hoy);
        EXPECT_EQ(r.desde, c.desde);
        EXPECT_EQ(r.hasta, c.hasta);
    }
    EXPECT_EQ(reports::textos_rangos(false).size(), 6);
    EXPECT_EQ(reports::textos_rangos(true).last(), QStringLiteral("Todo"));
}

struct caso_cotas {
    const char* nombre;
    // A default-built bound leaves that side open.
    QString desde, hasta;
    QStringList quedan;
};

TEST(rangos, cuentas_se_comparan_sobre_el_mas_corto) {
    banco b;
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TABLE main.cods (codigo CHAR(20))")).ok());
    for (const char* c : {"1.1.", "1.1.01.001", "1.2.01.001", "10.1.01", "2.1.01.001", "3"}) {
        auto s = b.db().prepara(QStringLiteral("INSERT INTO main.cods VALUES (?1)"));
        ASSERT_TRUE(s.ok());
        s.valor().liga(1, c);
        ASSERT_TRUE(s.valor().ejecuta().ok());
    }
    // Code and bound are compared over the shorter length: against "2", 10.1.01 counts as "1" and
    // falls out. The quote sorts before the digits, so as a lower bound it keeps all six. With
    // "1%" on both sides, "1." already lies above the top, so nothing stays.
    const caso_cotas casos[] = {
        {"sin cotas", {}, {}, {"1.1.", "1.1.01.001", "1.2.01.001", "10.1.01", "2.1.01.001", "3"}},
        {"escrito 1.1. toma sus hijas", QStringLiteral("1.1."), QStringLiteral("1.1."), {"1.1.", "1.1.01.001"}},
        {"elegido 1.1. como tope se detiene antes", {}, reports::codigo_pleno(QStringLiteral("1.1.")), {"1.1."}},
        {"desde 2 deja fuera 10.1.01", QStringLiteral("2"), {}, {"2.1.01.001", "3"}},
        {"un texto que intenta SQL es solo un valor", QStringLiteral("' OR 1=1 --"), {}, {"1.1.", "1.1.01.001", "1.2.01.001", "10.1.01", "2.1.01.001", "3"}},
        {"comodines de LIKE no valen", QStringLiteral("1%"), QStringLiteral("1%"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = reports::rango_cuentas(QStringLiteral("codigo"), c.desde, c.hasta, 1);
        // The bounds travel in r.valores, apart from the statement text. An empty condition must
        // drop the WHERE too, or the SQL would not parse.
        auto st = ledger::consulta(*b.e,
                                   QStringLiteral("SELECT codigo FROM main.cods%1 ORDER BY codigo")
                                       .arg(r.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + r.sql),
                                   r.valores);
        ASSERT_TRUE(st.ok());
        QStringList vistos;
        while (st.valor().paso()) vistos << st.valor().texto(0);
        EXPECT_EQ(vistos, c.quedan);
        // Walks the codes in the query's sorted order, so the lists compare directly.
        QStringList en_cpp;
        for (const char* x : {"1.1.", "1.1.01.001", "1.2.01.001", "10.1.01", "2.1.01.001", "3"})
            if (reports::en_rango(QString::fromLatin1(x), c.desde, c.hasta)) en_cpp << QString::fromLatin1(x);
        EXPECT_EQ(en_cpp, c.quedan);
    }
}

}  // namespace
}  // namespace prueba
