// The entry line card's model over the hub's work tables.
#include <gtest/gtest.h>

#include "ledger/diario/contab_renglon_modelo.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;
using prueba::pon_contador;

const QDate dia(2024, 3, 5);

// One row for each kind of book: compras and ventas are fed to the stored entry, the remaining
// fields are what the model must answer.
struct caso_libro {
    const char* nombre;
    bool compras;
    bool ventas;
    const char* libro;
    const char* primer_tipo;
    bool factura;
    const char* comprobante;  // proposed on the new line
};

TEST(renglon, nuevo_segun_el_libro) {
    const caso_libro casos[] = {
        {"compra", true, false, "C", "1. FACTURA", true, "0000000008"},
        {"venta", false, true, "V", "1. FACTURA", true, ""},
        {"ninguna", false, false, "N", "0. GENERAL", false, ""},
    };
    for (const caso_libro& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // The counter holds the last number used: 0000000007 makes a purchase line propose
        // 0000000008. A sale and an entry of no book propose nothing.
        pon_contador(b, QStringLiteral("0000000007"));
        const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, c.compras, c.ventas);
        prueba::sobre_asiento(b, a);
        ledger::contab_renglon_modelo m(*b.e);
        // The last part of the argument is the entry's difference. The model keeps amounts in
        // hundredths and turns the sign, so -150.00 becomes a saldo of 15000, the amount that
        // would balance the entry. Without that part the saldo is 0.
        ASSERT_TRUE(m.abrir(QStringLiteral("NUEVO,t_lib,t_libr,-150.00")).ok());
        EXPECT_EQ(m.ellibro(), QString::fromLatin1(c.libro));
        EXPECT_EQ(m.tipos().value(0), QString::fromLatin1(c.primer_tipo));
        EXPECT_EQ(m.saldo(), 15000);
        EXPECT_EQ(m.muestra_factura(), c.factura);
        m.al_mostrar_factura();
        EXPECT_EQ(m.l.com_fis, QString::fromLatin1(c.comprobante));
        EXPECT_EQ(m.l.iva_fis, QStringLiteral("A"));
    }
}

TEST(renglon, cuenta_de_detalle_y_presupuesto) {
    banco b;
    // Both accounts exist in the table, yet the model accepts "1.1.01" and refuses "1.", the
    // heading above it. Being found is not enough for a line.
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1."), QStringLiteral("ACTIVO"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    // The table is opened through datos before the plain INSERT writes to it.
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("conta_presu")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO conta_presu (codigo, presupu, nombre) VALUES ('1.1.01', 'P1', 'GASTO')")).ok());
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia);
    prueba::sobre_asiento(b, a);
    ledger::contab_renglon_modelo m(*b.e);
    ASSERT_TRUE(m.abrir(QStringLiteral("NUEVO,t_lib,t_libr")).ok());
    EXPECT_EQ(m.saldo(), 0);
    // Blanks around a typed code are dropped before the lookup.
    EXPECT_EQ(m.cuenta(QStringLiteral("  1.1.01 ")).value_or(QString()), QStringLiteral("CAJA"));
    EXPECT_FALSE(m.cuenta(QStringLiteral("1.")).has_value());
    EXPECT_FALSE(m.cuenta(QStringLiteral("9.9")).has_value());
    EXPECT_FALSE(m.cuenta(QString()).has_value());
    const auto v = m.vinculos(QStringLiteral("1.1.01"));
    // One linked budget account gives two items, because the prompt takes place 0. Real links
    // start at 1.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].nombre, QStringLiteral("Seleccione una cuenta de presupuesto"));
    EXPECT_EQ(v[1].presupu, QStringLiteral("P1"));

    // Saving checks the code again by itself, so a caller that skipped cuenta() still cannot store
    // a heading account.
    m.l.codigo = QStringLiteral("1.");
    auto r = m.grabar();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, QStringLiteral("Código de Cuenta No válido..."));
    m.l.codigo = QStringLiteral("1.1.01");
    m.l.monto = -2500;
    // A new line saves with 1 and an edited one with 2. The fallback 0 stands for an error, so a
    // failed save cannot pass as either.
    ASSERT_EQ(m.grabar().valor_o(0), 1);
    // The columns are joined without separators: 0000000001, 2024-03-05, 1.1.01, -25.00, type 0,
    // actual 1. The -2500 hundredths are stored as -25.00, and number and date come from the
    // entry, not from the test.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || fecha || codigo || printf('%.2f', monto) || tipo || actual FROM libror")).join(QLatin1Char('|')).toStdString(),
              "00000000012024-03-051.1.01-25.0001");
}

TEST(renglon, editar_toma_la_linea_y_su_tipo) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false);
    const std::int64_t r = prueba::pon_linea(b, QStringLiteral("1.1.01"), dia, 990, true, QStringLiteral("0000000001"));
    // Gives the only line a type and a tax letter that the lists do not offer, to see what opening
    // and saving do with each.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET tipo = '9', iva_fis = 'Z', compra = 1")).ok());
    // For EDITAR the line's id goes in as well as the entry's.
    prueba::sobre_asiento(b, a, r);
    ledger::contab_renglon_modelo m(*b.e);
    ASSERT_TRUE(m.abrir(QStringLiteral("EDITAR,t_lib,t_libr,9.90")).ok());
    EXPECT_EQ(m.l.monto, 990);
    // A type not offered for the book falls to the first item.
    EXPECT_EQ(m.l.tipo, QStringLiteral("1"));
    EXPECT_EQ(ledger::indice_iva(m.l.iva_fis), -1);
    m.l.concepto = QStringLiteral("EDITADO");
    ASSERT_EQ(m.grabar().valor_o(0), 2);
    // The two unknown values fare differently: type 9 was replaced by 1 on opening and is saved
    // so, while the letter Z has no place in the list (-1) and is still written back untouched.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT concepto || tipo || iva_fis FROM libror")),
              QStringList{QStringLiteral("EDITADO1Z")});
}

TEST(renglon, rif_del_listin) {
    banco b;
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("listin")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO listin (rif, nombre, direccion) VALUES ('J-1', 'ACME', 'CARACAS')")).ok());
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false);
    prueba::sobre_asiento(b, a);
    ledger::contab_renglon_modelo m(*b.e);
    ASSERT_TRUE(m.abrir(QStringLiteral("NUEVO,t_lib,t_libr")).ok());
    m.l.rif_fis = QStringLiteral("J-1");
    // The lookup takes its key from l.rif_fis and writes its answer into the same line, so the key
    // must be set first.
    m.busca_rif();
    EXPECT_EQ(m.l.raz_fis, QStringLiteral("ACME"));
    EXPECT_EQ(m.l.dir_fis, QStringLiteral("CARACAS"));
    m.l.rif_fis = QStringLiteral("V-2");
    m.busca_rif();
    // A miss overwrites the name found before, so ACME does not stay beside another rif.
    EXPECT_EQ(m.l.raz_fis, QStringLiteral("Sin Registro"));
    // The first class has no letter, and no letter leads back to index 0. That keeps a blank apart
    // from an unknown letter, which gives -1.
    EXPECT_EQ(ledger::letra_iva(ledger::clases_iva()[0]), QString());
    EXPECT_EQ(ledger::indice_iva(QString()), 0);
}

}  // namespace
