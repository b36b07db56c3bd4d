// The year-end closing written, regenerated and annulled, on a real
// installation.
#include <gtest/gtest.h>

#include "core/base/importe.h"
#include "ledger/cierres/contab_cierre_anula.h"
#include "ledger/cierres/contab_cierre_modelo.h"
#include "tests/ledger/cierres/apoyo_cierres.h"

namespace {

using prueba::banco;
using prueba::filas;

const QDate ini(2024, 1, 1);
const QDate fin(2024, 12, 31);
const QString numero = QStringLiteral("CIE-2024");

// The closing as a user would type it: description, reference, income group, expense group, result
// account and whether it is confirmed. The lower case is deliberate, since the saved header is
// expected in capitals.
ledger::asiento_cierre datos(bool confirmado) {
    return {QStringLiteral("cierre del ejercicio"), QStringLiteral("ref 2024"), QStringLiteral("4"), QStringLiteral("5"),
            QStringLiteral("3.1.01"), confirmado};
}

// A year with income and expense; a later year's income must stay out.
void libro_2024(banco& b) {
    // A single open period, also published as the selected one. Tests that count periods rely on
    // there being just one at the start.
    prueba::pon_periodos(b, {{ini, fin, false}});
    prueba::selecciona(b, ini, fin, false);
    for (const char* c : {"1.1.01", "3.1.01", "4.1.01", "5.1.01"}) prueba::pon_cuenta_cierre(b, QString::fromLatin1(c));
    prueba::pon_cabecera(b, QStringLiteral("0000000001"), QDate(2024, 3, 1));
    // Two lines on the same income account, so the closing has to add them up into one.
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2024, 3, 1), QStringLiteral("4.1.01"), -70000);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2024, 3, 1), QStringLiteral("4.1.01"), -30000);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2024, 3, 1), QStringLiteral("1.1.01"), 100000);
    prueba::pon_cabecera(b, QStringLiteral("0000000002"), QDate(2024, 6, 1));
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000002"), QDate(2024, 6, 1), QStringLiteral("5.1.01"), 60000);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000002"), QDate(2024, 6, 1), QStringLiteral("1.1.01"), -60000);
    // Reuses the first entry's number in the next year. With these lines the book holds seven in
    // all, the count expected once a closing is annulled.
    prueba::pon_cabecera(b, QStringLiteral("0000000001"), QDate(2025, 1, 15));
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2025, 1, 15), QStringLiteral("4.1.01"), -500000);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2025, 1, 15), QStringLiteral("1.1.01"), 500000);
}

// Sorted by record, so the result also shows the order of writing: income, expense, then the
// result account.
QStringList lineas_cierre(banco& b) {
    return filas(b, QStringLiteral("SELECT codigo, printf('%.2f', monto), cierre, actual FROM libror "
                                   "WHERE numero = 'CIE-2024' AND fecha = '2024-12-31' ORDER BY recno"));
}

// Each account gets its balance with the sign turned round: -700.00 - 300.00 becomes 1000.00, and
// 600.00 becomes -600.00. The result account takes what brings the entry to zero, -400.00. The
// last two columns are cierre and actual.
const QStringList esperadas_abierto{QStringLiteral("4.1.01|1000.00|0|1"), QStringLiteral("5.1.01|-600.00|0|1"),
                                    QStringLiteral("3.1.01|-400.00|0|1")};
// The same amounts once confirmed; only the cierre mark differs.
const QStringList esperadas_cerrado{QStringLiteral("4.1.01|1000.00|1|1"), QStringLiteral("5.1.01|-600.00|1|1"),
                                    QStringLiteral("3.1.01|-400.00|1|1")};

