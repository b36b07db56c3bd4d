// The engine over a table in memory: what lands on which page, where, and
// what the totals say.
#include <gtest/gtest.h>

#include <cmath>
#include <QDir>
#include <QTemporaryDir>
#include <map>

#include "tests/core/informe/apoyo_informe.h"

namespace prueba {
namespace {

// Letter, 10 mm margins: the body runs from 10 to 269.4 mm, less the
// footer's 10 mm. Detail rows are 5 mm.
const char* const agrupado = R"(
  "pagina": {"papel": "carta", "margenes": {"izquierdo": 10, "derecho": 10, "superior": 10, "inferior": 10}},
  "variables": [
    {"nombre": "tot_cta", "calculo": "suma", "expresion": "monto", "reinicio": "grupo", "grupo": "cta"},
    {"nombre": "tot_mes", "calculo": "suma", "expresion": "monto", "reinicio": "grupo", "grupo": "mes"},
    {"nombre": "tot_pag", "calculo": "suma", "expresion": "monto", "reinicio": "pagina"},
    {"nombre": "tot_gen", "calculo": "suma", "expresion": "monto"},
    {"nombre": "filas", "calculo": "cuenta"},
    {"nombre": "saldo", "calculo": "valor", "expresion": "100 + tot_cta"}
  ],
  "grupos": [
    {"nombre": "cta", "expresion": "cuenta", "repetir_encabezado": true,
     "encabezado": {"alto": 6, "elementos": [{"tipo": "campo", "x": 0, "y": 0, "ancho": 80, "alto": 5, "expresion": "'Cuenta ' + cuenta"}]},
     "pie": {"alto": 6, "elementos": [{"tipo": "campo", "x": 120, "y": 0, "ancho": 30, "alto": 5, "expresion": "tot_cta", "mascara": "999,999,999,999.99"}]}},
    {"nombre": "mes", "expresion": "mes",
     "encabezado": {"alto": 5, "elementos": [{"tipo": "campo", "x": 5, "y": 0, "ancho": 80, "alto": 5, "expresion": "'Mes ' + mes"}]},
     "pie": {"alto": 5, "elementos": [{"tipo": "campo", "x": 140, "y": 0, "ancho": 30, "alto": 5, "expresion": "tot_mes", "mascara": "999,999,999,999.99"}]}}
  ],
  "bandas": {
    "encabezado_pagina": {"alto": 10, "elementos": [
      {"tipo": "etiqueta", "x": 0, "y": 0, "ancho": 50, "alto": 5, "texto": "ENCABEZADO"},
      {"tipo": "pagina", "x": 150, "y": 0, "ancho": 20, "alto": 5, "texto": "Pág. "},
      {"tipo": "paginas", "x": 170, "y": 0, "ancho": 20, "alto": 5, "texto": "de "}]},
    "detalle": {"alto": 5, "elementos": [
      {"tipo": "campo", "x": 10, "y": 0, "ancho": 30, "alto": 5, "expresion": "cuenta"},
      {"tipo": "campo", "x": 100, "y": 0, "ancho": 20, "alto": 5, "expresion": "monto", "mascara": "999,999,999,999.99"},
      {"tipo": "campo", "x": 180, "y": 0, "ancho": 15, "alto": 5, "expresion": "saldo", "mascara": "999,999.99"}]},
    "pie_pagina": {"alto": 10, "elementos": [
      {"tipo": "campo", "x": 160, "y": 2, "ancho": 30, "alto": 5, "expresion": "tot_pag", "mascara": "999,999,999,999.99"}]},
    "resumen": {"alto": 8, "elementos": [
      {"tipo": "campo", "x": 175, "y": 0, "ancho": 20, "alto": 5, "expresion": "tot_gen", "mascara": "999,999,999,999.99"},
      {"tipo": "campo", "x": 0, "y": 0, "ancho": 20, "alto": 5, "expresion": "filas"}]}
  })";

// Texts whose box starts at x (paper millimetres).
QStringList en_x(const pagina& p, double x) {
    // The layouts give x from the left margin, which is 10 mm here, so an element at x 100 is
    // looked up at 110. Since each column has its own x, this reads one column from top to bottom.
    // The tolerance absorbs rounding in the added margin.
    QStringList l;
    for (const trazo& t : p.trazos)
        if (t.tipo == core::informe::tipo_trazo::texto && std::fabs(t.caja.left() - x) < 1e-6) l << t.texto;
    return l;
}

// Cents of 0.10, 0.20, 0.30 ... by row, so doubles would drift.
double monto_de(int i) { return (i % 7 + 1) / 10.0 * (i % 3 == 0 ? -1 : 1); }
// The same amount as monto_de in whole cents, so expected sums are exact. Row 0 gives -0.10 and
// -10, row 1 gives 0.20 and 20, row 3 gives -0.40 and -40. Change both functions together.
std::int64_t cent_de(int i) { return (i % 7 + 1) * 10 * (i % 3 == 0 ? -1 : 1); }

// Two rows on one page, checked for drawing order and position. Group footers close from the
// inside out, month before account; the summary follows and the page footer is drawn last. The
// running saldo is 100 + 1234.50 = 1334.50, then 1334.75 after the second row.
TEST(motor, coloca_bandas_y_textos_en_su_lugar) {
    movimientos m;
    m.fila("A", "01", 1234.5);
    m.fila("A", "01", 0.25);
    auto doc = m.componer(json_informe(agrupado));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    ASSERT_EQ(doc.valor().paginas.size(), 1u);
    const pagina& p = doc.valor().paginas[0];
    EXPECT_EQ(textos(p), (QStringList{"ENCABEZADO", "Pág. 1", "de 1", "Cuenta A", "Mes 01", "A", "1.234,50", "1.334,50",
                                      "A", "0,25", "1.334,75", "1.234,75", "1.234,75", "1.234,75", "2", "1.234,75"}));
    // Page header at the top margin; group headers 10 and 16 mm below; rows 5 mm apart.
    const trazo* enc = busca(p, "ENCABEZADO");
    // busca gives a null pointer when the text is not on the page, so the test stops here before
    // using it.
    ASSERT_TRUE(enc);
    EXPECT_DOUBLE_EQ(enc->caja.top(), 10);
    // Tops add up the band heights: the margin of 10 plus the page header's 10 gives 20, the
    // account header's 6 gives 26, the month header's 5 gives 31, and one row of 5 gives 36.
    EXPECT_DOUBLE_EQ(busca(p, "Cuenta A")->caja.top(), 20);
    EXPECT_DOUBLE_EQ(busca(p, "Mes 01")->caja.top(), 26);
    EXPECT_DOUBLE_EQ(busca(p, "1.234,50")->caja.top(), 31);
    EXPECT_DOUBLE_EQ(busca(p, "1.234,50")->caja.left(), 110);
    EXPECT_DOUBLE_EQ(busca(p, "0,25")->caja.top(), 36);
    // The page footer sits on the bottom margin, whatever the body holds.
    EXPECT_EQ(en_x(p, 170), QStringList{"1.234,75"});
    for (const trazo& t : p.trazos) {
        if (std::fabs(t.caja.left() - 170) < 1e-6) {
            // Paper height less the bottom margin and the footer band's own height, plus the
            // element's y of 2: 261.4 mm.
            EXPECT_DOUBLE_EQ(t.caja.top(), 279.4 - 10 - 10 + 2);
        }
    }
}

// Composes 400 rows over many pages, then reads the printed figures back and adds them in cents.
// Group, page and report totals must match sums kept apart in integers, so a drift of one cent
// fails.
TEST(motor, totales_de_grupo_pagina_e_informe_exactos) {
    movimientos m;
    std::map<QString, std::int64_t> por_cta, por_mes;
    std::int64_t total = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        // Accounts change each 90 rows and months each 30, so an account runs through 01, 02 and
        // 03 once and no pair of account and month comes back later. Row 100 is in C1, month 01.
        // The last account, C4, has 40 rows and two months.
        const QString cta = QStringLiteral("C%1").arg(i / 90);
        const QString mes = QStringLiteral("%1").arg(i / 30 % 3 + 1, 2, 10, QLatin1Char('0'));
        m.fila(cta.toUtf8().constData(), mes.toUtf8().constData(), monto_de(i));
        por_cta[cta] += cent_de(i);
        // The month's key carries the account too, because month 01 of C0 and month 01 of C1 are
        // different groups.
        por_mes[cta + mes] += cent_de(i);
        total += cent_de(i);
    }
    auto doc = m.componer(json_informe(agrupado));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    const auto& paginas = doc.valor().paginas;
    // Enough pages for breaks to fall inside groups, where totals by page and by group part ways.
    ASSERT_GT(paginas.size(), 5u);

