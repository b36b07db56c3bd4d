// The balance run over small books: group against detail accounts, posted
// and dated lines, budget ranges, an empty chart, a failed write.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/base/importe.h"
#include "core/rutinas/saldos.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

using centimos = std::int64_t;

// One ledger line to insert. The sign of monto, in cents, tells a debit (positive) from a credit
// (negative); fecha is text so that a line can also go in without a date.
struct linea {
    const char* codigo;
    const char* presupu;
    const char* fecha;
    centimos monto;
    bool actual;
};

// Gives each test its own installation, with the period set to the open year 2026. Tests add
// accounts and ledger lines through the helpers, call core::f_saldo_cuentas, and read the stored
// rows back by recno. The messages the run raises are collected in srv, where a test can look for
// them.
class saldos : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(e);
        e->g.c_periodo_inicio = QDate(2026, 1, 1);
        e->g.c_periodo_final = QDate(2026, 12, 31);
        e->g.c_periodo_cerrado = false;
        // The helpers write to these tables with plain SQL, so they are opened first. A failed
        // ASSERT here ends SetUp, and the test body is then not run.
        for (const char* t : {"cuenta", "presupuesto", "libror", "periodo_pre"}) ASSERT_TRUE(e->datos.abrir(QString::fromUtf8(t)));
        // Drops whatever start-up reported, so that a later check for no messages concerns the
        // balance run alone.
        srv.limpiar();
    }

    // An ASSERT in a helper returns from the helper only: the test is marked as failed but its
    // body goes on.
    void ejecuta(const QString& sql, const std::vector<core::valor>& valores = {}) {
        auto st = e->datos.db().prepara(sql);
        ASSERT_TRUE(st.ok()) << sql.toStdString();
        // SQL placeholders count from ?1 while the vector counts from 0, hence the i + 1.
        for (std::size_t i = 0; i < valores.size(); ++i) st.valor().liga_valor(static_cast<int>(i + 1), valores[i]);
        ASSERT_TRUE(st.valor().ejecuta().ok()) << sql.toStdString();
    }

    // Returns the new row's id, which the tests use as its recno. Codes would not do as keys,
    // because one test stores the same code twice.
    std::int64_t cuenta_nueva(const QString& tabla, const char* codigo) {
        ejecuta(QStringLiteral("INSERT INTO %1 (codigo, nombre) VALUES (?1, 'X')").arg(tabla), {codigo});
        return e->datos.db().ultimo_id();
    }

    // Turns cents into the amount the table holds: 10000 is stored as 100.0 and -1 as -0.01.
    void lineas(const std::vector<linea>& ls) {
        for (const auto& l : ls)
            ejecuta(QStringLiteral("INSERT INTO libror (numero, fecha, codigo, presupu, monto, actual) "
                                   "VALUES ('0000000001', ?1, ?2, ?3, ?4, ?5)"),
                    {l.fecha, l.codigo, l.presupu, static_cast<double>(l.monto) / 100.0, l.actual});
    }

    // One value of a row; amounts are read back in cents, so no double is
    // compared for equality.
    std::int64_t entero(const QString& tabla, const QString& expresion, std::int64_t recno) {
        // The expression goes into the SQL text as it stands, which lets cents() pass a whole CAST
        // instead of a column name. Only the recno is bound.
        auto st = e->datos.db().prepara(QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(expresion, tabla));
        EXPECT_TRUE(st.ok());
        st.valor().liga(1, recno);
        // EXPECT rather than ASSERT, because the fatal macros can only be used in functions that
        // return void.
        EXPECT_TRUE(st.valor().paso());
        return st.valor().entero(0);
    }
    centimos cents(const QString& tabla, const char* campo, std::int64_t recno) {
        // Rounds before the cast, since CAST cuts off the fraction: 0.29 * 100 is slightly under
        // 29 as a double and would otherwise read back as 28 cents.
        return entero(tabla, QStringLiteral("CAST(round(%1 * 100) AS INTEGER)").arg(QString::fromUtf8(campo)), recno);
    }

    // The stored figures of one row against the expected cents, kind and level.
    void revisa(const QString& tabla, std::int64_t recno, std::initializer_list<std::pair<const char*, centimos>> montos,
                bool detalle, int nivel) {
        // The column name is added to the failure text, as one call compares several amounts of
        // the same row.
        for (const auto& [campo, c] : montos) EXPECT_EQ(cents(tabla, campo, recno), c) << campo;
        EXPECT_EQ(entero(tabla, QStringLiteral("detalle"), recno), detalle ? 1 : 0);
        EXPECT_EQ(entero(tabla, QStringLiteral("nivel"), recno), nivel);
    }

    // Members are destroyed in reverse order, so the environment goes before the services and the
    // installation it was started with. Keep e last.
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
};

