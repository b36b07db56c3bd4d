// The movements of an account or a range of accounts: posted lines only,
// by the code rule, between two dates, matched against a sum made here.
#include <gtest/gtest.h>

#include <random>

#include "core/base/texto.h"
#include "ledger/cuentas/contab_cuentas_detalle_modelo.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"

namespace {

using prueba::banco;

struct linea {
    QString codigo;
    QDate fecha;
    std::int64_t centimos;
    bool actual;
};

// The rule said plainly: at or above the lower code, and up to the upper
// account's own lines (a group's lines begin with it, a detail's equal it).
bool en_rango(const QString& c, const QString& d, const QString& h) {
    // The caller fills an empty bound from the other one, so an empty lower code means that both
    // were empty and the whole ledger is wanted.
    if (d.isEmpty()) return true;
    const bool grupo = h.endsWith(QLatin1Char('.'));
    // Codes compare as text. With h = "1.2." the line "1.2.01" sorts after h, so only startsWith
    // brings it in; with the detail h = "1.1.05" the longer "1.1.051" sorts after it and stays
    // out.
    return c >= d && (grupo ? (c <= h || c.startsWith(h)) : c <= h);
}

TEST(movimientos, suma_de_un_rango_igual_a_la_calculada_aparte) {
    banco b;
    prueba::periodo_2024(b);
    const QStringList codigos = {QStringLiteral("1.1.01"),  QStringLiteral("1.1.010"), QStringLiteral("1.1.02"),
                                 QStringLiteral("1.1.05"),  QStringLiteral("1.1.051"), QStringLiteral("1.2.01"),
                                 QStringLiteral("2.1.01"),  QStringLiteral("7")};
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 azar(11);
    std::vector<linea> lineas;
    for (int i = 0; i < 400; ++i) {
        // Dates run from 2023-01-01 to 2024-11-30 (699 days later), amounts from -1000000 to
        // 1000000 centimos, and about one line in five is not posted. Braces evaluate their values
        // left to right, which keeps the order of the random draws fixed.
        linea l{codigos[static_cast<int>(azar() % codigos.size())], QDate(2023, 1, 1).addDays(static_cast<int>(azar() % 700)),
                static_cast<std::int64_t>(azar() % 2000001) - 1000000, azar() % 5 != 0};
        lineas.push_back(l);
        // Numbers repeat from 0000000001 to 0000000037. The zeros on the left make text order
        // agree with numeric order, which the order check at the end relies on.
        prueba::pon_linea(b, l.codigo, l.fecha, l.centimos, l.actual, QStringLiteral("%1").arg(i % 37 + 1, 10, 10, QLatin1Char('0')));
    }
    struct caso {
        const char* nombre;
        const char* c1;
        const char* c2;
        QDate desde, hasta;
    };
    const caso casos[] = {
        {"todo el libro", "", "", {}, {}},
        {"un grupo", "1.1.", "", {}, {}},
        {"una cuenta de detalle", "1.1.01", "", {}, {}},
        {"solo el ultimo codigo", "", "1.1.05", {}, {}},
        {"rango de detalle", "1.1.01", "1.1.05", {}, {}},
        {"rango hasta un grupo", "1.1.02", "1.2.", {}, {}},
        {"con fechas", "1.", "2.", QDate(2023, 6, 1), QDate(2024, 3, 31)},
        {"solo desde", "", "", QDate(2024, 7, 1), {}},
        {"desde tras hasta", "", "", QDate(2024, 7, 1), QDate(2024, 6, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString c1 = QString::fromUtf8(c.c1), c2 = QString::fromUtf8(c.c2);
        // One code alone serves as both bounds: "1.1." gives d = h = "1.1.", the whole group,
        // while "1.1.05" as the second code gives just that account.
        const QString d = c1.isEmpty() ? c2 : c1, h = c2.isEmpty() ? c1 : c2;
        std::int64_t suma = 0;
        int cuantas = 0;
        for (const linea& l : lineas) {
            if (!l.actual || !en_rango(l.codigo, d, h)) continue;
            // A null QDate is not valid and leaves its side open; a valid date is itself part of
            // the range.
            if (c.desde.isValid() && l.fecha < c.desde) continue;
            if (c.hasta.isValid() && l.fecha > c.hasta) continue;
            suma += l.centimos;
            ++cuantas;
        }
        ledger::contab_cuentas_detalle_modelo m(*b.e, c1, c2);
        // The load must succeed even when nothing can match, as in the case whose first date lies
        // after its last: it expects zero lines, not an error.
        ASSERT_TRUE(m.cargar(c.desde, c.hasta).ok());
        std::int64_t listada = 0;
        for (const auto& l : m.lineas()) listada += l.monto;
        EXPECT_EQ(static_cast<int>(m.lineas().size()), cuantas);
        // Both sums are in whole centimos, so they must agree exactly although the amounts were
        // stored as decimals.
        EXPECT_EQ(listada, suma);
        for (size_t i = 1; i < m.lineas().size(); ++i) {
            const auto& a = m.lineas()[i - 1];
            const auto& z = m.lineas()[i];
            // Equal numbers are allowed, because two random lines can share both date and number.
            EXPECT_TRUE(a.fecha < z.fecha || (a.fecha == z.fecha && a.numero <= z.numero));
        }
    }
}

TEST(movimientos, las_lineas_de_un_detalle_suman_su_saldo) {
    banco b;
    prueba::periodo_2024(b);
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.010"));
    prueba::pon_linea(b, QStringLiteral("1.1.01"), QDate(2024, 1, 2), 12345);
    // This code begins with "1.1.01" but is another account. A detail code must match whole, so
    // the 999 stays out of the list below.
    prueba::pon_linea(b, QStringLiteral("1.1.010"), QDate(2024, 1, 3), 999);
    ledger::contab_cuentas_detalle_modelo m(*b.e, QStringLiteral("1.1.01"), {});
    ASSERT_TRUE(m.cargar({}, {}).ok());
    ASSERT_EQ(m.lineas().size(), 1u);
    EXPECT_EQ(m.lineas()[0].monto, 12345);
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("1.1.01")), QStringLiteral("CUENTA 1.1.01"));
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("9.9")), QString());
}