    std::vector<std::int64_t> cuentas, meses;
    std::int64_t suma_paginas = 0;
    int filas = 0;
    for (size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const pagina& p = paginas[i];
        // Every page is numbered out of the final count.
        EXPECT_TRUE(busca(p, QStringLiteral("Pág. %1").arg(i + 1)));
        EXPECT_TRUE(busca(p, QStringLiteral("de %1").arg(paginas.size())));
        std::int64_t en_pagina = 0;
        // Column 110 holds the row amounts, x 100 plus the margin. The sum is taken from the
        // printed text, so it covers what the reader sees.
        for (const QString& t : en_x(p, 110)) en_pagina += centimos(t);
        filas += static_cast<int>(en_x(p, 110).size());
        // The page footer adds up exactly the rows printed on that page.
        ASSERT_EQ(en_x(p, 170).size(), 1u);
        EXPECT_EQ(centimos(en_x(p, 170)[0]), en_pagina);
        suma_paginas += en_pagina;
        // Account footers print at 130 and month footers at 150. They are gathered across pages,
        // since a group may close on a later page than it began.
        for (const QString& t : en_x(p, 130)) cuentas.push_back(centimos(t));
        for (const QString& t : en_x(p, 150)) meses.push_back(centimos(t));
    }
    // Together with the sum below, this shows that page breaks neither lose a row nor print one
    // twice.
    EXPECT_EQ(filas, n);
    EXPECT_EQ(suma_paginas, total);
    std::vector<std::int64_t> esperadas_cta, esperadas_mes;
    // The map walks its keys in sorted order, which is also the order in which the groups were
    // fed: C0 to C4, and the months rising inside each account. That is what allows comparing the
    // two lists item by item.
    for (const auto& [k, v] : por_cta) esperadas_cta.push_back(v);
    for (const auto& [k, v] : por_mes) esperadas_mes.push_back(v);
    EXPECT_EQ(cuentas, esperadas_cta);
    EXPECT_EQ(meses, esperadas_mes);
    const pagina& ultima = paginas.back();
    EXPECT_EQ(centimos(en_x(ultima, 185).value(0)), total);
    EXPECT_TRUE(busca(ultima, QString::number(n)));
}

