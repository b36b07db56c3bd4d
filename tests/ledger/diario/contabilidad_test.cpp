// The journal hub's model on a real installation: the entry filters, the
// list order and its current entry, the lines with their totals, the stored
// totals, the moves through the list and the last worked entry.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "ledger/diario/contabilidad_modelo.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;
using prueba::pon_asiento;
using prueba::pon_linea;

// Names an entry by writing straight to libro, since pon_asiento takes no name. A failed
// ASSERT_TRUE leaves this helper alone: the failure is recorded and the caller carries on.
void nombra(banco& b, std::int64_t fila, const QString& nombre) {
    auto st = b.db().prepara(QStringLiteral("UPDATE libro SET nombre = ?1 WHERE recno = ?2"));
    ASSERT_TRUE(st.ok());
    ASSERT_TRUE(st.valor().liga(1, nombre).liga(2, fila).ejecuta().ok());
}

// Keeps the order of the model's list, so comparing the result checks which entries passed a
// filter and how they are sorted in one go.
QStringList numeros(const ledger::contabilidad_modelo& m) {
    QStringList v;
    for (const ledger::fila_asiento& a : m.asientos()) v << a.numero;
    return v;
}

// Seven entries: numbers of every padding, both books, deferred and
// integrated ones, balanced, pending and empty ones.
struct libro_variado {
    // The entries fall on consecutive days from 1 March, and their numbers do not rise with the
    // dates: 5 comes after 109. A list sorted by number instead of date would therefore show up.
    // Fatal gtest assertions do not compile in a constructor, hence the EXPECT_TRUE calls here.
    libro_variado() {
        const QDate d(2024, 3, 1);
        auto n = [](const char* t) { return QString::fromLatin1(t); };
        a25 = pon_asiento(b, n("0000000025"), d);
        pon_linea(b, n("1.1.01"), d, 10000, true, n("0000000025"));
        pon_linea(b, n("2.1.01"), d, -10000, true, n("0000000025"));
        nombra(b, a25, n("PAGO DE NOMINA MARZO"));
        // A deferred purchase with a single debit of 50.00, so it counts as pending. CAJA stands
        // twice in its name for the repeated word cases.
        a31 = pon_asiento(b, n("0000000031"), d.addDays(1), false, true, false);
        pon_linea(b, n("1.1.01"), d.addDays(1), 5000, false, n("0000000031"));
        nombra(b, a31, n("COMPRA DE CAJA CAJA"));
        // A sale left without lines on purpose: it is the one entry here that the zero balance
        // filter can find.
        a109 = pon_asiento(b, n("0000000109"), d.addDays(2), true, false, true);
        nombra(b, a109, n("VENTA NOMINA"));
        a5 = pon_asiento(b, n("5"), d.addDays(3));
        pon_linea(b, n("1.1.01"), d.addDays(3), 700, true, n("5"));
        pon_linea(b, n("2.1.01"), d.addDays(3), -700, true, n("5"));
        nombra(b, a5, n("MARZO PAGO"));
        aint = pon_asiento(b, n("INT-7"), d.addDays(4));
        // The integrated mark is set by a direct UPDATE on the row just added. With one line of
        // 1.00 and nothing against it, this entry is pending as well.
        auto st = b.db().prepara(QStringLiteral("UPDATE libro SET integra = 1 WHERE recno = ?1"));
        EXPECT_TRUE(st.ok() && st.valor().liga(1, aint).ejecuta().ok());
        pon_linea(b, n("1.1.01"), d.addDays(4), 100, true, n("INT-7"));
        m = std::make_unique<ledger::contabilidad_modelo>(*b.e);
        EXPECT_TRUE(m->abrir().ok());
        // pon_linea adds lines without touching the totals kept in libro. This run writes them, so
        // that the balance filters have real totals to work with.
        EXPECT_TRUE(m->saldos_libro().ok());
    }
    // The installation must stay declared ahead of the model. Members are destroyed in reverse
    // order, so the model built on *b.e goes first.
    banco b;
    std::int64_t a25 = 0, a31 = 0, a109 = 0, a5 = 0, aint = 0;
    std::unique_ptr<ledger::contabilidad_modelo> m;
};

