// The duplication of an entry, on a real installation.
#include <gtest/gtest.h>

#include "ledger/cierres/contab_duplicar_modelo.h"
#include "tests/ledger/cierres/apoyo_cierres.h"

namespace {

using prueba::banco;
using prueba::filas;

// Checks that duplicating an entry copies its header and lines under a new number and date, or
// writes nothing at all. Each case builds a fresh banco, stores a source entry, opens
// contab_duplicar_modelo on the record that pon_cabecera returned, and then asks revisa or grabar
// for the copy. The results are read back with SQL from libro (headers) and libror (lines), which
// are tied together by number and date. The dates here are shared: origen and destino both lie
// inside the selected year, ini to fin.
const QDate ini(2024, 1, 1);
const QDate fin(2024, 12, 31);
const QDate origen(2024, 3, 5);
const QDate destino(2024, 4, 1);

// A deferred purchase entry with its invoice on the type "1" line.
std::int64_t compra(banco& b) {
    prueba::pon_periodos(b, {{QDate(2023, 1, 1), QDate(2023, 12, 31), true}, {ini, fin, false}});
    prueba::selecciona(b, ini, fin, false);
    const std::int64_t r = prueba::pon_cabecera(b, QStringLiteral("0000000007"), origen);
    // Without a WHERE these updates touch whatever rows exist, so each must follow the inserts it
    // is meant for. The amounts given below are in hundredths: 1000 + 160 - 1160 = 0, read back as
    // 10.00, 1.60 and -11.60.
    EXPECT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET actual = 0, compras = 1, debitos = -11.6, creditos = 11.6")).ok());
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000007"), origen, QStringLiteral("6.1.01"), 1000);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000007"), origen, QStringLiteral("1.1.03"), 160);
    prueba::pon_renglon_cierre(b, QStringLiteral("0000000007"), origen, QStringLiteral("2.1.01"), -1160);
    EXPECT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET actual = 0, compra = 1")).ok());
    EXPECT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET tipo = '1', rif_fis = 'J123456789', fac_fis = 'F-77', "
                                              "com_fis = '0000000042', iva_fis = 'A' WHERE codigo = '2.1.01'")).ok());
    return r;
}

// Number and date are left out of the columns, so the lines of a source and of its copy compare
// equal. Ordering by recno also makes the sequence of the lines part of the comparison.
const QString lineas = QStringLiteral(
    "SELECT codigo, printf('%.2f', monto), tipo, compra, venta, actual, cierre, rif_fis, fac_fis, com_fis, iva_fis "
    "FROM libror WHERE numero = ?1 AND fecha = ?2 ORDER BY recno");

// The values are written into the text as quoted literals, because filas is given finished SQL; a
// number passed here must not contain an apostrophe.
QStringList de(banco& b, const QString& numero, QDate fecha) {
    QString sql = lineas;
    sql.replace(QStringLiteral("?1"), QLatin1Char('\'') + numero + QLatin1Char('\''));
    sql.replace(QStringLiteral("?2"), QLatin1Char('\'') + fecha.toString(Qt::ISODate) + QLatin1Char('\''));
    return filas(b, sql);
}

TEST(duplicar, copia_cabecera_y_lineas_con_la_clave_revisada) {
    banco b;
    const std::int64_t r = compra(b);
    ledger::contab_duplicar_modelo m(*b.e, r);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_EQ(m.origen().numero, QStringLiteral("0000000007"));
    // Numbers run per date: destino has no entry and starts at 1, while origen already holds 7 and
    // goes on to 8.
    EXPECT_EQ(m.numero_para(destino).valor_o({}), QStringLiteral("0000000001"));
    EXPECT_EQ(m.numero_para(origen).valor_o({}), QStringLiteral("0000000008"));
    // The source's number is free on another date; typed with blanks.
    ASSERT_EQ(ledger::texto_de(m.revisa(QStringLiteral(" 0000000007 "), destino).valor_o(ledger::rechazo{QStringLiteral("?")})),
              QString());
    // The blanks go to grabar as well, and the stored key below has none. The name and reference
    // are stored in capitals, while the flags and totals come from the source.
    ASSERT_TRUE(m.grabar(QStringLiteral(" 0000000007 "), destino, QStringLiteral("copia"), QStringLiteral("ref nueva")).ok());
    EXPECT_EQ(filas(b, QStringLiteral("SELECT numero, fecha, nombre, referencia, actual, compras, ventas, cierre, "
                                      "printf('%.2f', debitos), printf('%.2f', creditos) FROM libro WHERE fecha = '2024-04-01'")),
              QStringList{QStringLiteral("0000000007|2024-04-01|COPIA|REF NUEVA|0|1|0|0|-11.60|11.60")});
    EXPECT_EQ(de(b, QStringLiteral("0000000007"), destino), de(b, QStringLiteral("0000000007"), origen));
    // Two empty lists would also be equal, so the size and the last line are pinned too.
    EXPECT_EQ(de(b, QStringLiteral("0000000007"), destino).size(), 3);
    EXPECT_EQ(de(b, QStringLiteral("0000000007"), destino).last(),
              QStringLiteral("2.1.01|-11.60|1|1|0|0|0|J123456789|F-77|0000000042|A"));
}

