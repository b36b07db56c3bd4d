// A spreadsheet loaded as a table: names from row 1, kinds from row 2,
// every row of the used range, and the failures that leave no table.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/datos/estructura.h"
#include "core/datos/sqlite.h"
#include "core/hoja/carga_hoja.h"
#include "tests/core/dbf/carpeta_prueba.h"
#include "tests/core/hoja/fabrica_hoja.h"

namespace {

// The tests build small workbooks in a temporary folder, load them into db and read the resulting
// table back with SQL.
class carga_hoja : public prueba::carpeta_prueba {
protected:
    // The two formats are numbered from 0 in the order given: a cell with style 0 is a plain
    // number and one with style 1 is a date. The fixed name libro.xlsx is the one that the failure
    // test looks for in the messages.
    QString xlsx(const std::string& filas) {
        return escribe(QStringLiteral("libro.xlsx"),
                       prueba::xlsx_de({{"Hoja1", "worksheets/sheet1.xml", filas}}, {}, {}, "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"));
    }
    // Counts the loaded tables still present among the temporary ones. It gives -1 if the query
    // fails, so a failure cannot pass for the expected 0.
    int tablas() {
        auto r = db.escalar(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE type = 'table' AND name LIKE 'tabla%'"));
        EXPECT_TRUE(r.ok());
        return r ? static_cast<int>(r.valor().numero()) : -1;
    }
};

// The text goes into the XML as it is, so it must not hold characters such as < or &.
std::string t(const char* ref, const char* texto) { return std::string("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + texto + "</t></is></c>"; }
// The value is given as text so that the sheet holds exactly those digits. A date is a number of
// days, and only its style tells it from a plain number.
std::string n(const char* ref, const char* v, int estilo = 0) {
    return std::string("<c r=\"") + ref + "\" s=\"" + std::to_string(estilo) + "\"><v>" + v + "</v></c>";
}
std::string b(const char* ref, int v) { return std::string("<c r=\"") + ref + "\" t=\"b\"><v>" + std::to_string(v) + "</v></c>"; }

// Row 2 decides the columns. F is left out because it has no value there, G because its date
// carries a time, and H because it has no title. Later rows are fitted to those kinds: 7 becomes
// text in Codigo, a text in the balance becomes 0, 120 letters are cut to 100 and 45307.75 keeps
// only its day. Row 4 is missing from the sheet but inside the used range, so it becomes an empty
// record and row 5 is number 4.
TEST_F(carga_hoja, columnas_por_la_segunda_fila_y_todas_las_filas) {
    // Column A is empty: the used range starts at B, and nothing at its end is lost.
    const std::string filas =
        "<row r=\"1\">" + t("B1", " Codigo ") + t("C1", "Saldo Inicial") + t("D1", "Activo") + t("E1", "Fecha") + t("F1", "Vacia") +
        t("G1", "ConHora") + t("I1", "Nota") + "</row>"
        "<row r=\"2\">" + t("B2", "1.01.") + n("C2", "1500.456") + b("D2", 1) + n("E2", "45306", 1) + n("G2", "45306.5", 1) +
        n("H2", "5") + t("I2", "primera") + "</row>"
        "<row r=\"3\">" + n("B3", "7") + t("C3", "no es número") + n("F3", "9") + "</row>"
        "<row r=\"5\">" + t("B5", std::string(120, 'x').c_str()) + n("C5", "-2") + b("D5", 0) + n("E5", "45307.75", 1) +
        t("I5", "última") + "</row>";
    std::vector<int> avance;
    auto r = core::cargar_hoja(db, xlsx(filas), QTime(10, 0, 5), [&](int p) { avance.push_back(p); });
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    // The name carries the seconds since midnight: 10 * 3600 + 5 = 36005.
    EXPECT_EQ(r.valor(), QStringLiteral("tabla36005"));
    EXPECT_EQ(avance.front(), 0);
    EXPECT_EQ(avance.back(), 100);

    auto est = core::estructura(db, QStringLiteral("temp"), r.valor());
    ASSERT_TRUE(est.ok());
    QStringList campos;
    for (const core::campo& c : est.valor()) campos << c.nombre + QLatin1Char(' ') + c.declarado;
    // Titles lose their blanks, outside and inside, to become field names. The load puts recno and
    // registro ahead of the sheet's own columns.
    EXPECT_EQ(campos.join(QStringLiteral(", ")),
              QStringLiteral("recno INTEGER, registro NUMERIC(10,0), Codigo CHAR(100), SaldoInicial NUMERIC(16,2), "
                             "Activo LOGICAL, Fecha DATE, Nota CHAR(100)"));
    // Joining with || gives null if one part is null, and group_concat skips nulls. A cell stored
    // as null would therefore make its whole record vanish from this text, so empty cells have to
    // be stored as empty values.
    EXPECT_EQ(texto(QStringLiteral("SELECT group_concat(registro || '|' || Codigo || '|' || SaldoInicial || '|' || Activo || '|' || "
                                   "Fecha || '|' || Nota, ';') FROM (SELECT * FROM tabla36005 ORDER BY recno)")),
              QStringLiteral("1|1.01.|1500.46|1|2024-01-15|primera;2|7|0|0||;3||0|0||;4|") + QString(100, QLatin1Char('x')) +
                  QStringLiteral("|-2|0|2024-01-16|última"));
}

TEST_F(carga_hoja, dos_cargas_en_el_mismo_segundo_no_se_pisan) {
    const QString ruta = xlsx("<row r=\"1\">" + t("A1", "Cod") + "</row><row r=\"2\">" + t("A2", "X") + "</row>");
    auto a = core::cargar_hoja(db, ruta, QTime(0, 0, 7));
    auto b2 = core::cargar_hoja(db, ruta, QTime(0, 0, 7));
    ASSERT_TRUE(a.ok() && b2.ok());
    EXPECT_EQ(a.valor(), QStringLiteral("tabla7"));
    // The second load in the same second takes a suffix; reusing tabla7 would replace data that
    // the first caller still holds by name.
    EXPECT_EQ(b2.valor(), QStringLiteral("tabla7_2"));
    EXPECT_EQ(tablas(), 2);
}

TEST_F(carga_hoja, sin_columnas_utiles_no_hay_tabla) {
    // The first sheet has no row 2 to take kinds from. In the second, column A holds a date with a
    // time and column B has a blank title, so neither can be used.
    for (const std::string& filas : {"<row r=\"1\">" + t("A1", "Cod") + "</row>",
                                     "<row r=\"1\">" + t("A1", "Cod") + t("B1", "  ") + "</row><row r=\"2\">" + n("A2", "45306.5", 1) +
                                         t("B2", "x") + "</row>"}) {
        auto r = core::cargar_hoja(db, xlsx(filas), QTime(1, 0));
        ASSERT_TRUE(r.ok());
        // This is a success with an empty name and not an error, so callers must check the name
        // before they use it in SQL.
        EXPECT_TRUE(r.valor().isEmpty());
    }
    EXPECT_EQ(tablas(), 0);
}

TEST_F(carga_hoja, fallas_no_dejan_tabla) {
    struct caso {
        const char* nombre;
        std::string filas;
        const char* dice;
    };
    // Both columns have a good value in row 2, so each failure below can come only from the
    // titles.
    const std::string fila2 = "<row r=\"2\">" + t("A2", "x") + t("B2", "y") + "</row>";
    // Registro clashes with the field that the load adds itself. Cod and C od are different titles
    // in the sheet but become the same name once blanks are removed.
    const caso casos[] = {
        {"columna Registro", "<row r=\"1\">" + t("A1", "Cod") + t("B1", "Registro") + "</row>" + fila2, "reservado"},
        {"títulos repetidos", "<row r=\"1\">" + t("A1", "Cod") + t("B1", "C od") + "</row>" + fila2, "repetido"},
        {"título que no es texto", "<row r=\"1\">" + t("A1", "Cod") + n("B1", "3") + "</row>" + fila2, "no es un texto"},
        {"título que no es nombre", "<row r=\"1\">" + t("A1", "Cod") + t("B1", "1a\"b") + "</row>" + fila2, "nombre de campo"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto r = core::cargar_hoja(db, xlsx(c.filas), QTime(2, 0));
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error().mensaje.contains(QString::fromUtf8(c.dice))) << r.error().mensaje.toStdString();
        EXPECT_TRUE(r.error().mensaje.contains(QLatin1String("libro.xlsx")));
    }
    auto r = core::cargar_hoja(db, escribe(QStringLiteral("malo.xls"), QByteArray("no soy un libro")), QTime(2, 0));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().mensaje.contains(QLatin1String("malo.xls")));
    // Counted once after all the failures, so a table left behind by one of them would show here.
    EXPECT_EQ(tablas(), 0);
}

TEST_F(carga_hoja, un_xls_trae_los_saldos_calculados) {
    using prueba::celda_xls;
    using prueba::le_n;
    using prueba::reg;
    std::string x;
    for (int i = 0; i < 16; ++i) x += reg(0x00E0, std::string(20, '\0'));
    std::string celdas = reg(0x0204, celda_xls(0, 0, 15) + prueba::cadena_xls("Cuenta")) +
                         reg(0x0204, celda_xls(0, 1, 15) + prueba::cadena_xls("Saldo"));
    // Rows count from 0 in this format: the titles are in row 0, and row 1, the first of this
    // loop, is the one that sets the kinds. The balances are 100.5, 201 and 301.5.
    for (int f = 1; f <= 3; ++f)
        celdas += reg(0x0204, celda_xls(f, 0, 15) + prueba::cadena_xls("C" + std::to_string(f))) +
                  reg(0x0006, celda_xls(f, 1, 15) + prueba::doble_xls(f * 100.5) + std::string(6, '\0'));
    // The extension is in capitals on purpose: the load must accept the file all the same.
    const QString ruta = escribe(QStringLiteral("saldos.XLS"), prueba::xls_de(prueba::libro_biff({{"Saldos", celdas}}, {}, {}, x)));
    auto r = core::cargar_hoja(db, ruta, QTime(3, 0));
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT group_concat(Cuenta || '=' || Saldo, ' ') FROM %1").arg(r.valor())),
              QStringLiteral("C1=100.5 C2=201 C3=301.5"));
}

}  // namespace