// Period 2026. The lines a hand-count assigns to each account are noted
// beside its expected figures.
const std::vector<linea> libro_contable = {
    {"1.1.01", "", "2026-03-01", 10000, true},   // a
    {"1.1.01", "", "2026-03-02", -4000, true},   // b
    {"1.1.010", "", "2026-04-01", 500, true},    // c: not 1.1.01's
    {"1.1.02", "", "2026-05-01", 777, false},    // not posted
    {"1.1.02", "", "2027-01-01", 333, true},     // after the period
    {"1.1.02", "", "2019-05-05", 111, true},     // d: years before, counts
    {"1.1.02", "", "2026-07-01", 10, true},      // e1
    {"1.1.02", "", "2026-07-02", 10, true},      // e2
    {"1.1.02", "", "2026-07-03", 10, true},      // e3
    {"1.1.99", "", "2026-06-01", 200, true},     // f: no such account
    {"2.1.01", "", "2026-12-31", -1, true},      // g: the last day
    {"2.1.01 ", "", "2026-08-08", -99, true},    // h: trailing blank
    {"7", "", "2026-02-02", 1234, true},         // i
    {"7.5", "", "2026-02-03", 100, true},        // j
    {"", "", "2026-02-04", 5, true},             // k: no code
    {"1.1.01", "", "", 8888, true},              // no date
};

// Expected figures of one account in cents. haber keeps its negative sign, so the balance is the
// plain sum debe + haber.
struct esperado {
    const char* codigo;
    centimos debe, haber;
    bool detalle;
    int nivel;
};

// A code ending in a dot is a group and gathers every line whose code begins with it; any other
// code takes only lines equal to it, trailing blanks aside. So "1." collects 10841 in debits and
// -4000 in credits, a balance of 6841, while "1.1.01" must not pick up the 500 of "1.1.010". "7"
// and "7." stay apart: the first takes line i, the second only line j.
TEST_F(saldos, contable_grupos_y_detalles) {
    const esperado casos[] = {
        {"1.", 10000 + 500 + 111 + 30 + 200, -4000, false, 1},    // a b c d e f
        {"1.1.", 10000 + 500 + 111 + 30 + 200, -4000, false, 2},  // a b c d e f
        {"1.1.01", 10000, -4000, true, 3},                        // a b
        {"1.1.010", 500, 0, true, 3},                             // c
        {"1.1.02", 111 + 30, 0, true, 3},                         // d e
        {"1.1.02", 111 + 30, 0, true, 3},                         // the same code twice
        {"2.", 0, -100, false, 1},                                // g h
        {"2.1.01", 0, -100, true, 3},                             // g h
        {"3.", 0, 0, false, 1},                                   // nothing
        {"7", 1234, 0, true, 1},                                  // i
        {"7.", 100, 0, false, 1},                                 // j
        {"", 5, 0, true, 1},                                      // k
    };
    std::vector<std::int64_t> recnos;
    // Kept in the order of casos, so that recnos[i] belongs to casos[i] when the rows are checked
    // below.
    for (const auto& c : casos) recnos.push_back(cuenta_nueva(QStringLiteral("cuenta"), c.codigo));
    lineas(libro_contable);
    // Stale figures that the run must overwrite.
    ejecuta(QStringLiteral("UPDATE cuenta SET saldo = 99, debe = 99, haber = 99, detalle = 1 - detalle, nivel = 9"));

    // The last argument names the libror column whose values are matched with the account codes;
    // the budget test passes presupu instead.
    ASSERT_TRUE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(c.codigo);
        revisa(QStringLiteral("cuenta"), recnos[i], {{"debe", c.debe}, {"haber", c.haber}, {"saldo", c.debe + c.haber}},
               c.detalle, c.nivel);
    }
}

// Account balances accumulate: with the period moved to 2027, the lines of 2019 and 2026 still
// count and the one dated 2027-01-01 joins them, 111 + 30 + 333 = 474. Only the final date cuts
// lines off. The 777 stays out because it is not posted.
TEST_F(saldos, contable_sigue_al_periodo) {
    const std::int64_t r = cuenta_nueva(QStringLiteral("cuenta"), "1.1.02");
    lineas(libro_contable);
    e->g.c_periodo_inicio = QDate(2027, 1, 1);
    e->g.c_periodo_final = QDate(2027, 12, 31);
    ASSERT_TRUE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    EXPECT_EQ(cents(QStringLiteral("cuenta"), "saldo", r), 111 + 30 + 333);
}