// One account and one month over 120 rows, so the breaks come from lack of room alone. It checks
// how many rows fit on a page and which group headers return after a break.
TEST(motor, salto_de_pagina_repite_el_encabezado_pedido) {
    movimientos m;
    for (int i = 0; i < 120; ++i) m.fila("A", "01", 1);
    auto doc = m.componer(json_informe(agrupado));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    const auto& paginas = doc.valor().paginas;
    ASSERT_EQ(paginas.size(), 3u);
    // Page 1: body 20..259.4 holds the two group headers (11 mm) and 45 rows.
    EXPECT_EQ(en_x(paginas[0], 110).size(), 45u);
    for (size_t i = 1; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The account's header comes back on top of the page; the month's, not asked, does not.
        EXPECT_EQ(con_prefijo(paginas[i], "Cuenta "), QStringList{"Cuenta A"});
        EXPECT_TRUE(con_prefijo(paginas[i], "Mes ").isEmpty());
        EXPECT_DOUBLE_EQ(busca(paginas[i], "Cuenta A")->caja.top(), 20);
    }
    // Only the 6 mm account header is repeated, leaving 233.4 mm, so one more row fits than on the
    // first page.
    EXPECT_EQ(en_x(paginas[1], 110).size(), 46u);
    EXPECT_EQ(en_x(paginas[2], 110).size(), 120u - 45 - 46);
    // Running value: 100 plus the account's sum so far, across pages.
    EXPECT_EQ(en_x(paginas[2], 190).back(), QStringLiteral("220,00"));
}