TEST(movimientos, abrir_el_asiento_solo_en_el_periodo_abierto) {
    banco b;
    prueba::periodo_2024(b);
    // One day before the period begins. Lines are listed by date, so this one is row 0 and the
    // line inside the period is row 1.
    prueba::pon_linea(b, QStringLiteral("1.1.01"), QDate(2023, 12, 31), 100);
    prueba::pon_linea(b, QStringLiteral("1.1.01"), QDate(2024, 5, 5), 100);
    ledger::contab_cuentas_detalle_modelo m(*b.e, {}, {});
    ASSERT_TRUE(m.cargar({}, {}).ok());
    ASSERT_EQ(m.lineas().size(), 2u);
    EXPECT_EQ(ledger::texto_de(m.revisa_editar(0)), QStringLiteral("La Fecha debe ser del periodo actual..."));
    EXPECT_EQ(m.revisa_editar(1), std::nullopt);
    // Row 2 is one past the last line and is answered as if nothing were selected.
    EXPECT_EQ(ledger::texto_de(m.revisa_editar(2)), QStringLiteral("Seleccione un registro para Editar el Asiento Contable..."));
    b.e->g.c_periodo_cerrado = true;
    EXPECT_EQ(ledger::texto_de(m.revisa_editar(1)), QStringLiteral("La Fecha debe ser del periodo actual..."));
    // The period is opened again first, so that the refusal below can come only from the denied
    // permission.
    b.e->g.c_periodo_cerrado = false;
    b.e->g.c_negadas = core::ajusta(QStringLiteral("contab_asiento"), 20) + QStringLiteral("_");
    EXPECT_EQ(ledger::texto_de(m.revisa_editar(1)), QStringLiteral("No autorizado..."));
}

}  // namespace