// All the cases share one model, one query after another, so a condition left over from the
// previous filter would also make a case fail.
TEST(hub_modelo, filtros_de_asientos) {
    libro_variado l;
    struct caso {
        const char* nombre;
        ledger::filtro_asientos f;
        const char* esperados;
    };
    // Builds a filter on numbers alone. An empty text leaves that end of the range open, as "desde
    // 25" and "hasta 0000000031" show.
    auto desde = [](const char* dn, const char* hn = "") {
        ledger::filtro_asientos f;
        f.desde_numero = QString::fromLatin1(dn);
        f.hasta_numero = QString::fromLatin1(hn);
        return f;
    };
    // Applies the given change to a default filter, so a case states just the fields it is about.
    // The default values restrict nothing, as the first case shows.
    auto con = [](auto cambia) {
        ledger::filtro_asientos f;
        cambia(f);
        return f;
    };
    // INT-7 is compared as text, and its letter sorts after the digits: it passes the lower limit
    // 25 but not the upper limit 30 or 31. From 25 to 30 leaves 25 alone, because 5 is below while
    // 31 and 109 are above. Description words match whatever their case, and a word typed twice
    // must occur twice: "caja caja" finds COMPRA DE CAJA CAJA, while "nomina nomina" finds nothing
    // although two names hold the word once.
    const caso casos[] = {
        {"todos, por fecha", {}, "0000000025 0000000031 0000000109 5 INT-7"},
        // Numbers compare by value whatever their padding: 109 is past 25;
        // numbers that are not all digits compare as text.
        {"desde 25", desde("25"), "0000000025 0000000031 0000000109 INT-7"},
        {"de 25 a 30", desde("25", "30"), "0000000025"},
        {"5 con blancos es 0000000005", desde(" 05", "0000000005"), "5"},
        {"hasta 0000000031", desde("", "0000000031"), "0000000025 0000000031 5"},
        {"numero de texto", desde("INT-7", "INT-7"), "INT-7"},
        {"desde una fecha", con([](auto& f) { f.desde_fecha = QDate(2024, 3, 3); }), "0000000109 5 INT-7"},
        {"hasta una fecha", con([](auto& f) { f.hasta_fecha = QDate(2024, 3, 2); }), "0000000025 0000000031"},
        {"dos palabras en cualquier orden", con([](auto& f) { f.descripcion = QStringLiteral("marzo pago"); }),
         "0000000025 5"},
        {"la misma palabra dos veces", con([](auto& f) { f.descripcion = QStringLiteral("caja caja"); }), "0000000031"},
        {"palabra repetida de mas", con([](auto& f) { f.descripcion = QStringLiteral("nomina nomina"); }), ""},
        {"actuales", con([](auto& f) { f.estatus = 1; }), "0000000025 0000000109 5 INT-7"},
        {"diferidos", con([](auto& f) { f.estatus = 2; }), "0000000031"},
        // An entry without lines is not balanced: it is "En Cero".
        {"cuadrados", con([](auto& f) { f.saldo = 1; }), "0000000025 5"},
        {"pendientes", con([](auto& f) { f.saldo = 2; }), "0000000031 INT-7"},
        {"en cero", con([](auto& f) { f.saldo = 3; }), "0000000109"},
        {"normal", con([](auto& f) { f.origen = 1; }), "0000000025 0000000031 0000000109 5"},
        {"integrado", con([](auto& f) { f.origen = 2; }), "INT-7"},
        {"ventas", con([](auto& f) { f.libros = 1; }), "0000000109"},
        {"compras", con([](auto& f) { f.libros = 2; }), "0000000031"},
        {"varios a la vez", con([](auto& f) {
             // Conditions narrow each other. Status 1 leaves 25, 109, 5 and INT-7; balance 1 cuts
             // them to 25 and 5; both of those names contain PAGO.
             f.estatus = 1;
             f.saldo = 1;
             f.descripcion = QStringLiteral("pago");
         }),
         "0000000025 5"},
    };
    for (const caso& c : casos) {
        // The second argument is the row id of the entry to keep current; 0 asks for none in
        // particular. A failed query ends the test, since the list it leaves would say nothing
        // about the filter.
        ASSERT_TRUE(l.m->consulta(c.f, 0).ok()) << c.nombre;
        EXPECT_EQ(numeros(*l.m).join(QLatin1Char(' ')).toStdString(), c.esperados) << c.nombre;
        // The work table holds the same rows in the same order.
        EXPECT_EQ(columna(l.b, QStringLiteral("SELECT numero FROM t_lib ORDER BY recno")), numeros(*l.m)) << c.nombre;
    }
}

