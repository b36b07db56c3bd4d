// The painter on a PDF and an image, read back without a screen.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/informe/pintor.h"
#include "tests/core/informe/apoyo_informe.h"
#include "tests/core/informe/apoyo_pdf.h"

namespace prueba {
namespace {

// The text has no outer braces, so the tests pass it through json_informe instead of using it as
// it stands. On A4 landscape the 10 mm margins leave 277 by 190 mm, which is why the box and the
// line are 277 wide. Band heights decide where pages break, so changing them shifts the page
// counts the tests below rely on.
const char* const sencillo = R"(
  "pagina": {"papel": "a4", "orientacion": "horizontal"},
  "variables": [{"nombre": "total", "calculo": "suma", "expresion": "monto"}],
  "grupos": [{"nombre": "cta", "expresion": "cuenta", "repetir_encabezado": true,
    "encabezado": {"alto": 6, "elementos": [{"tipo": "campo", "x": 0, "y": 0, "ancho": 80, "alto": 5, "expresion": "'Cuenta ' + cuenta", "negrita": true}]}}],
  "bandas": {
    "encabezado_columnas": {"alto": 6, "elementos": [
      {"tipo": "etiqueta", "x": 0, "y": 0, "ancho": 40, "alto": 5, "texto": "Nota"},
      {"tipo": "caja", "x": 0, "y": 0, "ancho": 277, "alto": 6}]},
    "detalle": {"alto": 5, "elementos": [
      {"tipo": "campo", "x": 0, "y": 0, "ancho": 60, "alto": 5, "expresion": "nota"},
      {"tipo": "campo", "x": 200, "y": 0, "ancho": 40, "alto": 5, "expresion": "monto", "mascara": "999,999,999,999.99", "alineacion": "derecha"}]},
    "pie_pagina": {"alto": 6, "elementos": [
      {"tipo": "pagina", "x": 0, "y": 0, "ancho": 40, "alto": 5, "texto": "Hoja "},
      {"tipo": "linea", "x": 0, "y": 0, "ancho": 277, "alto": 0}]},
    "resumen": {"alto": 6, "elementos": [
      {"tipo": "etiqueta", "x": 150, "y": 0, "ancho": 40, "alto": 5, "texto": "TOTAL GENERAL"},
      {"tipo": "campo", "x": 200, "y": 0, "ancho": 40, "alto": 5, "expresion": "total", "mascara": "999,999,999,999.99", "alineacion": "derecha"}]}
  })";

TEST(pintor, pdf_sin_pantalla_lleva_los_textos_y_las_paginas) {
    movimientos m;
    // 70 rows of 5 mm need 350 mm and a page offers at most 190, so the report has to break. No
    // more than 38 rows fit on page one, which puts the break inside account A, whose last row is
    // 39.
    for (int i = 0; i < 70; ++i) m.fila(i < 40 ? "A" : "B", "01", 1234.56, QStringLiteral("nota %1").arg(i).toUtf8().constData());
    auto doc = m.componer(json_informe(sencillo));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(core::informe::documento_a_pdf(doc.valor(), ruta, QStringLiteral("Prueba")).ok());
    const QString t = texto_pdf(ruta);
    // A form feed ends a page in the extracted text, and skipping empty parts drops the piece left
    // after the last one. A printed page still counts, since its footer gives it some text.
    const QStringList hojas = t.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // These two checks are fatal because the lines below index hojas[0] and hojas[1].
    ASSERT_EQ(hojas.size(), static_cast<qsizetype>(doc.valor().paginas.size())) << t.toStdString();
    ASSERT_GE(hojas.size(), 2);
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Cuenta A")));
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("nota 0")));
    // The mask is written with commas for thousands and a point for decimals, but the printed
    // amount has them the other way round.
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Hoja 1")));
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("Hoja 2")));
    EXPECT_TRUE(hojas.last().contains(QStringLiteral("TOTAL GENERAL")));
    // 70 x 1234.56 = 86419.20. Account B alone would give 37036.80, so this also shows that the
    // total does not restart with the group.
    EXPECT_TRUE(hojas.last().contains(QStringLiteral("86.419,20")));
    // Page two carries on with the account open at the break.
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("Cuenta ")));
}