// One company goes through the whole cycle: closing written, confirmed, then annulled. The steps
// depend on each other, so their order matters, and each opens a new model to read what the step
// before left in the tables.
TEST(cierre, genera_regenera_y_anula) {
    banco b;
    libro_2024(b);
    {
        ledger::contab_cierre_modelo m(*b.e);
        ASSERT_TRUE(m.abrir().ok());
        EXPECT_EQ(m.numero(), numero);
        EXPECT_EQ(m.fecha(), fin);
        EXPECT_FALSE(m.existe());
        // Saved without confirming: the lines are written, but neither they nor the header carry
        // the mark, and the period stays open.
        ASSERT_TRUE(m.grabar(datos(false)).ok());
    }
    EXPECT_EQ(lineas_cierre(b), esperadas_abierto);
    EXPECT_EQ(filas(b, QStringLiteral("SELECT numero, nombre, referencia, ingresos, egresos, resultado, cierre, actual "
                                      "FROM libro WHERE fecha = '2024-12-31'")),
              QStringList{QStringLiteral("CIE-2024|CIERRE DEL EJERCICIO|REF 2024|4|5|3.1.01|0|1")});
    // The following year is already created by an unconfirmed closing.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT desde, hasta, cerrado FROM periodo ORDER BY recno")),
              (QStringList{QStringLiteral("2024-01-01|2024-12-31|0"), QStringLiteral("2025-01-01|2025-12-31|0")}));

    // Regenerated and confirmed: the same sums, not added twice.
    {
        // The stored closing has to be left out of the new sums: counted in, its 1000.00 would
        // cancel the -1000.00 of 4.1.01 and the account would come out at zero.
        ledger::contab_cierre_modelo m(*b.e);
        ASSERT_TRUE(m.abrir().ok());
        ASSERT_TRUE(m.existe());
        EXPECT_EQ(m.datos.referencia, QStringLiteral("REF 2024"));
        EXPECT_FALSE(m.datos.cierre);
        ASSERT_TRUE(m.grabar(datos(true)).ok());
    }
    EXPECT_EQ(lineas_cierre(b), esperadas_cerrado);
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro WHERE numero = 'CIE-2024'")), 1);
    // Confirming closes 2024. The period for 2025 exists already and is not added a second time.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT desde, hasta, cerrado FROM periodo ORDER BY recno")),
              (QStringList{QStringLiteral("2024-01-01|2024-12-31|1"), QStringLiteral("2025-01-01|2025-12-31|0")}));

    // The next closing works on the following year.
    {
        // With 2024 closed, the same model moves on to the next open period by itself.
        ledger::contab_cierre_modelo m(*b.e);
        ASSERT_TRUE(m.abrir().ok());
        EXPECT_EQ(m.numero(), QStringLiteral("CIE-2025"));
    }

    // "Anular" with the open year selected is refused.
    prueba::selecciona(b, QDate(2025, 1, 1), QDate(2025, 12, 31), false);
    auto r = ledger::busca_anulacion(*b.e);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("Seleccione el Periodo Cerrado..."));

    // Annulment works on the selected period, which must be a closed one, so 2024 is published
    // again as closed.
    prueba::selecciona(b, ini, fin, true);
    auto a = ledger::busca_anulacion(*b.e);
    ASSERT_TRUE(a.ok()) << a.error().mensaje.toStdString();
    // The number is shown at its full width of ten, which is why three blanks follow it: two of
    // padding and the one before "de".
    EXPECT_EQ(a.valor().pregunta, QStringLiteral("Desea ANULAR el Asiento de Cierre CIE-2024   de fecha: 31/12/2024?"));
    // Takes away the closing's header and lines and reopens 2024. The period for 2025, which the
    // closing had created, stays.
    ASSERT_TRUE(ledger::anula_cierre(*b.e, a.valor()).ok());
    EXPECT_TRUE(lineas_cierre(b).isEmpty());
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro WHERE cierre <> 0")), 0);
    EXPECT_EQ(filas(b, QStringLiteral("SELECT desde, hasta, cerrado FROM periodo ORDER BY recno")),
              (QStringList{QStringLiteral("2024-01-01|2024-12-31|0"), QStringLiteral("2025-01-01|2025-12-31|0")}));
    // The seven ordinary lines are all still there, so only the closing's own three were deleted.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libror")), 7);
}

// Everything the closing could touch, to compare before and after.
QStringList todo(banco& b) {
    // Headers, lines and periods in one list, told apart by the first column. Each SELECT must
    // give nine columns for the UNION, hence the empty ones. The sort makes two readings
    // comparable whatever order the rows were written in.
    return filas(b, QStringLiteral("SELECT 'h', numero, fecha, nombre, referencia, ingresos, egresos, resultado, cierre "
                                   "FROM libro UNION ALL SELECT 'l', numero, fecha, codigo, printf('%.2f', monto), "
                                   "concepto, referencia, '', cierre FROM libror UNION ALL "
                                   "SELECT 'p', desde, hasta, cerrado, '', '', '', '', '' FROM periodo ORDER BY 1, 2, 3, 4"));
}