TEST(hub_modelo, el_asiento_actual_y_su_fila_de_trabajo) {
    libro_variado l;
    // Without an entry to keep, the last row becomes current. INT-7 is the latest by date, so it
    // is the one expected.
    ASSERT_TRUE(l.m->consulta({}, 0).ok());
    ASSERT_NE(l.m->asiento(), nullptr);
    EXPECT_EQ(l.m->asiento()->numero, QStringLiteral("INT-7"));
    ASSERT_TRUE(l.m->consulta({}, l.a31).ok());
    EXPECT_EQ(l.m->asiento()->registro, l.a31);
    // The cards read the current row of t_lib.
    const core::alias_abierto* t = l.b.e->datos.alias(QStringLiteral("t_lib"));
    // The pointer is fetched once and read again after more queries further down, so the test also
    // counts on the alias staying in place while t_lib is filled anew.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(columna(l.b, QStringLiteral("SELECT registro FROM t_lib WHERE recno = %1").arg(t->recno)),
              QStringList{QString::number(l.a31)});
    // A remembered entry that the filter hides: the last row.
    ledger::filtro_asientos f;
    // Sales leave a109 as the single row, so the a31 asked for cannot be found and the fallback
    // lands on a109.
    f.libros = 1;
    ASSERT_TRUE(l.m->consulta(f, l.a31).ok());
    EXPECT_EQ(l.m->asiento()->registro, l.a109);
    // An empty list leaves no current entry anywhere.
    f.libros = 2;
    // The one purchase, a31, is deferred. Asking for purchases that are also current in status
    // therefore matches nothing.
    f.estatus = 1;
    ASSERT_TRUE(l.m->consulta(f, 0).ok());
    EXPECT_EQ(l.m->asiento(), nullptr);
    // Row number 0 stands for no current row, so the cards cannot read a row of the previous list.
    EXPECT_EQ(t->recno, 0);
    // Loading lines with no current entry succeeds and leaves an empty list with a zero
    // difference, so callers need no check of their own beforehand.
    ASSERT_TRUE(l.m->carga_lineas(false, 0).ok());
    EXPECT_TRUE(l.m->lineas().empty());
    EXPECT_EQ(l.m->diferencia(), 0);
}