// Expected figures of one budget code in cents: pre_eje sums the ledger lines, pre_ini the budget
// ranges, and the balance is what remains, pre_ini - pre_eje.
struct esperado_pre {
    const char* codigo;
    centimos pre_eje, pre_ini;
    bool detalle;
    int nivel;
};

// One row of periodo_pre: an amount budgeted to a code between two dates, both included.
struct rango {
    const char* presupu;
    const char* desde;
    const char* hasta;
    centimos monto;
};

// Budgets, unlike accounts, are limited at both ends of the period, so the line of 2025-12-31 is
// left out too. For P.01 that leaves 2500 - 500 = 2000 executed against 100000 budgeted, a balance
// of 98000. The group "P." adds the 700 and 20000 of P.010, which gives 120000 - 2700 = 117300.
TEST_F(saldos, presupuesto_del_periodo) {
    const esperado_pre casos[] = {
        {"P.", 2500 - 500 + 700, 100000 + 20000, false, 1},  // a b c, r1 r6
        {"P.01", 2500 - 500, 100000, true, 2},               // a b, r1
        {"P.010", 700, 20000, true, 2},                      // c, r6
        {"Q.01", 1, 10, true, 2},                            // d, r7
        {"R.", 0, 0, false, 1},
    };
    std::vector<std::int64_t> recnos;
    for (const auto& c : casos) recnos.push_back(cuenta_nueva(QStringLiteral("presupuesto"), c.codigo));
    lineas({
        {"1.1.01", "P.01", "2026-03-01", 2500, true},   // a
        {"1.1.01", "P.01", "2026-03-05", -500, true},   // b
        {"1.1.01", "P.010", "2026-04-01", 700, true},   // c
        {"1.1.01", "P.01", "2025-12-31", 9999, true},   // before the period
        {"1.1.01", "P.01", "2027-01-01", 9999, true},   // after it
        {"1.1.01", "P.01", "2026-05-05", 9999, false},  // not posted
        {"1.1.01", "", "2026-05-06", 123, true},        // no budget code
        {"1.1.01", "Q.01", "2026-12-31", 1, true},      // d: the last day
    });
    // A range counts only if it lies wholly inside the period and its amount is above zero. One
    // that merely overlaps is dropped whole, not shared out by days. r7 shows that a single day,
    // the last of the period, is enough.
    const rango rangos[] = {
        {"P.01", "2026-01-01", "2026-06-30", 100000},  // r1
        {"P.01", "2026-07-01", "2027-01-31", 50000},   // ends after the period
        {"P.01", "2025-12-01", "2026-01-31", 30000},   // begins before it
        {"P.01", "2026-02-01", "2026-02-28", 0},       // zero
        {"P.01", "2026-03-01", "2026-03-31", -5000},   // negative
        {"P.010", "2026-02-01", "2026-02-28", 20000},  // r6
        {"Q.01", "2026-12-31", "2026-12-31", 10},      // r7
    };
    for (const auto& r : rangos)
        ejecuta(QStringLiteral("INSERT INTO periodo_pre (presupu, desde, hasta, monto) VALUES (?1, ?2, ?3, ?4)"),
                {r.presupu, r.desde, r.hasta, static_cast<double>(r.monto) / 100.0});
    ejecuta(QStringLiteral("UPDATE presupuesto SET saldo = 99, pre_eje = 99, pre_ini = 99, nivel = 9"));

    ASSERT_TRUE(core::f_saldo_cuentas(*e, QStringLiteral("presupuesto"), QStringLiteral("presupu")));
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(c.codigo);
        revisa(QStringLiteral("presupuesto"), recnos[i],
               {{"pre_eje", c.pre_eje}, {"pre_ini", c.pre_ini}, {"saldo", c.pre_ini - c.pre_eje}}, c.detalle, c.nivel);
    }
}

// With no accounts the run succeeds silently, and the codes found in the ledger do not create any:
// both tables still hold zero rows afterwards.
TEST_F(saldos, plan_vacio_queda_igual) {
    lineas(libro_contable);
    for (const char* t : {"cuenta", "presupuesto"}) {
        SCOPED_TRACE(t);
        const QString tabla = QString::fromUtf8(t);
        EXPECT_TRUE(core::f_saldo_cuentas(*e, tabla, tabla == QLatin1String("cuenta") ? QStringLiteral("codigo") : QStringLiteral("presupu")));
        auto n = e->datos.db().escalar(QStringLiteral("SELECT count(*) FROM %1").arg(tabla));
        ASSERT_TRUE(n.ok());
        EXPECT_EQ(n.valor().numero(), 0);
    }
    EXPECT_TRUE(srv.vistos().empty());
}