TEST(duplicar, destinos_rehusados_no_escriben_nada) {
    struct caso {
        const char* nombre;
        const char* numero;
        QDate fecha;
        bool periodo_cerrado;
        const char* mensaje;
    };
    // The key is the number and date together: 7 is refused on origen, though the test above
    // accepts it on destino. The reserved form is recognised after trimming and whatever the case,
    // as " cie-2024" shows. The date 2023-06-01 belongs to a stored period, but not to the
    // selected one.
    const caso casos[] = {
        {"numero en blanco", "  ", destino, false, "el número del Asiento no puede estar en blanco..."},
        {"fecha vacia", "0000000001", QDate(), false, "la Fecha no puede estar en blanco..."},
        {"clave usada", "0000000007", origen, false, "Comprobante ya existe..."},
        {"forma del cierre", "CIE-2024", fin, false, "Número reservado para el Asiento de Cierre, indique otro..."},
        {"forma del cierre en minusculas", " cie-2024", fin, false,
         "Número reservado para el Asiento de Cierre, indique otro..."},
        {"fuera del periodo", "0000000001", QDate(2023, 6, 1), false, "La Fecha debe ser del periodo actual..."},
        {"periodo cerrado", "0000000001", destino, true, "La Fecha debe ser del periodo actual..."},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        const std::int64_t r = compra(b);
        // compra selects the year as open, so this second selection has to come after it for the
        // case's flag to hold.
        prueba::selecciona(b, ini, fin, c.periodo_cerrado);
        ledger::contab_duplicar_modelo m(*b.e, r);
        ASSERT_TRUE(m.abrir().ok());
        EXPECT_EQ(ledger::texto_de(m.revisa(QString::fromLatin1(c.numero), c.fecha).valor_o(std::nullopt)),
                  QString::fromUtf8(c.mensaje));
        // grabar must refuse by itself with the same text that revisa gives. The counts then stay
        // at the one header and three lines from compra.
        auto h = m.grabar(QString::fromLatin1(c.numero), c.fecha, QStringLiteral("X"), QStringLiteral("Y"));
        ASSERT_FALSE(h.ok());
        EXPECT_EQ(h.error().mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro")), 1);
        EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libror")), 3);
    }
}

TEST(duplicar, la_copia_de_un_cierre_no_es_cierre) {
    banco b;
    prueba::pon_periodos(b, {{ini, fin, false}});
    prueba::selecciona(b, ini, fin, false);
    // The last argument marks the header, and below the line, as a closing; the copy must lose
    // both marks.
    const std::int64_t r = prueba::pon_cabecera(b, QStringLiteral("CIE-2023"), QDate(2024, 1, 1), true);
    prueba::pon_renglon_cierre(b, QStringLiteral("CIE-2023"), QDate(2024, 1, 1), QStringLiteral("4.1.01"), 500, true);
    ledger::contab_duplicar_modelo m(*b.e, r);
    ASSERT_TRUE(m.abrir().ok());
    ASSERT_TRUE(m.grabar(QStringLiteral("0000000001"), destino, QStringLiteral("D"), QStringLiteral("R")).ok());
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libro WHERE cierre <> 0")), 1);
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libror WHERE cierre <> 0")), 1);
    // Proves that the line was copied; otherwise the count of 1 above would also hold with no
    // copied line.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM libror WHERE fecha = '2024-04-01'")), 1);
}

}  // namespace