TEST(pintor, imagen_de_una_pagina_a_la_escala_pedida) {
    movimientos m;
    m.fila("A", "01", 5, "algo");
    auto doc = m.componer(json_informe(sencillo));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    const QImage img = core::informe::pagina_a_imagen(doc.valor(), 0, 50);
    // A4 landscape at 50 dpi.
    EXPECT_EQ(img.width(), static_cast<int>(297 / 25.4 * 50 + 0.5));
    // Adding 0.5 before the cast rounds to the nearest pixel: 210 mm gives 413.39, so 413, and 297
    // mm gives 584.65, so 585.
    EXPECT_EQ(img.height(), static_cast<int>(210 / 25.4 * 50 + 0.5));
    // The column header's box: dark on its top edge at the left margin.
    const int x = static_cast<int>(30 / 25.4 * 50), y = static_cast<int>(10 / 25.4 * 50);
    // The edge lies at 10 mm, or 19.69 pixels, and y is cut to 19. Looking at rows 18 to 20
    // accepts the line on either side of that, and the limit of 230 accepts a thin line blended
    // with the paper.
    bool oscuro = false;
    for (int dy = -1; dy <= 1; ++dy) oscuro = oscuro || qGray(img.pixel(x, y + dy)) < 230;
    EXPECT_TRUE(oscuro);
    // With a single row the bands from the top take 6 + 6 + 5 + 6 = 23 mm, so the centre, 105 mm
    // down, must be bare paper.
    EXPECT_EQ(qGray(img.pixel(img.width() / 2, img.height() / 2)), 255);
}

TEST(pintor, papeles_y_orientaciones) {
    // The id is the same for both orientations of a paper; turning the page swaps ancho and alto
    // but does not change the page size's identity.
    struct caso {
        const char* papel;
        const char* orientacion;
        double ancho, alto;
        QPageSize::PageSizeId id;
    };
    const caso casos[] = {
        {"carta", "vertical", 215.9, 279.4, QPageSize::Letter},   {"carta", "horizontal", 279.4, 215.9, QPageSize::Letter},
        {"oficio", "vertical", 215.9, 355.6, QPageSize::Legal},   {"oficio", "horizontal", 355.6, 215.9, QPageSize::Legal},
        {"a4", "vertical", 210, 297, QPageSize::A4},              {"a4", "horizontal", 297, 210, QPageSize::A4},
    };
    movimientos m;
    // 100 rows overflow even the tallest case, oficio vertical, which holds 67, so the page count
    // is tested for each paper.
    for (int i = 0; i < 100; ++i) m.fila("A", "01", 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.papel) + " " + c.orientacion);
        auto doc = m.componer(json_informe(QStringLiteral(R"x("pagina": {"papel": "%1", "orientacion": "%2"},
            "bandas": {"detalle": {"alto": 5, "elementos": [{"tipo": "campo", "alto": 5, "ancho": 20, "expresion": "cuenta"}]}})x")
                                               .arg(QLatin1String(c.papel), QLatin1String(c.orientacion))
                                               .toUtf8()
                                               .constData()));
        ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
        // Rows per page follow the paper's height less the 10 mm margins.
        const size_t por_pagina = static_cast<size_t>((c.alto - 20) / 5 + 1e-9);
        // The detail band has one field and there are no other bands, so texts on the page equal
        // rows. A4 landscape gives 190 / 5 = 38; the 1e-9 keeps such an exact quotient from being
        // cut to 37.
        EXPECT_EQ(textos(doc.valor().paginas[0]).size(), std::min<size_t>(100, por_pagina));
        // This is division rounded up: with 38 rows to a page, (100 + 37) / 38 gives 3 pages.
        EXPECT_EQ(doc.valor().paginas.size(), (100 + por_pagina - 1) / por_pagina);
        const QPageLayout l = core::informe::disposicion(doc.valor().papel);
        EXPECT_EQ(l.pageSize().id(), c.id);
        EXPECT_NEAR(l.fullRect(QPageLayout::Millimeter).width(), c.ancho, 0.5);
        EXPECT_NEAR(l.fullRect(QPageLayout::Millimeter).height(), c.alto, 0.5);
    }
}

TEST(pintor, impresora_en_archivo_con_rango_de_paginas) {
    movimientos m;
    // 150 rows of 5 mm take 750 mm, more than three pages of 190, so pages 2 and 3 have neighbours
    // on both sides that must stay out.
    for (int i = 0; i < 150; ++i) m.fila(i < 40 ? "A" : "B", "01", 1, QStringLiteral("fila %1").arg(i).toUtf8().constData());
    auto doc = m.componer(json_informe(sencillo));
    ASSERT_TRUE(doc.ok()) << doc.error().mensaje.toStdString();
    ASSERT_GE(doc.valor().paginas.size(), 4u);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("impresora.pdf"));
    QPrinter p(QPrinter::HighResolution);
    // Format and file name are set before printing starts, since QPrinter does not let them change
    // while it is active.
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(ruta);
    ASSERT_TRUE(core::informe::imprimir_documento(doc.valor(), p, 2, 3).ok());
    const QStringList hojas = texto_pdf(ruta).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(hojas.size(), 2);
    // The range counts from 1 and includes both ends. The sheets keep their numbers from the whole
    // document, so the first one in the file still says 2.
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Hoja 2")));
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("Hoja 3")));
    EXPECT_FALSE(hojas[0].contains(QStringLiteral("fila 0 ")));
}

}  // namespace
}  // namespace prueba