// A write refused half-way leaves every figure as it was, and says so.
TEST_F(saldos, escritura_fallida_no_deja_nada_a_medias) {
    const std::int64_t a = cuenta_nueva(QStringLiteral("cuenta"), "1.1.01");
    cuenta_nueva(QStringLiteral("cuenta"), "7");
    lineas(libro_contable);
    ejecuta(QStringLiteral("UPDATE cuenta SET saldo = 99"));
    // Refuses the update of account "7" alone, so the run fails although "1.1.01" could be
    // written. The trigger has to come after the UPDATE that sets the 99s, which it would reject
    // as well.
    ejecuta(QStringLiteral("CREATE TEMP TRIGGER rechaza BEFORE UPDATE ON emp.cuenta WHEN old.codigo = '7' "
                           "BEGIN SELECT RAISE(ABORT, 'rechazado'); END"));
    EXPECT_FALSE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    EXPECT_TRUE(srv.vio(QStringLiteral("Error al actualizar los saldos de las cuentas...")));
    // 99 was stored as an amount, so it reads back as 9900 cents.
    EXPECT_EQ(cents(QStringLiteral("cuenta"), "saldo", a), 9900);
}

// Sums past 64-bit cents would wrap into a wrong balance: refused whole.
TEST_F(saldos, montos_que_desbordan) {
    const std::int64_t a = cuenta_nueva(QStringLiteral("cuenta"), "1.");
    ejecuta(QStringLiteral("UPDATE cuenta SET saldo = 99"));
    // Each amount is 5e18 cents, which still fits a signed 64-bit integer (about 9.22e18 at most);
    // the two together, 1e19, do not. Both codes fall under the group "1.", so it is the group's
    // sum that overflows.
    for (int i = 0; i < 2; ++i)
        ejecuta(QStringLiteral("INSERT INTO libror (fecha, codigo, monto, actual) VALUES ('2026-01-02', ?1, 5e16, 1)"),
                {i ? "1.2" : "1.1"});
    EXPECT_FALSE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    EXPECT_TRUE(srv.vio(QStringLiteral("Error al actualizar los saldos de las cuentas...")));
    EXPECT_EQ(cents(QStringLiteral("cuenta"), "saldo", a), 9900);
}

// A figure read back from its double, through the exact path.
centimos leido(core::entorno& e, const QString& sql) {
    auto r = e.datos.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString();
    // On a failed query the -1 keeps the comparison failing too, as the amounts expected through
    // this helper are all positive.
    return r ? core::a_centimos(r.valor().numero()) : -1;
}

// Up to the limit every cent is stored; a figure past it stops the run
// before anything is written, naming the account.
TEST_F(saldos, montos_hasta_el_limite_y_mas_alla) {
    const std::int64_t grupo = cuenta_nueva(QStringLiteral("cuenta"), "1.");
    const std::int64_t a = cuenta_nueva(QStringLiteral("cuenta"), "1.1");
    const std::int64_t b = cuenta_nueva(QStringLiteral("cuenta"), "1.2");
    // The two debits add up to 7036874417766399 cents, one below core::centimos_maximos, and the
    // credit of one cent brings the group's balance to 7036874417766398. Each detail account ends
    // at 3518437208883199.
    lineas({{"1.1", "", "2026-01-02", 3518437208883199, true},
            {"1.2", "", "2026-01-03", 3518437208883200, true},
            {"1.2", "", "2026-01-04", -1, true}});
    ASSERT_TRUE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    const QString q = QStringLiteral("SELECT %1 FROM cuenta WHERE recno = %2");
    EXPECT_EQ(leido(*e, q.arg("saldo").arg(grupo)), 7036874417766398);
    EXPECT_EQ(leido(*e, q.arg("debe").arg(grupo)), core::centimos_maximos - 1);
    EXPECT_EQ(leido(*e, q.arg("saldo").arg(a)), 3518437208883199);
    EXPECT_EQ(leido(*e, q.arg("saldo").arg(b)), 3518437208883199);

    // Two more cents put the group's debits past the limit.
    lineas({{"1.1", "", "2026-01-05", 2, true}});
    // The first run stored valid figures, so they are replaced by 99 to make any write of the
    // second run visible. Its messages are collected afresh as well.
    ejecuta(QStringLiteral("UPDATE cuenta SET saldo = 99, debe = 99"));
    srv.limpiar();
    EXPECT_FALSE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    EXPECT_TRUE(srv.vio(QStringLiteral("Error al actualizar los saldos de las cuentas...")));
    // The debits are now 7036874417766401 cents, one past the limit. The detail account "1.1" is
    // still far below it, which is why the message has to name the group "1.".
    EXPECT_TRUE(srv.vio(QStringLiteral("excede el máximo que el sistema guarda con exactitud (70,368,744,177,664.00) en la cuenta 1.;")))
        << srv.textos().join(QStringLiteral(" | ")).toStdString();
    // The detail accounts were within the limit, yet they too keep their 99: the refusal covers
    // the whole run.
    for (const std::int64_t r : {grupo, a, b}) EXPECT_EQ(cents(QStringLiteral("cuenta"), "saldo", r), 9900);
}

