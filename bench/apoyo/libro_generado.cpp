/*
 * Builds a throwaway installation in a temporary folder and fills its tables with generated
 * accounts, entries and lines. The constructor copies the program's resources, starts the program
 * once on the folder, writes the rows in a single transaction and closes the tables. Each later
 * call to arrancar starts a separate environment on that same folder, so the book object must
 * outlive the environments it hands out. Account codes are generated first because the entry lines
 * pick theirs from that list. The random seed is fixed, so equal sizes give equal books.
 */
#include "bench/apoyo/libro_generado.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <random>
#include <set>

#include "core/base/fecha.h"
#include "core/inicio.h"

namespace bench_apoyo {

namespace {

void copiar(const QString& de, const QString& a) {
    QDir().mkpath(a);
    QDirIterator it(de, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString r = it.next();
        const QString destino = a + QLatin1Char('/') + QDir(de).relativeFilePath(r);
        // QFile::copy does not create folders, so the subfolder of each file has to exist first.
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile::copy(r, destino);
    }
}

// The line just written becomes line r of an invoice: its type, side and,
// on the invoice line, the invoice's data.
void marca_factura(core::conexion& db, int r, bool compra, QDate factura, int a) {
    // The row is found through last_insert_rowid(), so this must run right after the line's
    // insert, on the same connection. Another insert in between would mark the wrong row.
    auto st = db.prepara_guardada(QStringLiteral(
        "UPDATE libror SET tipo = ?1, compra = ?2, venta = ?3, fec_fis = ?4, rif_fis = ?5, raz_fis = ?6, fac_fis = ?7, "
        "con_fis = ?8, com_fis = ?9, iva_fis = 'A', contribuye = ?10 WHERE recno = last_insert_rowid()"));
    if (!st) return;
    const bool factura_r = r == 0;
    st.valor()
        .liga(1, QString(QLatin1Char("12345"[r])))
        .liga(2, compra)
        .liga(3, !compra)
        .liga(4, factura_r ? core::fecha_iso(factura) : QString())
        .liga(5, factura_r ? QStringLiteral("J-%1-0").arg(a % 500, 8, 10, QLatin1Char('0')) : QString())
        .liga(6, factura_r ? QStringLiteral("PROVEEDOR %1").arg(a % 500) : QString())
        .liga(7, factura_r ? QStringLiteral("F-%1").arg(a) : QString())
        .liga(8, factura_r ? QStringLiteral("00-%1").arg(a) : QString())
        .liga(9, factura_r && compra ? QStringLiteral("%1").arg(a / 4, 10, 10, QLatin1Char('0')) : QString())
        .liga(10, a % 3 != 0);
    (void)st.valor().ejecuta();
}

}  // namespace

QStringList codigos_detalle(int cuantas) {
    QStringList c;
    // 5 classes, then branches of 4, 6 and 8, leaves filling the rest.
    for (int n = 0; c.size() < cuantas; ++n) {
        // The divisors 5, 20, 120 and 960 are the running products of 5, 4, 6 and 8, so each n
        // gives a different code and the leaf number rises only after 960 codes. For n = 1234 the
        // parts are 5, 3, 2, 3 and 2, which makes 5.3.02.03.002.
        const int clase = 1 + n % 5;
        const int g1 = 1 + (n / 5) % 4;
        const int g2 = 1 + (n / 20) % 6;
        const int g3 = 1 + (n / 120) % 8;
        const int hoja = 1 + n / 960;
        c << QStringLiteral("%1.%2.%3.%4.%5")
                 .arg(clase)
                 .arg(g1)
                 .arg(g2, 2, 10, QLatin1Char('0'))
                 .arg(g3, 2, 10, QLatin1Char('0'))
                 .arg(hoja, 3, 10, QLatin1Char('0'));
    }
    return c;
}

libro_generado::libro_generado(const tamano_libro& t) {
    for (const char* sub : {"origen", "reportes", "recursos"})
        copiar(QStringLiteral(TARVO_FUENTE "/") + QLatin1String(sub), carpeta() + QLatin1String(sub));
    QFile::copy(QStringLiteral(TARVO_FUENTE "/recursos/instalacion.ini"), carpeta() + QStringLiteral("instalacion.ini"));

    // This environment is local to the constructor and ends with it; benchmarks get their own from
    // arrancar.
    auto e = arrancar();
    core::almacen& d = e->datos;
    d.abrir(QStringLiteral("cuenta"));
    d.abrir(QStringLiteral("libro"));
    d.abrir(QStringLiteral("libror"));
    d.abrir(QStringLiteral("xcontrol"));
    core::conexion& db = d.db();
    // Without one transaction around the inserts SQLite would commit each of them separately,
    // which is very slow at these sizes.
    core::transaccion tr(db);
    // Counting from 2 leaves company 1 to the book: empresas = 20 adds 19 rows, and 1 adds none.
    for (int i = 2; i <= t.empresas; ++i) {
        auto st = db.prepara(QStringLiteral("INSERT INTO xcontrol (rif, nombre) VALUES (?1, ?2)"));
        st.valor().liga(1, QStringLiteral("J-%1-0").arg(i, 8, 10, QLatin1Char('0'))).liga(2, QStringLiteral("EMPRESA %1").arg(i));
        (void)st.valor().ejecuta();
    }

    // The lines choose an account modulo the size of this list, so a book with entries needs at
    // least one account.
    const QStringList detalles = codigos_detalle(t.cuentas);
    {
        std::set<QString> grupos;
        auto st = db.prepara(QStringLiteral("INSERT INTO cuenta (codigo, nombre, detalle, nivel) VALUES (?1, ?2, ?3, ?4)"));
        for (const QString& c : detalles) {
            const QStringList partes = c.split(QLatin1Char('.'));
            QString prefijo;
            // The last part is left out because it belongs to the detail account. 5.3.02.03.002
            // yields the groups 5., 5.3., 5.3.02. and 5.3.02.03. at levels 1 to 4, and the account
            // itself is level 5. The set lets each group be written only once, before the first
            // account below it.
            for (int k = 0; k + 1 < partes.size(); ++k) {
                prefijo += partes[k] + QLatin1Char('.');
                if (grupos.insert(prefijo).second) {
                    st.valor().reinicia();
                    st.valor().liga(1, prefijo).liga(2, QStringLiteral("GRUPO ") + prefijo).liga(3, false).liga(4, k + 1);
                    (void)st.valor().ejecuta();
                }
            }
            st.valor().reinicia();
            st.valor().liga(1, c).liga(2, QStringLiteral("CUENTA ") + c).liga(3, true).liga(4, static_cast<int>(partes.size()));
            (void)st.valor().ejecuta();
        }
    }

    std::mt19937 azar(20261229);
    const QDate inicio(2026 - t.anios + 1, 1, 1);
    // Both end days count, hence the 1 added. With anios = 3 the range runs from 2024-01-01 to
    // 2026-12-31, which is 1096 days.
    const int dias = static_cast<int>(inicio.daysTo(QDate(2026, 12, 31))) + 1;
    auto cab = db.prepara(QStringLiteral("INSERT INTO libro (numero, fecha, nombre, actual, debitos, creditos) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    auto lin = db.prepara(QStringLiteral(
        "INSERT INTO libror (numero, fecha, codigo, concepto, monto, tipo, actual) VALUES (?1, ?2, ?3, ?4, ?5, '0', ?6)"));
    std::map<QDate, int> por_dia;
    for (int a = 0; a < t.asientos; ++a) {
        const QDate f = inicio.addDays(static_cast<qint64>(azar() % static_cast<unsigned>(dias)));
        // Entry numbers restart at 1 on each date, so only date and number together identify an
        // entry.
        const int n = ++por_dia[f];
        const QString numero = QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
        const bool actual = azar() % 10 != 0;
        // Invoice books skip this draw, so their random sequence differs from that of a plain book
        // of the same size.
        const int renglones = t.facturas ? 10 : 2 + static_cast<int>(azar() % 5);
        const bool compra = a % 20 != 0;
        const QDate factura = f.addDays(-static_cast<qint64>(azar() % 6));
        std::int64_t total = 0;
        for (int r = 0; r < renglones; ++r) {
            std::int64_t centimos;
            if (r + 1 < renglones) {
                centimos = static_cast<std::int64_t>(azar() % 10000000) + 1;
                if (r % 2) centimos = -centimos;
                total += centimos;
            } else {
                // The last line cancels the sum of the others, so every entry balances. With lines
                // of 5000 and -1200 cents the third is -3800, stored as -38.00. Adding up in whole
                // cents keeps rounding out of the total.
                centimos = -total;
            }
            lin.valor().reinicia();
            lin.valor()
                .liga(1, numero)
                .liga(2, core::fecha_iso(f))
                .liga(3, detalles[static_cast<int>(azar() % static_cast<unsigned>(detalles.size()))])
                .liga(4, QStringLiteral("RENGLON %1").arg(r + 1))
                .liga(5, static_cast<double>(centimos) / 100.0)
                .liga(6, actual);
            (void)lin.valor().ejecuta();
            if (t.facturas && r < 5) marca_factura(db, r, compra, factura, a);
            ++lineas_;
        }
        cab.valor().reinicia();
        // The header's debit and credit totals are stored as 0, not as sums of its lines.
        cab.valor().liga(1, numero).liga(2, core::fecha_iso(f)).liga(3, QStringLiteral("ASIENTO %1").arg(a + 1)).liga(4, actual).liga(5, 0.0).liga(6, 0.0);
        (void)cab.valor().ejecuta();
    }
    (void)tr.confirma();
    d.cerrar_todo();
}

std::unique_ptr<core::entorno> libro_generado::arrancar() {
    auto e = std::make_unique<core::entorno>(srv_);
    core::arrancar(*e, carpeta());
    return e;
}

}  // namespace bench_apoyo
