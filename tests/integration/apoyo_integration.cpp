/*
 * Fills and reads the integration tables for the tests. The pon_ functions put their values
 * through one insert helper, which opens the table, binds the values and returns the new row id.
 * The readers open their table, then collect rows as text in recno order, so a test can compare a
 * whole table with a list of strings. All work on the banco passed in and report database errors
 * as test failures.
 */
#include "tests/integration/apoyo_integration.h"

#include <QApplication>
#include <QTest>

namespace prueba {

namespace {

std::int64_t inserta(banco& b, const QString& sql, const QStringList& valores) {
    // The table name is the third word of the statement: "INSERT INTO cuenta (codigo..." split at
    // single spaces gives "cuenta". The statement must therefore keep that form, with one space
    // between words.
    EXPECT_TRUE(b.e->datos.abrir(sql.section(QLatin1Char(' '), 2, 2)));
    auto st = b.db().prepara(sql);
    EXPECT_TRUE(st.ok());
    // A statement that could not be prepared has nothing to bind, so the id returned is 0.
    if (!st) return 0;
    // Parameters count from 1 and the list from 0, so valores[0] goes to ?1.
    for (int i = 0; i < valores.size(); ++i) st.valor().liga(i + 1, valores[i]);
    EXPECT_TRUE(st.valor().ejecuta().ok());
    return b.db().ultimo_id();
}

}  // namespace

// Only the first column is kept, so queries for several fields join them into one. It opens no
// table; the caller does that first.
QStringList lee(banco& b, const QString& sql) {
    QStringList v;
    auto st = b.db().prepara(sql);
    EXPECT_TRUE(st.ok());
    if (!st) return v;
    while (st.valor().paso()) v << st.valor().texto(0);
    return v;
}

void pon_cuenta_integra(banco& b, const QString& codigo, const QString& nombre) {
    inserta(b, QStringLiteral("INSERT INTO cuenta (codigo, nombre) VALUES (?1, ?2)"), {codigo, nombre});
}

// Fills every field set here with text, including a condition of two lines, so a lost or swapped
// field shows up.
integration::norma norma_llena(const QString& numero) {
    integration::norma n;
    n.numero = numero;
    n.nombre = QStringLiteral("VENTAS ") + numero;
    n.codigo = QStringLiteral("1.1.01");
    n.origen = QStringLiteral("/datos/ventas.dbf");
    n.fecha = QStringLiteral("ORI.FECHA");
    n.campo = QStringLiteral("ORI.MONTO");
    n.referencia = QStringLiteral("\"FAC \"+ORI.NUMERO");
    n.condicion = QStringLiteral("ORI.TIPO = \"V\"\nAND ORI.MONTO > 0");
    n.concepto = QStringLiteral("ORI.CLIENTE");
    n.anexo1 = QStringLiteral("/datos/clientes.dbf");
    n.anexo2 = QStringLiteral("/datos/vendedores.dbf");
    return n;
}

// The name passed in replaces the one made by norma_llena; the rest of the row is taken from
// there.
std::int64_t pon_norma(banco& b, const QString& numero, const QString& nombre) {
    integration::norma n = norma_llena(numero);
    return inserta(b,
                   QStringLiteral("INSERT INTO normas (numero, nombre, codigo, origen, fecha, campo, referencia, condicion, "
                                  "concepto, anexo1, anexo2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"),
                   {n.numero, nombre, n.codigo, n.origen, n.fecha, n.campo, n.referencia, n.condicion, n.concepto, n.anexo1,
                    n.anexo2});
}

std::int64_t pon_plantilla(banco& b, const QString& numero, const QString& nombre) {
    return inserta(b, QStringLiteral("INSERT INTO integra (numero, nombre, referencia) VALUES (?1, ?2, 'REF')"),
                   {numero, nombre});
}

std::int64_t pon_linea(banco& b, const QString& numero, const QString& nnorma) {
    return inserta(b, QStringLiteral("INSERT INTO integrar (numero, nnorma, concepto) VALUES (?1, ?2, 'CONCEPTO')"),
                   {numero, nnorma});
}

// Each row becomes one string: numero 01 with nnorma 07 reads "01|07".
QStringList lineas_integrar(banco& b) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("integrar")));
    return lee(b, QStringLiteral("SELECT numero || '|' || nnorma FROM integrar ORDER BY recno"));
}

QStringList filas_integra(banco& b) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("integra")));
    return lee(b, QStringLiteral("SELECT numero || '|' || nombre || '|' || referencia FROM integra ORDER BY recno"));
}

QStringList numeros_normas(banco& b) {
    EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("normas")));
    return lee(b, QStringLiteral("SELECT numero FROM normas ORDER BY recno"));
}

// Focus and keys need an active window, so this waits until the window really is.
void activa(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

}  // namespace prueba