// Five rows in three accounts give three pages: each account starts on its own page, and the first
// one does not leave a blank page before it.
TEST(motor, grupo_con_pagina_nueva_empieza_cada_una_en_su_pagina) {
    movimientos m;
    for (const char* c : {"A", "A", "B", "C", "C"}) m.fila(c, "01", 1);
    QByteArray json = json_informe(agrupado);
    // Edits the shared layout as text. If that fragment of agrupado is ever reworded, the
    // replacement finds nothing and the page count below fails.
    json.replace(R"("repetir_encabezado": true,)", R"("repetir_encabezado": true, "pagina_nueva": true,)");
    auto doc = m.componer(json);
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    ASSERT_EQ(doc.valor().paginas.size(), 3u);
    const char* cuentas[] = {"Cuenta A", "Cuenta B", "Cuenta C"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(con_prefijo(doc.valor().paginas[i], "Cuenta "), QStringList{cuentas[i]});
}

// A small layout with one detail field whose band or element has a condition.
QByteArray con_condiciones(const char* banda, const char* elemento, bool oculta = false) {
    // The conditions go inside JSON quotes, while %3 stands without them because oculta is a JSON
    // boolean. The three values are filled in a single call, so text inside one is not taken for
    // another placeholder.
    return json_informe(QStringLiteral(R"(
      "variables": [{"nombre": "total", "calculo": "suma", "expresion": "monto"}],
      "bandas": {
        "detalle": {"alto": 5, "oculta": %3, "imprimir_si": "%1", "elementos": [
          {"tipo": "campo", "x": 0, "y": 0, "ancho": 30, "alto": 5, "expresion": "nota"},
          {"tipo": "campo", "x": 40, "y": 0, "ancho": 30, "alto": 5, "expresion": "monto", "mascara": "999,999.99", "imprimir_si": "%2"}]},
        "resumen": {"alto": 5, "elementos": [{"tipo": "campo", "x": 0, "y": 0, "ancho": 30, "alto": 5, "expresion": "total", "mascara": "999,999.99"}]}
      })")
                            .arg(QLatin1String(banda), QLatin1String(elemento), oculta ? "true" : "false")
                            .toUtf8()
                            .constData());
}

// A print condition on a band or an element, or a hidden detail, affects what is drawn and not
// what is added up. In the four cases the total stays 1 - 2 + 3 = 2,00, even when the row of -2 or
// all the rows are not shown.
TEST(motor, imprimir_si_y_detalle_oculto) {
    struct caso {
        const char* nombre;
        const char* banda;
        const char* elemento;
        bool oculta;
        QStringList esperados;
    };
    const caso casos[] = {
        {"sin condiciones", "", "", false, {"uno", "1,00", "dos", "-2,00", "tres", "3,00", "2,00"}},
        {"banda por monto", "monto > 0", "", false, {"uno", "1,00", "tres", "3,00", "2,00"}},
        {"elemento por global", "", "xmostrar", false, {"uno", "dos", "tres", "2,00"}},
        {"detalle oculto", "", "", true, {"2,00"}},
    };
    movimientos m;
    m.fila("A", "01", 1, "uno");
    m.fila("A", "01", -2, "dos");
    m.fila("A", "01", 3, "tres");
    // The element's condition names this global directly. While it is false the amounts disappear,
    // but the notes beside them still print.
    m.g.escribir(QStringLiteral("xmostrar"), valor(false));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto doc = m.componer(con_condiciones(c.banda, c.elemento, c.oculta));
        ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
        EXPECT_EQ(textos(doc.valor().paginas[0]), c.esperados);
    }
}

// Unlike a band's own condition, the condition of the run removes the row altogether: it is not
// printed and does not count in any total. Without the -5, account A adds up 1,00 and the report
// 3,00.
TEST(motor, condicion_de_impresion_deja_fuera_filas_y_sus_montos) {
    movimientos m;
    m.fila("A", "01", 1, "a1");
    m.fila("A", "01", -5, "fuera");
    m.fila("B", "01", 2, "b1");
    QByteArray json = json_informe(agrupado);
    // The account's footer also prints the note of the group's last row.
    json.replace(R"("expresion": "tot_cta", "mascara": "999,999,999,999.99"}]})",
                 R"("expresion": "tot_cta", "mascara": "999,999,999,999.99"},
                    {"tipo": "campo", "x": 60, "y": 0, "ancho": 30, "alto": 5, "expresion": "nota"}]})");
    // The second argument is the condition of the run. Account A closes after the row marked fuera
    // has been passed over, and its footer must still read the last accepted row, a1.
    auto doc = m.componer(json, QStringLiteral("monto > 0"));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    const pagina& p = doc.valor().paginas[0];
    EXPECT_EQ(en_x(p, 110), (QStringList{"1,00", "2,00"}));
    EXPECT_EQ(en_x(p, 130), (QStringList{"1,00", "2,00"}));
    // The note in the account footers, at x 60 plus the margin. It would show fuera if skipped
    // rows replaced the group's last one.
    EXPECT_EQ(en_x(p, 70), (QStringList{"a1", "b1"}));
    EXPECT_EQ(en_x(p, 185), QStringList{"3,00"});
}