// The credit is added first and the zero amount between two debits. That way the grouped order and
// the order of entry give different lists.
TEST(hub_modelo, renglones_en_orden_y_totales) {
    banco b;
    const QDate d(2024, 5, 2);
    const QString n = QStringLiteral("0000000001");
    pon_asiento(b, n, d);
    const std::int64_t r1 = pon_linea(b, QStringLiteral("2.1.01"), d, -30000, true, n);
    const std::int64_t r2 = pon_linea(b, QStringLiteral("1.1.01"), d, 12550, true, n);
    const std::int64_t r3 = pon_linea(b, QStringLiteral("1.1.02"), d, 0, true, n);
    const std::int64_t r4 = pon_linea(b, QStringLiteral("1.1.03"), d, 10000, true, n);
    // Just 1.1.01 gets an account, so the name lookup can be tried with a known code and with an
    // unknown one.
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    ledger::contabilidad_modelo m(*b.e);
    ASSERT_TRUE(m.abrir().ok());
    ASSERT_TRUE(m.consulta({}, 0).ok());

    // Reads the model anew on each call, so the same lambda serves before and after the lines are
    // reloaded.
    auto filas = [&] {
        std::vector<std::int64_t> v;
        for (const ledger::linea_asiento& r : m.lineas()) v.push_back(r.registro);
        return v;
    };
    ASSERT_TRUE(m.carga_lineas(false, 0).ok());
    // Debits first, a zero amount among them; each group as added.
    EXPECT_EQ(filas(), (std::vector<std::int64_t>{r2, r3, r4, r1}));
    // With 0 as the line to keep, the first line becomes current, unlike the entry list, which
    // falls to its last row.
    EXPECT_EQ(m.linea()->registro, r2);
    // Amounts are whole cents, and credits keep their minus sign: 12550 + 0 + 10000 = 22550, and
    // 22550 - 30000 = -7450, shown as -74.50.
    EXPECT_EQ(m.debitos(), 22550);
    EXPECT_EQ(m.creditos(), -30000);
    EXPECT_EQ(m.diferencia(), -7450);
    EXPECT_EQ(ledger::texto_diferencia(m.diferencia()), QStringLiteral("-74.50"));
    EXPECT_EQ(m.nombre_cuenta(m.linea()->codigo), QStringLiteral("CAJA"));
    // An account that does not exist yields a fixed text, not an empty one, although lines may
    // carry such a code.
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("2.1.01")), QStringLiteral("No Registrada"));

    // The first argument now asks for the order in which the lines were added, and the second
    // keeps r4 current although it is not the first row.
    ASSERT_TRUE(m.carga_lineas(true, r4).ok());
    EXPECT_EQ(filas(), (std::vector<std::int64_t>{r1, r2, r3, r4}));
    EXPECT_EQ(m.linea()->registro, r4);
    // The line card edits the current row of t_libr.
    const core::alias_abierto* t = b.e->datos.alias(QStringLiteral("t_libr"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT registro FROM t_libr WHERE recno = %1").arg(t->recno)),
              QStringList{QString::number(r4)});
}

TEST(hub_modelo, totales_guardados_de_todos_los_asientos) {
    banco b;
    const QDate d(2024, 5, 2);
    // One debit against two credits: 125.50 on one side, 25.50 + 100.00 on the other, so the
    // credit total has to be a sum.
    pon_asiento(b, QStringLiteral("0000000001"), d);
    pon_linea(b, QStringLiteral("1.1.01"), d, 12550, true, QStringLiteral("0000000001"));
    pon_linea(b, QStringLiteral("2.1.01"), d, -2550, true, QStringLiteral("0000000001"));
    pon_linea(b, QStringLiteral("2.1.02"), d, -10000, true, QStringLiteral("0000000001"));
    // Stale totals on an entry whose lines are gone.
    pon_asiento(b, QStringLiteral("0000000002"), d);
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET debitos = -5, creditos = 9 WHERE numero = '0000000002'")).ok());
    pon_asiento(b, QStringLiteral("0000000003"), d);
    ledger::contabilidad_modelo m(*b.e);
    ASSERT_TRUE(m.abrir().ok());
    auto r = m.saldos_libro();
    ASSERT_TRUE(r.ok());
    // The result counts the entries whose stored totals changed. Entry 1 had none yet and entry 2
    // had stale ones; entry 3 was already at zero and is not counted.
    EXPECT_EQ(r.valor(), 2);
    // libro stores both totals with the sign reversed from the lines: debits of 125.50 are kept as
    // -125.50 and credits of -125.50 as 125.50. The model's debitos() and creditos() keep the sign
    // of the lines, so the two must not be mixed.
    const QStringList esperadas{QStringLiteral("0000000001 -125.50 125.50"), QStringLiteral("0000000002 0.00 0.00"),
                                QStringLiteral("0000000003 0.00 0.00")};
    const QString sql = QStringLiteral("SELECT numero || ' ' || printf('%.2f', debitos) || ' ' || printf('%.2f', creditos) "
                                       "FROM libro ORDER BY numero");
    EXPECT_EQ(columna(b, sql), esperadas);
    // Up to date, nothing is written again.
    r = m.saldos_libro();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor(), 0);
    EXPECT_EQ(columna(b, sql), esperadas);
}

