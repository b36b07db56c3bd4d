// The renumbering of the last closed year, on a real installation.
#include <gtest/gtest.h>

#include "ledger/cierres/contab_cierre_anula.h"
#include "ledger/cierres/contab_renumera_modelo.h"
#include "tests/ledger/cierres/apoyo_cierres.h"

namespace {

using prueba::banco;
using prueba::filas;

// Checks that renumbering gives the entries of the last closed year consecutive numbers by date
// and then by old number, without touching the years around it. The model is opened first: abrir
// returns an empty text when the periods allow the work and the reason when they don't. After
// that, propuesta offers a first number and renumerar applies one. Headers and lines share number
// and date as their only link, so the cases verify that each entry keeps its own lines.
const QDate ini(2023, 1, 1);
const QDate fin(2023, 12, 31);

void periodos_2023_2024(banco& b) {
    // The selected year is the open 2024, yet the model must work on 2023: it finds the closed
    // year from the stored periods.
    prueba::pon_periodos(b, {{ini, fin, true}, {QDate(2024, 1, 1), QDate(2024, 12, 31), false}});
    prueba::selecciona(b, QDate(2024, 1, 1), QDate(2024, 12, 31), false);
}

// An entry and one line of amount centimos on account codigo.
void asiento(banco& b, const QString& numero, QDate fecha, std::int64_t centimos, bool cierre = false) {
    // Two lines of opposite sign keep the entry balanced, and the positive one can serve as its
    // fingerprint.
    prueba::pon_cabecera(b, numero, fecha, cierre);
    prueba::pon_renglon_cierre(b, numero, fecha, QStringLiteral("1.1.01"), centimos, cierre);
    prueba::pon_renglon_cierre(b, numero, fecha, QStringLiteral("2.1.01"), -centimos, cierre);
}

TEST(renumera, misma_fecha_y_asiento_de_cierre) {
    banco b;
    periodos_2023_2024(b);
    asiento(b, QStringLiteral("0000000157"), QDate(2022, 5, 1), 1);
    asiento(b, QStringLiteral("CIE-2022"), QDate(2022, 12, 31), 2, true);
    asiento(b, QStringLiteral("0000000001"), QDate(2023, 1, 1), 100);
    // Three entries on one day, stored as 3, 1, 2, with amounts that repeat the old number: 2.03,
    // 2.01, 2.02. Starting from 1, the day's entries become 4, 2 and 3, so a new number may equal
    // one still held by a neighbour, and their lines must not mix on the way.
    asiento(b, QStringLiteral("0000000003"), QDate(2023, 1, 2), 203);
    asiento(b, QStringLiteral("0000000001"), QDate(2023, 1, 2), 201);
    asiento(b, QStringLiteral("0000000002"), QDate(2023, 1, 2), 202);
    asiento(b, QStringLiteral("CIE-2023"), fin, 999, true);
    asiento(b, QStringLiteral("0000000001"), QDate(2024, 1, 1), 300);

    ledger::contab_renumera_modelo m(*b.e);
    auto r = m.abrir();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor(), QString());
    EXPECT_EQ(m.texto_periodo(), QStringLiteral("01/01/2023 - 31/12/2023"));
    // The earlier closing number is passed over.
    auto p = m.propuesta();
    ASSERT_TRUE(p.ok());
    // The highest ordinary number before the year is 157, so the offer is 158.
    EXPECT_EQ(p.valor(), QStringLiteral("0000000158"));