// A field with crecer wraps its text and makes its row taller, and the next row starts where the
// taller one ends.
TEST(motor, texto_que_crece_empuja_la_fila_siguiente) {
    movimientos m;
    m.fila("A", "01", 0, "uno dos tres cuatro cinco seis siete ocho nueve diez once");
    m.fila("A", "01", 0, "corto");
    auto doc = m.componer(json_informe(R"(
      "bandas": {"detalle": {"alto": 5, "elementos": [
        {"tipo": "campo", "x": 0, "y": 0, "ancho": 25, "alto": 5, "expresion": "nota", "crecer": true},
        {"tipo": "campo", "x": 40, "y": 0, "ancho": 30, "alto": 5, "expresion": "monto", "mascara": "999.99", "blanco_si_cero": true},
        {"tipo": "campo", "x": 80, "y": 0, "ancho": 30, "alto": 5, "expresion": "no_existe"}]}})"));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    const pagina& p = doc.valor().paginas[0];
    const trazo& largo = p.trazos[0];
    // At least three lines. The exact number depends on the font's widths, so only a lower bound
    // is asked.
    EXPECT_GE(largo.texto.count(QLatin1Char('\n')), 2);
    // Each break stands where a space was, so putting the spaces back must give the original note,
    // with no word lost or cut.
    EXPECT_EQ(QString(largo.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')),
              QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez once"));
    const trazo* corto = busca(p, "corto");
    ASSERT_TRUE(corto);
    EXPECT_DOUBLE_EQ(corto->caja.top(), largo.caja.bottom());
    // Without growth the second row would start at 15, the top margin of 10 plus one row of 5.
    EXPECT_GT(corto->caja.top(), 10 + 5);
    // A zero left blank, and an undefined name printing empty.
    EXPECT_EQ(p.trazos[1].texto, QString());
    EXPECT_EQ(p.trazos[2].texto, QString());
}

// A wrong expression makes the whole composition fail with a message that quotes it. A syntax
// error also names the band and the element, counted from 1, whereas the errors met while
// evaluating quote the expression alone.
TEST(motor, expresion_mala_da_su_mensaje) {
    struct caso {
        const char* nombre;
        const char* expresion;
        const char* mensaje;
    };
    const caso casos[] = {
        {"sintaxis", "monto +", "Expresión inválida en el reporte (detalle, elemento 1): monto +"},
        {"tipos al evaluar", "cuenta * 2", "Error al evaluar en el reporte: cuenta * 2"},
        {"división por cero", "monto / 0", "Error al evaluar en el reporte: monto / 0"},
    };
    movimientos m;
    // Gives the two evaluation cases a row to work on: a text times a number, and a division by
    // zero.
    m.fila("A", "01", 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto doc = m.componer(json_informe(QStringLiteral(R"("bandas": {"detalle": {"alto": 5, "elementos": [
            {"tipo": "campo", "x": 0, "y": 0, "ancho": 25, "alto": 5, "expresion": "%1"}]}})")
                                               .arg(QLatin1String(c.expresion))
                                               .toUtf8()
                                               .constData()));
        ASSERT_FALSE(doc.ok());
        // Compares just the beginning, so the engine may add detail after the quoted expression.
        EXPECT_TRUE(doc.error().mensaje.startsWith(QString::fromUtf8(c.mensaje))) << doc.error().mensaje.toStdString();
    }
    // With no bands in the layout, the condition of the run is the one expression that can fail.
    auto doc = m.componer(json_informe(R"("bandas": {})"), QStringLiteral("monto >"));
    ASSERT_FALSE(doc.ok());
    EXPECT_TRUE(doc.error().mensaje.contains(QStringLiteral("condición de impresión")));
}

