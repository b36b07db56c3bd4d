// The XLSX and XLS readers: every kind of cell, dates from the cell
// formats, sheet choice, and workbooks that are not what they say.
#include <gtest/gtest.h>

#include <QFile>

#include "core/hoja/fechas_hoja.h"
#include "core/hoja/hoja.h"
#include "tests/core/hoja/fabrica_hoja.h"

namespace {

using core::celda;
using prueba::cadena_xls;
using prueba::celda_xls;
using prueba::doble_xls;
using prueba::le_n;
using prueba::reg;

// One expected cell, with row and column counted from 1. Which of texto and numero is compared
// depends on tipo: errors use texto, and logical values use numero as 0 or 1.
struct esperada {
    int fila, columna;
    celda::clase tipo;
    const char* texto;  // texts and dates
    double numero;
};

// Checks the listed cells and no others. A missing cell ends this function through ASSERT_NE, so
// the remaining entries go unchecked, but the calling test continues.
void revisa(const core::hoja& h, const std::vector<esperada>& celdas) {
    for (const esperada& e : celdas) {
        SCOPED_TRACE(testing::Message() << "fila " << e.fila << " columna " << e.columna);
        const celda* c = h.en(e.fila, e.columna);
        // An empty cell is expected to be absent from the sheet, not present with an empty class.
        if (e.tipo == celda::clase::vacia) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        // Compared as integers so that a failure prints readable values.
        EXPECT_EQ(static_cast<int>(c->tipo), static_cast<int>(e.tipo));
        if (e.tipo == celda::clase::texto || e.tipo == celda::clase::fecha || e.tipo == celda::clase::fecha_hora ||
            e.tipo == celda::clase::error) {
            EXPECT_EQ(c->texto.toStdString(), e.texto);
        } else {
            EXPECT_DOUBLE_EQ(c->numero, e.numero);
        }
    }
}

TEST(xlsx, lee_cada_clase_de_celda) {
    // In these cells, the v of t="s" is an index into the shared strings and s is an index into
    // the cell formats given below. K1 has a format and no value, so it must not appear. The
    // formula cells F1, G1 and M1 carry their stored results, and those are what is expected. The
    // second row has no number either and has to become row 2.
    const std::string datos =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>En línea</t></is></c>"
        "<c r=\"C1\" t=\"s\"><v>1</v></c><c r=\"D1\"><v>-12.5</v></c><c r=\"E1\" t=\"b\"><v>1</v></c>"
        "<c r=\"F1\" t=\"str\"><f>A1&amp;\"x\"</f><v>Añox</v></c><c r=\"G1\"><f>SUM(D1:D9)</f><v>150.25</v></c>"
        "<c r=\"H1\" s=\"1\"><v>45306</v></c><c r=\"I1\" s=\"2\"><v>45306.5</v></c><c r=\"J1\" t=\"e\"><v>#DIV/0!</v></c>"
        "<c r=\"K1\" s=\"1\"/><c r=\"L1\" s=\"3\"><v>7</v></c><c r=\"M1\" t=\"b\"><f>1=2</f><v>0</v></c>"
        "<c r=\"N1\" s=\"4\"><v>12000</v></c></row>"
        // Cells without references follow the one before.
        "<row><c><v>1</v></c><c><v>2</v></c></row>";
    // Format indexes from 0: 1 is the custom date, 2 the built-in date and time 22, 3 has an "s"
    // inside quotes, and 4 has the E of an exponent; the last two must stay numbers. The second
    // shared string joins its two runs into "Rico texto" and leaves out the phonetic text in rPh.
    const QByteArray b = prueba::xlsx_de({{"Datos", "hojas/datos.xml", datos}},
                                         {"Año", "<r><t>Rico </t></r><r><rPr/><t>texto</t></r><rPh><t>ふりがな</t></rPh>"},
                                         "<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
                                         "<numFmt numFmtId=\"165\" formatCode=\"#,##0.00 &quot;Bs&quot;\"/>"
                                         "<numFmt numFmtId=\"166\" formatCode=\"0.00E+00\"/>",
                                         "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"22\"/><xf numFmtId=\"165\"/>"
                                         "<xf numFmtId=\"166\"/>");
    auto h = core::leer_libro(b, QStringLiteral("libro.xlsx"));
    ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
    EXPECT_EQ(h.valor().nombre, QStringLiteral("Datos"));
    EXPECT_EQ(h.valor().ultima_fila, 2);
    // Column N is the fourteenth; the missing K1 does not shorten the count.
    EXPECT_EQ(h.valor().ultima_columna, 14);
    // Day 45306 of the 1900 date system is 2024-01-15, and the fraction .5 is noon. The kind of
    // format decides whether a time is written.
    revisa(h.valor(), {{1, 1, celda::clase::texto, "Año", 0},
                       {1, 2, celda::clase::texto, "En línea", 0},
                       {1, 3, celda::clase::texto, "Rico texto", 0},
                       {1, 4, celda::clase::numero, "", -12.5},
                       {1, 5, celda::clase::logico, "", 1},
                       {1, 6, celda::clase::texto, "Añox", 0},
                       {1, 7, celda::clase::numero, "", 150.25},
                       {1, 8, celda::clase::fecha, "2024-01-15", 0},
                       {1, 9, celda::clase::fecha_hora, "2024-01-15T12:00:00", 0},
                       {1, 10, celda::clase::error, "#DIV/0!", 0},
                       {1, 11, celda::clase::vacia, "", 0},
                       {1, 12, celda::clase::numero, "", 7},  // "Bs" in quotes is no date
                       {1, 13, celda::clase::logico, "", 0},
                       {1, 14, celda::clase::numero, "", 12000},  // an exponent is no date
                       {2, 1, celda::clase::numero, "", 1},
                       {2, 2, celda::clase::numero, "", 2}});
}

TEST(xlsx, elige_la_hoja_por_nombre_o_la_activa) {
    // A1 differs between the sheets, so its value tells which one was read. The second target
    // leaves xl/ and returns, and has to resolve to xl/otra/hoja.xml.
    const std::vector<prueba::hoja_xlsx> hojas = {{"Uno", "worksheets/sheet1.xml", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
                                                  {"Dos", "../xl/otra/hoja.xml", "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"}};
    struct caso {
        const char* nombre;
        int activa;
        const char* pedida;
        double valor;
    };
    // The active index counts from 0. In the last case the first sheet is active, yet the
    // requested name wins, and "dos" finds "Dos" without regard to case.
    for (const caso& c : {caso{"primera", 0, "", 1}, caso{"activa", 1, "", 2}, caso{"por nombre", 0, "dos", 2}}) {
        SCOPED_TRACE(c.nombre);
        auto h = core::leer_libro(prueba::xlsx_de(hojas, {}, {}, "<xf numFmtId=\"0\"/>", c.activa), QStringLiteral("l.xlsx"),
                                  QString::fromUtf8(c.pedida));
        ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
        ASSERT_NE(h.valor().en(1, 1), nullptr);
        EXPECT_EQ(h.valor().en(1, 1)->numero, c.valor);
    }
    // An unknown name is an error that repeats the name; falling back to the active sheet would
    // give the user the wrong data.
    auto falta = core::leer_libro(prueba::xlsx_de(hojas), QStringLiteral("l.xlsx"), QStringLiteral("Tres"));
    ASSERT_FALSE(falta.ok());
    EXPECT_TRUE(falta.error().mensaje.contains(QLatin1String("Tres")));
}

TEST(xlsx, libros_malos_dan_mensaje_con_el_nombre) {
    // A valid workbook, used below for the truncated case.
    const QByteArray bueno = prueba::xlsx_de({{"H", "worksheets/sheet1.xml", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"}}, {"x"});
    struct caso {
        const char* nombre;
        QByteArray datos;
        const char* dice;
    };
    // Each case has one fault and a fragment of the message expected for it. Half a ZIP loses the
    // central directory, which is stored at the end. Index 5 is asked of a table with one text.
    // XFE is column 16385, one past XFD, the last column of a sheet.
    const caso casos[] = {
        {"zip que no es un libro", prueba::zip_de({{"hola.txt", "hola"}}), "no contiene un libro"},
        {"libro sin hojas", prueba::xlsx_de({}), "no tiene ninguna hoja"},
        {"ni zip ni ole", QByteArray("hola, mundo"), "no es un libro"},
        {"zip cortado", bueno.left(bueno.size() / 2), "ZIP"},
        {"texto compartido que no existe",
         prueba::xlsx_de({{"H", "worksheets/sheet1.xml", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>"}}, {"x"}),
         "texto que no existe"},
        {"xml roto", prueba::xlsx_de({{"H", "worksheets/sheet1.xml", "<row r=\"1\"><c r=\"A1\"><v>1</v></row>"}}), "dañada"},
        {"celda fuera de la hoja", prueba::xlsx_de({{"H", "worksheets/sheet1.xml", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"}}),
         "fuera de rango"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto h = core::leer_libro(c.datos, QStringLiteral("malo.xlsx"));
        // error() is read next, so an accepted workbook has to stop the test here.
        ASSERT_FALSE(h.ok());
        EXPECT_TRUE(h.error().mensaje.contains(QString::fromUtf8(c.dice))) << h.error().mensaje.toStdString();
        EXPECT_TRUE(h.error().mensaje.contains(QLatin1String("malo.xlsx"))) << h.error().mensaje.toStdString();
    }
}

// 16 style XFs as Excel writes them, then cell XFs: 16 general, 17 a custom date.
std::string xfs_xls() {
    // Cells refer to XFs by their position among all these records, style XFs included. A reader
    // that skipped the first 16 would give index 17 the wrong format. Each record holds font,
    // format number and 16 more bytes, 20 in total.
    std::string x;
    for (int i = 0; i < 17; ++i) x += reg(0x00E0, le_n(0, 2) + le_n(0, 2) + std::string(16, '\0'));
    x += reg(0x00E0, le_n(0, 2) + le_n(164, 2) + std::string(16, '\0'));
    return x;
}

TEST(xls, lee_registros_de_celda_y_resultados_de_formulas) {
    // The table of texts runs over two CONTINUE records; the second string is
    // cut in the middle and resumes as 16-bit characters.
    const std::string s1 = cadena_xls("C\xF3" "digo");
    // The count announces 10 characters, but only the 5 of "Saldo" fit in this record.
    const std::string s2_inicio = le_n(10, 2) + std::string(1, '\0') + "Saldo";
    // A string resumed in a CONTINUE record starts with a new width flag, here 1 for 16 bits. The
    // five characters are " Año!", which complete the 10. The explicit length keeps the zero
    // bytes, at which a plain literal would end.
    const std::string s2_resto = std::string(1, '\x01') + std::string("\x20\x00\x41\x00\xF1\x00\x6F\x00\x21\x00", 10);
    // Flag 8 puts a run count before the characters and 4 bytes per run after them. A reader has
    // to step over both to stay aligned.
    const std::string s3 = le_n(4, 2) + std::string(1, '\x08') + le_n(1, 2) + "Rico" + le_n(0, 4);  // rich, one run
    // The third string starts exactly at a record boundary, so its CONTINUE holds a normal string
    // header and no extra width flag.
    const std::string sst = reg(0x00FC, le_n(3, 4) + le_n(3, 4) + s1 + s2_inicio) + reg(0x003C, s2_resto) + reg(0x003C, s3);
    // Defines the number format 164 that the XF at index 17 refers to.
    const std::string formatos = reg(0x041E, le_n(164, 2) + cadena_xls("dd/mm/yyyy"));
    std::string celdas;
    // These three cells hold an index into the string table; the fourth stores its text in the
    // record itself.
    celdas += reg(0x00FD, celda_xls(0, 0, 15) + le_n(0, 4));
    celdas += reg(0x00FD, celda_xls(0, 1, 15) + le_n(1, 4));
    celdas += reg(0x00FD, celda_xls(0, 2, 15) + le_n(2, 4));
    celdas += reg(0x0204, celda_xls(0, 3, 15) + cadena_xls("Etiqueta"));
    celdas += reg(0x0203, celda_xls(1, 0, 15) + doble_xls(-3.25));
    celdas += reg(0x027E, celda_xls(1, 1, 15) + le_n((12345u << 2) | 2u | 1u, 4));  // 123.45 as an integer RK over 100
    // Several RK cells in one record: row and first column, then a pair of XF and value per cell,
    // then the last column. The substr drops the XF that celda_xls adds, since each pair has its
    // own. Columns 2 and 3 get 7 with XF 15 and 45306 with XF 17, so the second is a date.
    celdas += reg(0x00BD, celda_xls(1, 2, 15).substr(0, 4) + le_n(15, 2) + le_n((7u << 2) | 2u, 4) + le_n(17, 2) +
                              le_n((45306u << 2) | 2u, 4) + le_n(3, 2));
    // A value byte and then a flag: 0 makes it a logical value, 1 makes it an error code. So 01 00
    // is true, and 07 01 in the next record is #DIV/0!.
    celdas += reg(0x0205, celda_xls(2, 0, 15) + std::string("\x01\x00", 2));
    celdas += reg(0x0205, celda_xls(2, 1, 15) + std::string("\x07\x01", 2));
    // Stands after the 8-byte result in the formula records. No expression follows, so the
    // expected values can come only from the stored results.
    const std::string opciones = std::string(6, '\0');
    celdas += reg(0x0006, celda_xls(2, 2, 15) + doble_xls(1500.75) + opciones);
    // FF FF in the last two bytes says the result is not a double, and the first byte gives its
    // kind: 0 is a text that arrives in a later string record. The reader has to remember this
    // cell until then.
    celdas += reg(0x0006, celda_xls(2, 3, 15) + std::string("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + opciones);
    celdas += reg(0x04BC, std::string(10, '\0'));  // a shared formula between the two
    celdas += reg(0x0207, cadena_xls("Resultado"));
    // Kind 1 is a logical result, with its value in the third byte.
    celdas += reg(0x0006, celda_xls(3, 0, 15) + std::string("\x01\x00\x01\x00\x00\x00\xFF\xFF", 8) + opciones);
    // A formula's number also takes its class from the XF: 17 makes it a date, and .25 of a day is
    // 06:00.
    celdas += reg(0x0006, celda_xls(3, 1, 17) + doble_xls(45306.25) + opciones);
    const std::string otra = reg(0x0203, celda_xls(0, 0, 15) + doble_xls(99));
    // Index 1 makes "Cuentas" active, so the default reading has to pass over the first sheet.
    const QByteArray b = prueba::xls_de(prueba::libro_biff({{"Otra", otra}, {"Cuentas", celdas}}, sst, formatos, xfs_xls(), 1));

    auto h = core::leer_libro(b, QStringLiteral("libro.xls"));
    ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
    EXPECT_EQ(h.valor().nombre, QStringLiteral("Cuentas"));
    EXPECT_EQ(h.valor().ultima_fila, 4);
    EXPECT_EQ(h.valor().ultima_columna, 4);
    revisa(h.valor(), {{1, 1, celda::clase::texto, "Código", 0},
                       {1, 2, celda::clase::texto, "Saldo Año!", 0},
                       {1, 3, celda::clase::texto, "Rico", 0},
                       {1, 4, celda::clase::texto, "Etiqueta", 0},
                       {2, 1, celda::clase::numero, "", -3.25},
                       {2, 2, celda::clase::numero, "", 123.45},
                       {2, 3, celda::clase::numero, "", 7},
                       {2, 4, celda::clase::fecha, "2024-01-15", 0},
                       {3, 1, celda::clase::logico, "", 1},
                       {3, 2, celda::clase::error, "#DIV/0!", 0},
                       {3, 3, celda::clase::numero, "", 1500.75},
                       {3, 4, celda::clase::texto, "Resultado", 0},
                       {4, 1, celda::clase::logico, "", 1},
                       {4, 2, celda::clase::fecha_hora, "2024-01-15T06:00:00", 0}});

    // The same bytes read by name: "otra" finds "Otra" in another case and overrides the active
    // sheet.
    auto primera = core::leer_libro(b, QStringLiteral("libro.xls"), QStringLiteral("otra"));
    ASSERT_TRUE(primera.ok());
    EXPECT_EQ(primera.valor().en(1, 1)->numero, 99);
}

TEST(xls, las_celdas_de_error_dan_su_texto) {
    // Each code once as a stored error and once as a formula's result.
    const std::pair<unsigned char, const char*> codigos[] = {{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"},
                                                            {0x17, "#REF!"},  {0x1D, "#NAME?"},  {0x24, "#NUM!"},
                                                            {0x2A, "#N/A"}};
    std::string celdas;
    std::vector<esperada> esperadas;
    int fila = 0;
    for (const auto& [codigo, texto] : codigos) {
        // Code 0 is a real error, #NULL!, so the flag byte has to decide and not a nonzero code.
        celdas += reg(0x0205, celda_xls(fila, 0, 15) + std::string(1, static_cast<char>(codigo)) + std::string(1, '\x01'));
        // Kind 2 is an error result, with the code in the third byte. The parts add up to 8 bytes,
        // 2 + 1 + 5, followed by six zero bytes; the lengths are explicit because of the zeros.
        celdas += reg(0x0006, celda_xls(fila, 1, 15) + std::string("\x02\x00", 2) + std::string(1, static_cast<char>(codigo)) +
                                  std::string("\x00\x00\x00\xFF\xFF", 5) + std::string(6, '\0'));
        // The records count rows and columns from 0, the expected cells from 1.
        esperadas.push_back({fila + 1, 1, celda::clase::error, texto, 0});
        esperadas.push_back({fila + 1, 2, celda::clase::error, texto, 0});
        ++fila;
    }
    // No string table at all: a workbook without texts has to be readable.
    const QByteArray b = prueba::xls_de(prueba::libro_biff({{"Errores", celdas}}, {}, {}, xfs_xls()));
    auto h = core::leer_libro(b, QStringLiteral("errores.xls"));
    ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
    revisa(h.valor(), esperadas);
}

TEST(xls, libros_malos_dan_mensaje_con_el_nombre) {
    const std::string sin_hojas = prueba::libro_biff({}, {}, {}, xfs_xls());
    // The string table is present but holds no strings, and the cell asks for index 4.
    const std::string texto_ausente =
        prueba::libro_biff({{"H", reg(0x00FD, celda_xls(0, 0, 15) + le_n(4, 4))}}, reg(0x00FC, le_n(0, 4) + le_n(0, 4)), {}, xfs_xls());
    // Bytes 4 and 5 follow the header of the first BOF and hold the version, so 0x0600 becomes
    // 0x0500. This stream has no sheets either, so the expected message also requires the version
    // to be judged first.
    std::string biff5 = sin_hojas;
    biff5[4] = 0x00;
    biff5[5] = 0x05;
    const QByteArray ole = prueba::xls_de(sin_hojas);
    struct caso {
        const char* nombre;
        QByteArray datos;
        const char* dice;
    };
    // The empty stream gives a sound compound file whose Workbook has no BOF. The cut at 600 bytes
    // leaves the 512-byte header and little more, so the container itself cannot be read.
    const caso casos[] = {
        {"libro sin hojas", prueba::xls_de(sin_hojas), "no tiene ninguna hoja"},
        {"texto que no existe", prueba::xls_de(texto_ausente), "texto que no existe"},
        {"Excel 95", prueba::xls_de(biff5), "anterior a 97"},
        {"flujo vacío", prueba::xls_de(std::string()), "no empieza"},
        {"documento cortado", ole.left(600), "compuesto"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto h = core::leer_libro(c.datos, QStringLiteral("malo.xls"));
        ASSERT_FALSE(h.ok());
        EXPECT_TRUE(h.error().mensaje.contains(QString::fromUtf8(c.dice))) << h.error().mensaje.toStdString();
        EXPECT_TRUE(h.error().mensaje.contains(QLatin1String("malo.xls"))) << h.error().mensaje.toStdString();
    }
}

}  // namespace

namespace {

// A sheet large enough to be read in pieces gives what one reading gives,
// also when a row without its number follows a cut.
TEST(xlsx, una_hoja_grande_leida_por_partes) {
  for (const bool con_filas_sin_numero : {false, true}) {
    SCOPED_TRACE(con_filas_sin_numero);
    const std::string relleno(60, 'x');
    std::string filas;
    // Enough rows to pass the size asserted below; with fewer or shorter rows the test could stop
    // covering the reading in pieces.
    const int total = 160000;
    for (int r = 1; r <= total; ++r) {
        const std::string n = std::to_string(r);
        // True for rows 40001, 80001 and 120001. Their number has to come from the row before,
        // even if that row was read in another piece.
        const bool sin_numero = con_filas_sin_numero && r % 40000 == 1 && r > 1;
        // The first cell has no reference and has to land in column A. B cycles through the three
        // shared texts, and C repeats the row number, so a shifted row shows up as a wrong value.
        filas += (sin_numero ? std::string("<row>") : "<row r=\"" + n + "\">") + "<c t=\"inlineStr\"><is><t>" + relleno + "</t></is></c>" +
                 "<c r=\"B" + n + "\" t=\"s\"><v>" + std::to_string(r % 3) + "</v></c><c r=\"C" + n + "\"><v>" + n + "</v></c></row>";
    }
    ASSERT_GT(filas.size(), 9u << 20);
    auto h = core::leer_libro(prueba::xlsx_de({{"H", "worksheets/sheet1.xml", filas}}, {"a", "b", "c"}), QStringLiteral("g.xlsx"));
    ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
    EXPECT_EQ(h.valor().ultima_fila, total);
    // One entry per row: a row lost or read twice where pieces meet would change this count.
    EXPECT_EQ(h.valor().filas.size(), static_cast<size_t>(total));
    // Both ends, two of the rows without a number, the row just before the first of them, and one
    // after the last.
    for (const int r : {1, 40000, 40001, 80001, 123457, total}) {
        SCOPED_TRACE(r);
        ASSERT_NE(h.valor().en(r, 3), nullptr);
        EXPECT_EQ(h.valor().en(r, 3)->numero, r);
        // Row 40000 leaves 1 when divided by 3, so it holds shared text 1, "b".
        EXPECT_EQ(h.valor().en(r, 2)->texto.toStdString(), std::string(1, static_cast<char>('a' + r % 3)));
        EXPECT_EQ(h.valor().en(r, 1)->texto.size(), 60);
    }
  }
}

// Found by fuzzing: a compound file whose directory is broken. libgsf
// leaks a few bytes on it; we answer with a message.
TEST(xls, directorio_roto) {
    // TARVO_FUENTE has to be a string literal, since it is joined to the path at compile time.
    QFile f(QStringLiteral(TARVO_FUENTE "/tests/core/hoja/casos/directorio_roto.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto h = core::leer_libro(f.readAll(), QStringLiteral("roto.xls"));
    ASSERT_FALSE(h.ok());
    EXPECT_TRUE(h.error().mensaje.contains(QLatin1String("roto.xls")));
}

}  // namespace

// A money cell leaves its column out of a loaded sheet, so its format is told apart.
TEST(formatos, moneda) {
    struct caso {
        int id;
        const char* codigo;
        bool moneda;
    };
    // The built-in formats 7, 44 and 4 come without a code, so the number alone decides. In
    // [$Bs.-200A] a symbol precedes the locale and counts as money; [$-409] has a locale and no
    // symbol. A $ found only in the section for negatives, after the semicolon, does not count.
    const caso casos[] = {
        {7, "", true},
        {44, "", true},
        {4, "", false},
        {164, "[$Bs.-200A] #,##0.00", true},
        {165, "[$-409]#,##0.00", false},
        {166, "#,##0.00 \"\u20AC\"", true},
        {167, "0.00;[Red]-$0.00", false},
        {168, "$#,##0.00", true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(core::es_formato_moneda(c.id, QString::fromUtf8(c.codigo)), c.moneda);
    }
}