// An entry with the closing's number and date is taken as a closing only if it is marked cierre or
// has the result account and both groups filled in. A blank such as " " does not count as filled.
// Any other entry belongs to the user and must not be overwritten.
TEST(cierre, solo_toma_el_asiento_que_lleva_sus_marcas) {
    struct caso {
        const char* nombre;
        const char* resultado;
        const char* ingresos;
        const char* egresos;
        bool cierre;
        // Whether the model should recognise the entry as its own closing.
        bool propio;
    };
    const caso casos[] = {
        {"asiento ordinario", "", "", "", false, false},
        {"solo la cuenta resultado", "3.1.01", "", "", false, false},
        {"sin egresos", "3.1.01", "4", " ", false, false},
        {"cierre sin confirmar", "3.1.01", "4", "5", false, true},
        {"cierre confirmado", "", "", "", true, true},
    };
    const QString ajeno =
        QStringLiteral("El asiento CIE-2024 del 31/12/2024 no es un Asiento de Cierre: cambie su número para generar el cierre...");
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        libro_2024(b);
        // Typed by hand with the closing's key, before the cards refused it.
        prueba::pon_cabecera(b, numero, fin, c.cierre);
        // Puts the three marks of the case on the header just written, which is the only one with
        // this number.
        ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET resultado = '%1', ingresos = '%2', egresos = '%3' "
                                                  "WHERE numero = 'CIE-2024'")
                                       .arg(QString::fromLatin1(c.resultado), QString::fromLatin1(c.ingresos),
                                            QString::fromLatin1(c.egresos)))
                        .ok());
        // A line that no closing would produce. When the entry is recognised, saving must replace
        // it, so it is missing from the expected lines; when it is not, it must still be there.
        prueba::pon_renglon_cierre(b, numero, fin, QStringLiteral("1.1.01"), 12345);
        const QStringList antes = todo(b);
        ledger::contab_cierre_modelo m(*b.e);
        auto h = m.abrir();
        if (c.propio) {
            ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
            EXPECT_TRUE(m.existe());
            ASSERT_TRUE(m.grabar(datos(false)).ok());
            EXPECT_EQ(lineas_cierre(b), esperadas_abierto);
            continue;
        }
        ASSERT_FALSE(h.ok());
        EXPECT_EQ(h.error().mensaje, ajeno);
        EXPECT_FALSE(m.existe());
        // Saving has to refuse by itself, not rely on the caller having stopped when opening
        // failed. It is tried as confirmed because that would also close the period.
        auto g = m.grabar(datos(true));
        ASSERT_FALSE(g.ok());
        EXPECT_EQ(g.error().mensaje, ajeno);
        EXPECT_EQ(todo(b), antes);
    }
}

// The period may be reopened only together with a closing entry that is really there. Without one
// the search fails, and the period keeps its closed mark.
TEST(cierre, anular_sin_asiento_de_cierre_no_reabre) {
    banco b;
    prueba::pon_periodos(b, {{ini, fin, true}, {QDate(2025, 1, 1), QDate(2025, 12, 31), false}});
    prueba::selecciona(b, ini, fin, true);
    auto a = ledger::busca_anulacion(*b.e);
    ASSERT_FALSE(a.ok());
    EXPECT_EQ(a.error().mensaje, QStringLiteral("No existe Asiento de Cierre para anular en esa fecha..."));
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT cerrado FROM periodo ORDER BY recno LIMIT 1")), 1);

    // With the closed period as the only one in the table, the answer is a different message:
    // there are no closings to annul.
    prueba::pon_periodos(b, {{ini, fin, true}});
    a = ledger::busca_anulacion(*b.e);
    ASSERT_FALSE(a.ok());
    EXPECT_EQ(a.error().mensaje, QStringLiteral("No existen Cierres para anulación..."));
}