// An empty table still gives a page with its summary, where the total is zero. No group opens, so
// no account header appears.
TEST(motor, sin_filas_da_una_pagina_con_su_resumen) {
    movimientos m;
    auto doc = m.componer(json_informe(agrupado));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    ASSERT_EQ(doc.valor().paginas.size(), 1u);
    EXPECT_EQ(en_x(doc.valor().paginas[0], 185), QStringList{"0,00"});
    EXPECT_TRUE(con_prefijo(doc.valor().paginas[0], "Cuenta").isEmpty());
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

// Four kinds of element in a title band, then the limits on where a picture may come from: a file
// inside the images folder is loaded, a path leading out of it is refused and a missing file gets
// its own message.
TEST(motor, fecha_hora_numero_llano_e_imagen_confinada) {
    movimientos m;
    m.fila("A", "01", 1234.5);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("img"));
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("img/logo.png"))));
    m.carpeta_imagenes = dir.path();
    // Builds the same layout around a given picture name, so the good and bad cases differ in
    // nothing else.
    auto con_imagen = [](const char* archivo) {
        return json_informe(QStringLiteral(R"x("bandas": {"titulo": {"alto": 12, "elementos": [
            {"tipo": "imagen", "x": 0, "y": 0, "ancho": 20, "alto": 10, "archivo": "%1"},
            {"tipo": "fecha", "x": 30, "y": 0, "ancho": 30, "alto": 5, "texto": "Fecha: "},
            {"tipo": "hora", "x": 70, "y": 0, "ancho": 30, "alto": 5},
            {"tipo": "campo", "x": 110, "y": 0, "ancho": 30, "alto": 5, "expresion": "1234.5 / 4"}]}})x")
                                .arg(QLatin1String(archivo))
                                .toUtf8()
                                .constData());
    };
    auto doc = m.componer(con_imagen("img/logo.png"));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    const pagina& p = doc.valor().paginas[0];
    ASSERT_EQ(p.trazos.size(), 4u);
    EXPECT_EQ(p.trazos[0].tipo, core::informe::tipo_trazo::imagen);
    // The pixels are kept in the document's own list of pictures, at their original size. The 20
    // by 10 mm of the element are a matter of the box, not of the stored image.
    EXPECT_EQ(doc.valor().imagenes.at(0).size(), QSize(20, 10));
    // The picture is not among the texts. A number without a mask keeps its decimals: 1234.5 / 4 =
    // 308.625, printed with a comma and not rounded to two places.
    EXPECT_EQ(textos(p), (QStringList{"Fecha: 09/03/2026", "02:05:00 PM", "308,625"}));
    // Two ways of leaving the folder: climbing with a relative path and starting from the root.
    for (const char* fuera : {"../fuera.png", "/etc/hostname"}) {
        SCOPED_TRACE(fuera);
        auto mal = m.componer(con_imagen(fuera));
        ASSERT_FALSE(mal.ok());
        EXPECT_TRUE(mal.error().mensaje.contains(QStringLiteral("fuera de la carpeta de instalación")));
    }
    auto falta = m.componer(con_imagen("img/no_hay.png"));
    ASSERT_FALSE(falta.ok());
    // The message repeats the name as the layout gives it, relative to the folder, without the
    // folder's full path.
    EXPECT_EQ(falta.error().mensaje, QStringLiteral("No se encuentra el archivo img/no_hay.png"));
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

