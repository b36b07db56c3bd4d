/*
 * Fills a test company with VAT rates and journal lines, and reads the rows of p2 back for
 * comparison. carga is the entry point: it replaces the rates through tasa, writes each entry line
 * through renglon_fiscal, and then opens libror through the ledger. lee_p2 turns each row into
 * parallel lists of column names and values, which texto and cent search by name. Problems are
 * recorded as test failures on the spot rather than returned to the caller.
 */
#include "tests/reports/apoyo_iva.h"

#include "core/base/fecha.h"
#include "core/base/importe.h"
#include "ledger/sentencias.h"

namespace prueba {

// An unknown column records a failure and gives an empty string, so the test runs on without
// indexing out of range.
QString fila_p2::texto(const char* columna) const {
    const int i = static_cast<int>(columnas.indexOf(QLatin1String(columna)));
    EXPECT_GE(i, 0) << columna;
    return i < 0 ? QString() : valores[static_cast<size_t>(i)].texto().trimmed();
}

// Cents allow exact comparison: 1090.00 becomes 109000 and a rate of 16.00 becomes 1600. An
// unknown column gives -1, which could also be a real amount, so the recorded failure is what
// tells them apart.
std::int64_t fila_p2::cent(const char* columna) const {
    const int i = static_cast<int>(columnas.indexOf(QLatin1String(columna)));
    EXPECT_GE(i, 0) << columna;
    return i < 0 ? -1 : core::a_centimos(valores[static_cast<size_t>(i)].numero());
}

// The sizes are compared first, so the loop can index both lists. Column names and their order
// count too; recno does not, because lee_p2 drops it, so equal rows at different positions compare
// equal.
bool fila_p2::operator==(const fila_p2& o) const {
    if (columnas != o.columnas || valores.size() != o.valores.size()) return false;
    for (size_t i = 0; i < valores.size(); ++i)
        if (!(valores[i] == o.valores[i])) return false;
    return true;
}

// Rows come in recno order, so a test can address them by index. A failed query records a failure
// and gives an empty vector.
std::vector<fila_p2> lee_p2(banco& b) {
    std::vector<fila_p2> r;
    auto st = ledger::consulta(*b.e, QStringLiteral("SELECT * FROM main.p2 ORDER BY recno"), {});
    EXPECT_TRUE(st.ok());
    if (!st) return r;
    core::sentencia& s = st.valor();
    while (s.paso()) {
        fila_p2 f;
        for (int i = 0; i < s.columnas(); ++i) {
            // Skipped before either list grows, which keeps names and values in step.
            if (s.nombre_columna(i) == QLatin1String("recno")) continue;
            f.columnas << s.nombre_columna(i);
            f.valores.push_back(s.columna(i));
        }
        r.push_back(std::move(f));
    }
    return r;
}

void libro_iva_prueba::tasa(const QString& fecha_iso, double iva_a) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xivas")));
    auto s = db().prepara(QStringLiteral("INSERT INTO xivas (fecha, iva_a) VALUES (?1, ?2)"));
    ASSERT_TRUE(s.ok());
    s.valor().liga(1, fecha_iso).liga(2, iva_a);
    ASSERT_TRUE(s.valor().ejecuta().ok());
}

QStringList libro_iva_prueba::columnas_libror() {
    QStringList c;
    auto est = core::estructura(db(), QStringLiteral("main"), QStringLiteral("r01"));
    EXPECT_TRUE(est.ok());
    if (est)
        for (const core::campo& x : est.valor())
            if (x.nombre != QLatin1String("recno")) c << x.nombre;
    return c;
}

// The account code is the same for each line, so tipo and the compra and venta flags tell the
// lines of an entry apart. The code is a literal in the SQL, so monto is ?3, right after the date.
void libro_iva_prueba::renglon_fiscal(const renglon& r) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libror")));
    auto s = db().prepara(QStringLiteral(
        "INSERT INTO libror (numero, fecha, codigo, monto, tipo, compra, venta, actual, fec_fis, iva_fis, contribuye, "
        "com_fis, raz_fis) VALUES (?1, ?2, '1.1.01.001', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"));
    ASSERT_TRUE(s.ok());
    s.valor()
        .liga(1, r.numero)
        .liga(2, core::fecha_iso(r.fecha))
        .liga(3, r.monto)
        .liga(4, QString(QLatin1Char(r.tipo)))
        .liga(5, r.compra)
        .liga(6, r.venta)
        .liga(7, r.actual)
        .liga(8, core::fecha_iso(r.fec_fis))
        .liga(9, r.iva)
        .liga(10, r.contribuye)
        .liga(11, r.com)
        .liga(12, r.raz);
    ASSERT_TRUE(s.valor().ejecuta().ok());
}