// The rows 0 to 4 are dated 1 to 5 March, one a day, which makes the expected row easy to work out
// from a date.
TEST(hub_modelo, movimientos_por_la_lista) {
    libro_variado l;
    ASSERT_TRUE(l.m->consulta({}, 0).ok());
    struct caso {
        QDate desde;
        int fila;
    };
    // The answer is the first row on or after the date: 2 March gives row 1, a date before the
    // whole list gives row 0, and 6 March, past the last entry, gives -1.
    for (const caso& c : {caso{QDate(2024, 3, 2), 1}, caso{QDate(2024, 1, 1), 0}, caso{QDate(2024, 3, 5), 4},
                          caso{QDate(2024, 3, 6), -1}})
        EXPECT_EQ(l.m->fila_desde(c.desde), c.fila) << c.desde.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(l.m->fila_de(QStringLiteral("5"), QDate(2024, 3, 4)), 3);
    // Number and date must both match. Entry 5 is dated 4 March, so the same number with 5 March
    // finds nothing.
    EXPECT_EQ(l.m->fila_de(QStringLiteral("5"), QDate(2024, 3, 5)), -1);
}

TEST(hub_modelo, ultimo_asiento_trabajado) {
    libro_variado l;
    // Before anything is saved the answer is an empty optional, not an entry with blank fields.
    EXPECT_FALSE(l.m->lee_memo().has_value());
    ASSERT_TRUE(l.m->consulta({}, l.a109).ok());
    ASSERT_TRUE(l.m->graba_memo().ok());
    // Another hub reads the same file.
    ledger::contabilidad_modelo otro(*l.b.e);
    const auto memo = otro.lee_memo();
    ASSERT_TRUE(memo.has_value());
    // The entry is remembered by number and date, not by row id. a109 was added two days after 1
    // March, hence the 3rd.
    EXPECT_EQ(memo->first, QStringLiteral("0000000109"));
    EXPECT_EQ(memo->second, QDate(2024, 3, 3));
}

TEST(hub_modelo, color_e_iconos_de_cada_fila) {
    const core::globales g{};
    struct caso {
        bool actual, compras, ventas, integra;
        std::int64_t debitos, creditos;
        double color;
        const char* marcas;  // tipo|saldo|estado|integra
    };
    // Status and balance choose the colour. A current entry is yellow when its totals do not
    // cancel out and white otherwise, even at zero; a deferred one is orange when unbalanced and
    // light blue at zero. Totals use the stored signs, so -100 and 100 balance while -100 and 50
    // do not. If an entry is marked as both purchase and sale, the sale mark wins.
    const caso casos[] = {
        {true, false, false, false, -100, 100, g.cc_blanco, "|||"},
        {true, false, false, false, -100, 50, g.cc_amarillo, "|≠||"},
        {false, false, false, false, 0, 0, g.cc_celeste, "|0|D|"},
        {false, true, false, true, -100, 0, g.cc_naranja, "C|≠|D|I"},
        {true, true, true, false, 0, 0, g.cc_blanco, "V|0||"},
    };
    for (const caso& c : casos) {
        ledger::fila_asiento f;
        f.actual = c.actual;
        f.compras = c.compras;
        f.ventas = c.ventas;
        f.integra = c.integra;
        f.t = {c.debitos, c.creditos};
        const ledger::aspecto_fila a = ledger::colorfilas(g, f);
        EXPECT_EQ(a.color, c.color);
        // The four marks are joined with bars so that an empty one still holds its place. The
        // expected text is read as UTF-8 because ≠ does not exist in Latin-1.
        EXPECT_EQ(QStringList({a.tipo, a.saldo, a.estado, a.integra}).join(QLatin1Char('|')), QString::fromUtf8(c.marcas));
    }
}

}  // namespace