// Ten levels keyed on ever longer prefixes of the note: a change at one
// level closes it and every level inside it, innermost first.
TEST(motor, diez_niveles_cierran_y_abren_en_orden) {
    // The levels are generated as JSON text, outermost first, since the order of the list is the
    // order of nesting.
    QString grupos;
    for (int k = 1; k <= 10; ++k) {
        if (k > 1) grupos += QLatin1Char(',');
        // arg replaces each %1 at once, so level 3 is named g3, is keyed on SUBSTR(nota, 1, 3) and
        // prints E3 and P3.
        grupos += QStringLiteral(R"x({"nombre": "g%1", "expresion": "SUBSTR(nota, 1, %1)",
          "encabezado": {"alto": 1, "elementos": [{"tipo": "etiqueta", "alto": 1, "ancho": 5, "texto": "E%1"}]},
          "pie": {"alto": 1, "elementos": [{"tipo": "etiqueta", "alto": 1, "ancho": 5, "texto": "P%1"}]}})x")
                      .arg(k);
    }
    const QByteArray json = json_informe(
        (QStringLiteral(R"x("grupos": [%1], "bandas": {"detalle": {"alto": 1, "elementos": [
          {"tipo": "campo", "alto": 1, "ancho": 30, "expresion": "nota"}]}})x")
             .arg(grupos))
            .toUtf8()
            .constData());
    movimientos m;
    // The second note differs from the first at its tenth letter, so only level 10 changes. The
    // third differs from the second at the ninth, which changes levels 9 and 10.
    for (const char* n : {"AAAAAAAAAA", "AAAAAAAAAB", "AAAAAAAABA"}) m.fila("A", "01", 1, n);
    auto doc = m.componer(json);
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    QStringList esperado;
    for (int k = 1; k <= 10; ++k) esperado << QStringLiteral("E%1").arg(k);
    // After the second row, level 10 closes before level 9, and they open again as 9 and then 10.
    // The outer eight stay open until the end, when the ten close from the inside out.
    esperado << "AAAAAAAAAA" << "P10" << "E10" << "AAAAAAAAAB" << "P10" << "P9" << "E9" << "E10" << "AAAAAAAABA";
    for (int k = 10; k >= 1; --k) esperado << QStringLiteral("P%1").arg(k);
    EXPECT_EQ(textos(doc.valor().paginas[0]), esperado);
}

// Carried totals: the page header says what comes from the pages before
// ("vienen"), the footer what goes on ("van"), what this page adds and how
// many rows it holds; account groups break across pages.
const char* const llevados = R"(
  "pagina": {"papel": "carta", "margenes": {"izquierdo": 10, "derecho": 10, "superior": 10, "inferior": 10}},
  "variables": [
    {"nombre": "tot_cta", "calculo": "suma", "expresion": "monto", "reinicio": "grupo", "grupo": "cta"},
    {"nombre": "tot_pag", "calculo": "suma", "expresion": "monto", "reinicio": "pagina"},
    {"nombre": "filas_pag", "calculo": "cuenta", "reinicio": "pagina"},
    {"nombre": "tot_gen", "calculo": "suma", "expresion": "monto"},
    {"nombre": "filas", "calculo": "cuenta"}
  ],
  "grupos": [
    {"nombre": "cta", "expresion": "cuenta", "repetir_encabezado": true,
     "encabezado": {"alto": 6, "elementos": [{"tipo": "campo", "x": 0, "y": 0, "ancho": 80, "alto": 5, "expresion": "'Cuenta ' + cuenta"}]},
     "pie": {"alto": 6, "elementos": [{"tipo": "campo", "x": 50, "y": 0, "ancho": 30, "alto": 5, "expresion": "tot_cta", "mascara": "999,999,999,999.99"}]}}
  ],
  "bandas": {
    "encabezado_pagina": {"alto": 10, "elementos": [
      {"tipo": "campo", "x": 120, "y": 0, "ancho": 30, "alto": 5, "expresion": "tot_gen", "mascara": "999,999,999,999.99"},
      {"tipo": "campo", "x": 160, "y": 0, "ancho": 20, "alto": 5, "expresion": "filas"}]},
    "detalle": {"alto": 5, "elementos": [
      {"tipo": "campo", "x": 90, "y": 0, "ancho": 30, "alto": 5, "expresion": "monto", "mascara": "999,999,999,999.99"}]},
    "pie_pagina": {"alto": 10, "elementos": [
      {"tipo": "campo", "x": 130, "y": 2, "ancho": 30, "alto": 5, "expresion": "tot_gen", "mascara": "999,999,999,999.99"},
      {"tipo": "campo", "x": 100, "y": 2, "ancho": 30, "alto": 5, "expresion": "tot_pag", "mascara": "999,999,999,999.99"},
      {"tipo": "campo", "x": 20, "y": 2, "ancho": 15, "alto": 5, "expresion": "filas_pag"},
      {"tipo": "campo", "x": 40, "y": 2, "ancho": 15, "alto": 5, "expresion": "filas"}]}
  })";