// Without the period's dates every figure would be written as zero.
TEST_F(saldos, periodo_sin_fechas_no_escribe_nada) {
    const std::int64_t a = cuenta_nueva(QStringLiteral("cuenta"), "1.1.01");
    const std::int64_t p = cuenta_nueva(QStringLiteral("presupuesto"), "P.01");
    lineas(libro_contable);
    ejecuta(QStringLiteral("UPDATE cuenta SET saldo = 99, nivel = 9"));
    ejecuta(QStringLiteral("UPDATE presupuesto SET saldo = 99, nivel = 9"));
    struct caso {
        const char* tabla;
        const char* campo;
        QDate inicio, final_;
        const char* dice;
    };
    // Both tables need the final date; the budget rows also show a missing initial date being
    // refused. In the second case both bounds are unusable, because QDate(2026, 13, 1) is invalid,
    // and the message must mention the final one.
    const caso casos[] = {
        {"cuenta", "codigo", QDate(2026, 1, 1), QDate(), "fecha final"},
        {"cuenta", "codigo", QDate(), QDate(2026, 13, 1), "fecha final"},  // unreadable
        {"presupuesto", "presupu", QDate(2026, 1, 1), QDate(), "fecha final"},
        {"presupuesto", "presupu", QDate(), QDate(2026, 12, 31), "fecha inicial"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tabla << " " << c.dice);
        // Cleared for every case, or the general error text of the previous one would satisfy the
        // check below.
        srv.limpiar();
        e->g.c_periodo_inicio = c.inicio;
        e->g.c_periodo_final = c.final_;
        const QString tabla = QString::fromUtf8(c.tabla);
        EXPECT_FALSE(core::f_saldo_cuentas(*e, tabla, QString::fromUtf8(c.campo)));
        EXPECT_TRUE(srv.vio(QStringLiteral("Error al actualizar los saldos de las cuentas...")));
        EXPECT_TRUE(srv.vio(QString::fromUtf8(c.dice))) << srv.textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(cents(tabla, "saldo", tabla == QLatin1String("cuenta") ? a : p), 9900);
        EXPECT_EQ(entero(tabla, QStringLiteral("nivel"), tabla == QLatin1String("cuenta") ? a : p), 9);
    }
}

// The column name becomes part of the statement and cannot be bound like a value, so anything that
// is not a column of the ledger, the empty name included, must be refused with a message.
TEST_F(saldos, campo_que_no_existe) {
    const std::int64_t a = cuenta_nueva(QStringLiteral("cuenta"), "1.1.01");
    lineas(libro_contable);
    for (const char* campo : {"no_existe", "codigo) FROM libror; --", ""}) {
        SCOPED_TRACE(campo);
        srv.limpiar();
        EXPECT_FALSE(core::f_saldo_cuentas(*e, QStringLiteral("cuenta"), QString::fromUtf8(campo)));
        EXPECT_TRUE(srv.vio(QStringLiteral("Error al actualizar los saldos de las cuentas...")));
        // A new account starts at 0, whereas a completed run would have stored 10000 - 4000 = 6000
        // cents for this code.
        EXPECT_EQ(cents(QStringLiteral("cuenta"), "saldo", a), 0);
    }
}

// The level is the number of parts between dots, and a closing dot adds none: "1.1." is level 2
// and "1.1.01" level 3. Trailing blanks are ignored before the last character is judged, so "1.1.
// " is still a group.
TEST(nivel_cuenta, del_codigo) {
    struct caso {
        const char* codigo;
        bool detalle;
        int nivel;
    };
    constexpr caso casos[] = {
        {"1.", false, 1},       {"1.1.", false, 2},   {"1.1.01", true, 3}, {"1.1.01.001", true, 4},
        {"7", true, 1},         {"7.", false, 1},     {"1.1.01   ", true, 3}, {"1.1.   ", false, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(core::es_detalle(QString::fromUtf8(c.codigo)), c.detalle);
        EXPECT_EQ(core::nivel_cuenta(QString::fromUtf8(c.codigo)), c.nivel);
    }
}

}  // namespace