namespace {

// A command's step in one line: its refusal, or what opens and what it sets.
QString describe(const ledger::paso_hub& p, std::int64_t asiento, std::int64_t linea) {
    // A refusal hides the rest of the step: whatever else it carries is left out of the text.
    if (p.no) return QStringLiteral("no: ") + p.no->texto;
    static const char* const destinos[] = {"ninguno", "cabecera", "renglon",  "borra_asiento", "borra_renglon", "cuentas",
                                           "duplicar", "imprimir", "cierre", "renumera",      "periodo"};
    // The enum value is used as an index, so these names must follow the order of destino_hub. A
    // destination inserted in the middle needs its name at the same place here.
    QStringList t{QString::fromLatin1(destinos[static_cast<int>(p.abre)])};
    // Entry and line row ids are named A and L; the two tables count apart.
    const auto id = [](std::int64_t v, std::int64_t fila, const char* nombre) {
        // Zero is tested first because in an empty book the entry's own id is 0 too, and it would
        // otherwise print as A.
        return v == 0 ? QStringLiteral("0") : v == fila ? QString::fromLatin1(nombre) : QString::number(v);
    };
    if (!p.modo.isEmpty()) t << p.modo;
    // registro and regren are optionals: one set to 0 prints as "registro=0", which differs from
    // one not set at all. fila has no such state, so 0 means none and is left out.
    if (p.registro) t << QStringLiteral("registro=") + id(*p.registro, asiento, "A");
    if (p.regren) t << QStringLiteral("regren=") + id(*p.regren, linea, "L");
    // fila is a line's row when a line is to be deleted and an entry's row otherwise. Both tables
    // can hand out the same id, so the step decides which one to compare with.
    const bool de_linea = p.abre == ledger::destino_hub::borra_renglon;
    if (p.fila != 0) t << QStringLiteral("fila=") + id(p.fila, de_linea ? linea : asiento, de_linea ? "L" : "A");
    if (p.accion) t << QStringLiteral("accion=%1").arg(*p.accion);
    if (p.elperiodo) t << QStringLiteral("elperiodo");
    if (p.memo) t << QStringLiteral("memo");
    return t.join(QLatin1Char(' '));
}

// The three states the rules tell apart: no entry at all, an entry without lines, and an entry
// with one line.
enum class libro_de { vacio, sin_lineas, con_linea };

struct caso_orden {
    const char* nombre;
    ledger::orden_hub orden;
    // 1 is the entry list and 2 the line list; the same order acts on one or the other.
    int grilla;
    libro_de libro;
    const char* negada;  // window key denied to the user, or empty
    bool cerrado;        // the selected period is closed
    const char* paso;
};

}  // namespace