// Checks each page against two running figures kept by the test: the header must show them as they
// stood before the page, the footer as they stand after it. Any row counted on the wrong side of a
// break makes the two disagree.
TEST(motor, van_y_vienen_pagina_por_pagina) {
    struct caso {
        const char* nombre;
        std::vector<int> por_cuenta;  // rows of each account, in order
    };
    // 100 rows of one account fill page 1 with 46 and move the 47th on; uneven
    // accounts put a group's header, rows and footer at every page's edge.
    const caso casos[] = {{"una cuenta", {100}}, {"cuentas que cruzan páginas", {37, 51, 8, 60, 1, 44, 23}}};
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        movimientos m;
        std::vector<std::int64_t> por_cta;
        int i = 0;
        for (size_t k = 0; k < c.por_cuenta.size(); ++k) {
            por_cta.push_back(0);
            for (int j = 0; j < c.por_cuenta[k]; ++j, ++i) {
                const std::string cta = "C" + std::to_string(k);
                // With a single account each row is 1.00, so the carried total equals the number
                // of rows. The other case uses mixed signs and tenths. The line below must choose
                // the same way, as it keeps the expected cents.
                m.fila(cta.c_str(), "01", c.por_cuenta.size() == 1 ? 1.0 : monto_de(i));
                por_cta.back() += c.por_cuenta.size() == 1 ? 100 : cent_de(i);
            }
        }
        auto doc = m.componer(json_informe(llevados));
        ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
        const auto& paginas = doc.valor().paginas;
        ASSERT_GE(paginas.size(), 3u);
        // These two live outside the page loop, because they carry the figures from one page to
        // the next.
        std::int64_t vienen = 0;
        int filas_antes = 0;
        std::vector<std::int64_t> cuentas;
        for (size_t p = 0; p < paginas.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const pagina& pg = paginas[p];
            std::int64_t en_pagina = 0;
            // Row amounts print at 100 in this layout. The group totals are at 60 and the page's
            // own sum at 110, so they do not enter this sum.
            for (const QString& t : en_x(pg, 100)) en_pagina += centimos(t);
            const int filas = static_cast<int>(en_x(pg, 100).size());
            ASSERT_EQ(en_x(pg, 130).size(), 1u);  // the header's figure
            // Compared before this page's rows are added, so on the first page it must be zero.
            EXPECT_EQ(centimos(en_x(pg, 130)[0]), vienen);
            EXPECT_EQ(en_x(pg, 170), QStringList{QString::number(filas_antes)});
            ASSERT_EQ(en_x(pg, 110).size(), 1u);  // the footer's
            EXPECT_EQ(centimos(en_x(pg, 110)[0]), en_pagina);
            EXPECT_EQ(en_x(pg, 30), QStringList{QString::number(filas)});
            // Moved forward between the header's checks and the footer's. Done earlier, the header
            // would be compared with a total that already includes its own page.
            vienen += en_pagina;
            filas_antes += filas;
            EXPECT_EQ(centimos(en_x(pg, 140).value(0)), vienen);
            EXPECT_EQ(en_x(pg, 50), QStringList{QString::number(filas_antes)});
            // Account footers, collected across pages because a footer can land on the page after
            // its last row.
            for (const QString& t : en_x(pg, 60)) cuentas.push_back(centimos(t));
        }
        EXPECT_EQ(filas_antes, i);
        // One total per account, in the order they were fed: a footer missing, repeated or split
        // by a break would change the list.
        EXPECT_EQ(cuentas, por_cta);
        if (c.por_cuenta.size() == 1) {
            // The body of 239.4 mm less the 6 mm account header leaves room for 46 rows of 5 mm.
            EXPECT_EQ(en_x(paginas[0], 100).size(), 46u);
            EXPECT_EQ(en_x(paginas[0], 140), QStringList{"46,00"});
            // The row that did not fit on page 1 belongs to page 2. If it were counted before the
            // header is printed, this would say 47,00 while the footer before it says 46,00.
            EXPECT_EQ(en_x(paginas[1], 130), QStringList{"46,00"});
        }
    }
}

}  // namespace
}  // namespace prueba