void libro_iva_prueba::carga() {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xivas")));
    // Rates already in the table are removed, leaving just the two below.
    ASSERT_TRUE(db().ejecuta(QStringLiteral("DELETE FROM xivas")).ok());
    tasa(QStringLiteral("2025-01-01"), 16.00);
    tasa(QStringLiteral("2026-03-01"), 15.00);
    // c3 lies before the first rate, and c1 and v4 fall on or after the second rate's start while
    // their invoices are dated before it.
    const QDate c1(2026, 3, 2), c2(2026, 2, 10), c3(2024, 5, 10), c4(2026, 1, 15);
    const QDate v1(2026, 2, 10), v2(2026, 2, 20), v3(2026, 2, 15), v4(2026, 3, 1);
    // Purchases carry a negative '1' line and sales a positive one, balanced by types '2' to '5'.
    // For C-1, 1000 + 160 + 50 - 120 = 1090; the '0' line and the other side's line stay outside
    // that sum. Its 160 is 16% of 1000, the rate at the invoice date, not the 15% at the entry
    // date. Fields left out take the struct's defaults: posted, non-taxpayer, blank texts.
    const renglon r[] = {
        // Bought on 27 February, entered on 2 March.
        {"C-1", c1, '1', -1090.00, true, false, true, QDate(2026, 2, 27), "a", true, "0000000012", "PROVEEDOR UNO"},
        {"C-1", c1, '2', 1000.00, true},
        {"C-1", c1, '3', 160.00, true},
        {"C-1", c1, '4', 50.00, true},
        {"C-1", c1, '5', -120.00, true},
        {"C-1", c1, '0', 10.00, true},
        {"C-1", c1, '2', 999.00, false, true},  // the other side's line
        // Held.
        {"C-2", c2, '1', -500.00, true, false, false, c2, "A", true, "0000000014", "PROVEEDOR DOS"},
        {"C-2", c2, '2', 500.00, true, false, false},
        // Of 2024, a non-taxpayer.
        {"C-3", c3, '1', -232.00, true, false, true, c3, "A", false, "0000000012", "PROVEEDOR UNO"},
        {"C-3", c3, '2', 200.00, true},
        {"C-3", c3, '3', 32.00, true},
        {"C-4", c4, '1', -312.00, true, false, true, c4, "A", false, "0000000013", "PROVEEDOR TRES"},
        {"C-4", c4, '2', 300.00, true},
        {"C-4", c4, '3', 48.00, true},
        {"C-4", c4, '5', -36.00, true},
        // Entered in February, invoiced in January.
        {"V-1", v1, '1', 540.00, false, true, true, QDate(2026, 1, 30), "A", true, "", "CLIENTE UNO"},
        {"V-1", v1, '2', -500.00, false, true},
        {"V-1", v1, '3', -80.00, false, true},
        {"V-1", v1, '4', -20.00, false, true},
        {"V-1", v1, '5', 60.00, false, true},
        // Two invoice lines of different flags, the second of blank class.
        {"V-2", v2, '1', 1150.00, false, true, true, v2, "A", true, "", "CLIENTE DOS"},
        {"V-2", v2, '1', 0.00, false, true, true, QDate(2026, 3, 5), "", false, "", "CLIENTE TRES"},
        {"V-2", v2, '2', -1000.00, false, true},
        {"V-2", v2, '3', -150.00, false, true},
        {"V-2", v2, '2', 777.00, true, false},  // the other side's line
        // Held.
        {"V-3", v3, '1', 100.00, false, true, false, v3, "A", true, "", "CLIENTE CUATRO"},
        {"V-3", v3, '2', -100.00, false, true, false},
        // Entered in March, invoiced in February.
        {"V-4", v4, '1', 348.00, false, true, true, QDate(2026, 2, 14), "A", false, "", "CLIENTE CINCO"},
        {"V-4", v4, '2', -300.00, false, true},
        {"V-4", v4, '3', -48.00, false, true},
    };
    // A failed ASSERT inside renglon_fiscal returns from that call alone, so the remaining lines
    // are still tried.
    for (const renglon& x : r) renglon_fiscal(x);
    ASSERT_TRUE(ledger::abre_tablas(*e, {"libror"}).ok());
}

}  // namespace prueba