    auto n = m.renumerar(QStringLiteral("1"));
    ASSERT_TRUE(n.ok()) << n.error().mensaje.toStdString();
    // One entry on 1 January, three on the 2nd and the closing: 1 + 3 + 1 = 5.
    EXPECT_EQ(n.valor(), 5);
    // Every header with its own lines: the amount tells the entry.
    const QString sql = QStringLiteral(
        "SELECT l.fecha, l.numero, l.cierre, (SELECT printf('%.2f', r.monto) FROM libror r WHERE r.numero = l.numero "
        "AND r.fecha = l.fecha AND r.monto > 0), (SELECT COUNT(*) FROM libror r WHERE r.numero = l.numero AND r.fecha = l.fecha) "
        "FROM libro l ORDER BY l.fecha, l.numero");
    // The closing becomes 0000000005 but keeps its flag, and the entries of 2022 and 2024 keep
    // their numbers. The last column would differ from 2 if lines were lost or joined to another
    // entry.
    EXPECT_EQ(filas(b, sql), (QStringList{
                                 QStringLiteral("2022-05-01|0000000157|0|0.01|2"),
                                 QStringLiteral("2022-12-31|CIE-2022|1|0.02|2"),
                                 QStringLiteral("2023-01-01|0000000001|0|1.00|2"),
                                 QStringLiteral("2023-01-02|0000000002|0|2.01|2"),
                                 QStringLiteral("2023-01-02|0000000003|0|2.02|2"),
                                 QStringLiteral("2023-01-02|0000000004|0|2.03|2"),
                                 QStringLiteral("2023-12-31|0000000005|1|9.99|2"),
                                 QStringLiteral("2024-01-01|0000000001|0|3.00|2"),
                             }));
    // Eight entries with two lines each.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libror")), 16);

    // The annulment still finds the closing by date and flag.
    prueba::selecciona(b, ini, fin, true);
    auto a = ledger::busca_anulacion(*b.e);
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.valor().numero, QStringLiteral("0000000005"));
}

TEST(renumera, propuestas_y_rehusos) {
    struct caso {
        const char* nombre;
        std::vector<prueba::fila_periodo> periodos;
        const char* error;
    };
    const QDate i24(2024, 1, 1), f24(2024, 12, 31);
    const caso casos[] = {
        {"sin cerrado", {{ini, fin, false}}, "Debe cerrar el Ejercicio Actual..."},
        {"dos abiertos", {{QDate(2022, 1, 1), QDate(2022, 12, 31), true}, {ini, fin, false}, {i24, f24, false}},
         "Debe cerrar el Ejercicio Anterior..."},
        {"uno cerrado", {{ini, fin, true}, {i24, f24, false}}, ""},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        prueba::pon_periodos(b, c.periodos);
        ledger::contab_renumera_modelo m(*b.e);
        auto r = m.abrir();
        // A refusal by period is a successful result carrying a text, not an error, so both parts
        // are checked.
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor(), QString::fromUtf8(c.error));
    }
    banco b;
    periodos_2023_2024(b);
    ledger::contab_renumera_modelo m(*b.e);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_EQ(m.propuesta().valor_o({}), QStringLiteral("0000000001"));
    auto n = m.renumerar(QStringLiteral("0000000001"));
    ASSERT_FALSE(n.ok());
    EXPECT_EQ(n.error().mensaje, QStringLiteral("Sin información para renumerar..."));
    // There is still nothing to renumber, yet the blank number is the one reported: it is checked
    // first.
    n = m.renumerar(QStringLiteral("   "));
    ASSERT_FALSE(n.ok());
    EXPECT_EQ(n.error().mensaje, QStringLiteral("el número del Asiento no puede estar en blanco..."));
}

TEST(renumera, numero_completado_con_ceros) {
    struct caso {
        const char* tecleado;
        const char* queda;
    };
    // Blanks are trimmed before filling to ten digits, so " 7 " gets nine zeros. Empty stays empty
    // instead of becoming ten zeros, which leaves a blank number recognisable as such.
    const caso casos[] = {{"158", "0000000158"}, {" 7 ", "0000000007"}, {"0000000001", "0000000001"}, {"", ""}};
    for (const caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_EQ(ledger::contab_renumera_modelo::completa_numero(QString::fromLatin1(c.tecleado)), QString::fromLatin1(c.queda));
    }
}

}  // namespace