// The hub's command rules: which refusal comes first, which card opens in
// which mode, and what the reload after it keeps.
TEST(hub_modelo, reglas_de_las_ordenes) {
    using o = ledger::orden_hub;
    using l = libro_de;
    // Several cases break two rules at once to fix which refusal wins. Editing without rights on
    // an empty book says "No autorizado...", and so does renumbering without rights in a closed
    // period. Adding a line is the other way round: with no entry selected, that is reported even
    // if the right is missing. Fixing the period goes ahead despite both, since its window makes
    // the check.
    const caso_orden casos[] = {
        {"agregar asiento", o::agregar, 1, l::vacio, "", false, "cabecera NUEVO registro=0 accion=1"},
        {"agregar asiento negado", o::agregar, 1, l::con_linea, "contab_compro", false, "no: No autorizado..."},
        {"agregar renglon sin asiento", o::agregar, 2, l::vacio, "contab_renglon", false,
         "no: Seleccione un Asiento para agregar información..."},
        {"agregar renglon negado", o::agregar, 2, l::con_linea, "contab_renglon", false, "no: No autorizado..."},
        {"agregar renglon", o::agregar, 2, l::sin_lineas, "", false, "renglon NUEVO registro=A regren=0 accion=2 memo"},
        {"editar asiento negado antes que vacio", o::editar, 1, l::vacio, "contab_compro", false, "no: No autorizado..."},
        {"editar sin asiento", o::editar, 1, l::vacio, "", false, "no: Indique el registro a editar..."},
        {"editar asiento", o::editar, 1, l::con_linea, "", false, "cabecera EDITAR registro=A fila=A"},
        {"editar sin renglon", o::editar, 2, l::sin_lineas, "", false, "no: Indique el registro a editar..."},
        {"editar renglon", o::editar, 2, l::con_linea, "", false, "renglon EDITAR registro=A regren=L accion=2 memo"},
        {"borrar sin asiento", o::borrar, 1, l::vacio, "", false, "no: Indique el registro a Borrar..."},
        {"borrar asiento", o::borrar, 1, l::con_linea, "", false, "borra_asiento fila=A"},
        {"borrar sin renglon", o::borrar, 2, l::sin_lineas, "", false, "no: Seleccione el registro a Borrar..."},
        {"borrar renglon", o::borrar, 2, l::con_linea, "", false, "borra_renglon registro=A fila=L accion=2"},
        {"cuentas sin asiento", o::cuentas, 1, l::vacio, "", true, "cuentas registro=0 elperiodo"},
        {"cuentas negadas", o::cuentas, 2, l::con_linea, "contab_cuentas", false, "no: No autorizado..."},
        {"duplicar sin asiento", o::duplicar, 1, l::vacio, "", false, "no: Indique el registro a Duplicar..."},
        {"duplicar", o::duplicar, 2, l::con_linea, "", false, "duplicar registro=A fila=A"},
        {"imprimir lista vacia", o::imprimir, 1, l::vacio, "", false, "no: No existen Datos en la consulta..."},
        {"imprimir", o::imprimir, 1, l::sin_lineas, "", false, "imprimir"},
        {"cierre en periodo cerrado", o::crear_cierre, 1, l::con_linea, "", true, "no: Seleccione un Periodo No Cerrado..."},
        {"cierre", o::crear_cierre, 1, l::con_linea, "", false, "cierre elperiodo"},
        {"renumerar negado", o::renumerar, 1, l::con_linea, "contab_renumera", true, "no: No autorizado..."},
        {"renumerar en periodo cerrado", o::renumerar, 1, l::con_linea, "", true, "no: Seleccione un Periodo No Cerrado..."},
        {"fijar periodo lo revisa su ventana", o::fijar_periodo, 1, l::vacio, "contab_periodo", true, "periodo elperiodo"},
    };
    // One installation per book; each case only changes the rights and the period.
    struct libro_listo {
        // The installation comes before the model here too, so that the model is destroyed while
        // the installation still exists.
        banco b;
        std::int64_t asiento = 0, linea = 0;
        std::unique_ptr<ledger::contabilidad_modelo> m;
    };
    std::map<libro_de, std::unique_ptr<libro_listo>> libros;
    for (const libro_de de : {l::vacio, l::sin_lineas, l::con_linea}) {
        auto x = std::make_unique<libro_listo>();
        const QDate d(2024, 3, 1);
        // In a book that lacks the entry or the line its id stays 0, which describe prints as "0".
        if (de != l::vacio) x->asiento = pon_asiento(x->b, QStringLiteral("0000000001"), d);
        if (de == l::con_linea)
            x->linea = pon_linea(x->b, QStringLiteral("1.1.01"), d, 10000, true, QStringLiteral("0000000001"));
        x->m = std::make_unique<ledger::contabilidad_modelo>(*x->b.e);
        ASSERT_TRUE(x->m->abrir().ok());
        ASSERT_TRUE(x->m->consulta({}, 0).ok());
        ASSERT_TRUE(x->m->carga_lineas(false, 0).ok());
        // Moving x hands over the pointer alone. The installation stays at its address, so the
        // model built on it remains valid.
        libros[de] = std::move(x);
    }
    for (const caso_orden& c : casos) {
        SCOPED_TRACE(c.nombre);
        libro_listo& x = *libros[c.libro];
        // A denied key is written in the form the rights list uses: fitted to 20 by core::ajusta
        // and closed with an underscore. A case without one clears the list, so the denial of an
        // earlier case does not carry over.
        x.b.e->g.c_negadas = *c.negada ? core::ajusta(QString::fromLatin1(c.negada), 20) + QLatin1Char('_') : QString();
        x.b.e->g.c_periodo_cerrado = c.cerrado;
        // orden just returns the step and opens no window here. Because the books are shared, the
        // cases count on it leaving the list and the current entry as they were.
        EXPECT_EQ(describe(x.m->orden(c.orden, c.grilla), x.asiento, x.linea).toStdString(), std::string(c.paso));
    }
}