// The checks run before the first write, so each refusal leaves neither a header nor a new period.
// That is also why all cases can share one company.
TEST(cierre, datos_rehusados_no_escriben_nada) {
    struct caso {
        const char* nombre;
        ledger::asiento_cierre a;
        // Only the first letter counts: "e" stands for the general data error, "c" for a result
        // account that is not a detail account of the plan.
        const char* mensaje;
    };
    const QString err = QStringLiteral("Error de Datos. ");
    const QString cta = QStringLiteral("La Cuenta Resultado debe ser una cuenta de detalle del plan de cuentas...");
    const caso casos[] = {
        {"sin descripcion", {QStringLiteral("  "), QStringLiteral("R"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("3.1.01")}, "e"},
        {"sin referencia", {QStringLiteral("D"), {}, QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("3.1.01")}, "e"},
        {"solo ingresos 45", {QStringLiteral("D"), QStringLiteral("R"), QStringLiteral("45"), {}, QStringLiteral("3.1.01")}, "e"},
        {"sin resultado", {QStringLiteral("D"), QStringLiteral("R"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral(" ")}, "e"},
        {"resultado de grupo", {QStringLiteral("D"), QStringLiteral("R"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("3.")}, "c"},
        {"resultado fuera del plan", {QStringLiteral("D"), QStringLiteral("R"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("3.9.99")}, "c"},
    };
    banco b;
    libro_2024(b);
    // The group account does exist in the plan, so "3." is refused for being a group and not for
    // being absent.
    prueba::pon_cuenta_cierre(b, QStringLiteral("3."));
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ledger::contab_cierre_modelo m(*b.e);
        ASSERT_TRUE(m.abrir().ok());
        auto h = m.grabar(c.a);
        ASSERT_FALSE(h.ok());
        EXPECT_EQ(h.error().mensaje, *c.mensaje == 'e' ? err : cta);
        EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro WHERE fecha = '2024-12-31'")), 0);
        EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM periodo")), 1);
    }
}

// Each account within the amount limit, their result past it: the closing
// stops before writing and names the result account.
TEST(cierre, resultado_pasado_el_limite_no_escribe_nada) {
    // Income already stands at -100000 cents; the next line brings 4.1.01 to exactly minus the
    // limit, which is still allowed. The expense line turns 60000 into -1. Together they come to
    // the limit plus one cent, and that falls on the result account.
    banco b;
    libro_2024(b);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), QDate(2024, 3, 1), QStringLiteral("4.1.01"),
                               -(core::centimos_maximos - 100000));
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000002"), QDate(2024, 6, 1), QStringLiteral("5.1.01"), -60001);
    ledger::contab_cierre_modelo m(*b.e);
    ASSERT_TRUE(m.abrir().ok());
    auto h = m.grabar(datos(false));
    ASSERT_FALSE(h.ok());
    EXPECT_TRUE(h.error().mensaje.contains(
        QStringLiteral("excede el máximo que el sistema guarda con exactitud (70,368,744,177,664.00) en la cuenta 3.1.01;")))
        << h.error().mensaje.toStdString();
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro WHERE fecha = '2024-12-31'")), 0);
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libror WHERE fecha = '2024-12-31'")), 0);
    // Still one: the following year was not created either.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM periodo")), 1);
}

// With no movement in either group the closing is still written, as a single line of zero on the
// result account. The next period starts the day after the old one ends and finishes a year after
// that end. From 28 February 2023 that is 28 February 2024, even in a leap year; from 29 February
// 2024 it falls back to 28 February 2025.
TEST(cierre, sin_cuentas_en_los_grupos_solo_contrapartida_y_fin_de_febrero) {
    struct caso {
        const char* nombre;
        QDate desde, hasta;
        const char* siguiente;
    };
    const caso casos[] = {
        {"28 de febrero", QDate(2022, 3, 1), QDate(2023, 2, 28), "2023-03-01|2024-02-28|0"},
        {"29 de febrero", QDate(2023, 3, 1), QDate(2024, 2, 29), "2024-03-01|2025-02-28|0"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        prueba::pon_periodos(b, {{c.desde, c.hasta, false}});
        prueba::pon_cuenta_cierre(b, QStringLiteral("3.1.01"));
        // The only movement is on an account outside both groups, so it must not reach the
        // closing.
        prueba::pon_renglon_cierre(b, QStringLiteral("0000000001"), c.desde, QStringLiteral("1.1.01"), 100);
        ledger::contab_cierre_modelo m(*b.e);
        ASSERT_TRUE(m.abrir().ok());
        ASSERT_TRUE(m.grabar(datos(true)).ok());
        // The closing's number changes with the year of the case, so it is found by its prefix.
        EXPECT_EQ(filas(b, QStringLiteral("SELECT codigo, printf('%.2f', monto) FROM libror WHERE numero LIKE 'CIE-%'")),
                  QStringList{QStringLiteral("3.1.01|0.00")});
        // The last record is the period that the closing has just added.
        EXPECT_EQ(filas(b, QStringLiteral("SELECT desde, hasta, cerrado FROM periodo ORDER BY recno DESC LIMIT 1")),
                  QStringList{QString::fromLatin1(c.siguiente)});
    }
}

}  // namespace
