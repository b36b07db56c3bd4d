// The VAT reports' rows over one fixture whose figures were worked out by
// hand: the purchase and sales books, the voucher and the summary, then
// their shipped layouts.
#include <gtest/gtest.h>

#include <map>

#include "core/base/importe.h"
#include "core/informe/pintor.h"
#include "reports/llamada.h"
#include "ledger/sentencias.h"
#include "reports/rep_iva_modelo.h"
#include "tests/reports/apoyo_iva.h"

namespace prueba {
namespace {

using reports::libro_iva;

class iva : public ::testing::Test {
protected:
    void SetUp() override { l.carga(); }

    std::vector<fila_p2> corre(libro_iva libro, QDate desde, QDate hasta, const QString& com = {}) {
        auto n = reports::genera_iva(*l.e, {libro, desde, hasta, com});
        EXPECT_TRUE(n.ok()) << (n ? "" : n.error().mensaje.toStdString());
        auto filas = lee_p2(l);
        if (n) EXPECT_EQ(static_cast<size_t>(n.valor()), filas.size());
        return filas;
    }

    libro_iva_prueba l;
};

const QDate feb1(2026, 2, 1), feb28(2026, 2, 28), mar1(2026, 3, 1), mar31(2026, 3, 31);

TEST_F(iva, libro_de_compras_de_febrero) {
    const auto filas = corre(libro_iva::compras, feb1, feb28);
    ASSERT_EQ(filas.size(), 1u);
    const fila_p2& f = filas[0];
    EXPECT_EQ(f.texto("numero"), QStringLiteral("C-1"));
    EXPECT_EQ(f.texto("raz_fis"), QStringLiteral("PROVEEDOR UNO"));
    EXPECT_EQ(f.texto("fec_fis"), QStringLiteral("2026-02-27"));
    EXPECT_EQ(f.cent("mexp_fis"), 0);
    EXPECT_EQ(f.cent("mpor_iva"), 1600);
    EXPECT_EQ(f.cent("mpor_iva2"), 0);
    EXPECT_EQ(f.cent("mexe_fis"), 5000);
    EXPECT_EQ(f.cent("mbase_fis"), 100000);
    EXPECT_EQ(f.cent("miva_fis"), 16000);
    EXPECT_EQ(f.cent("mret_fis"), -12000);
    // Every column of libror first, in its order, then the book's own.
    const QStringList c = l.columnas_libror();
    EXPECT_EQ(f.columnas.mid(0, c.size()), c);
    EXPECT_EQ(f.columnas.mid(c.size()), (QStringList{"mexp_fis", "mpor_iva", "mpor_iva2", "mexe_fis", "mbase_fis", "miva_fis", "mret_fis"}));
    // Swapped dates give the same book.
    EXPECT_EQ(corre(libro_iva::compras, feb28, feb1), filas);
}

TEST_F(iva, compras_por_fecha_de_factura_y_tasa_en_vigor) {
    // March holds the entry date of February's invoice but not the invoice.
    const auto marzo = corre(libro_iva::compras, mar1, mar31);
    for (const fila_p2& f : marzo) EXPECT_NE(f.texto("numero"), QStringLiteral("C-1"));
    // A 2024 invoice of a non-taxpayer: no rate that old, then the empty-date row's.
    const QDate a24(2024, 1, 1), b24(2024, 12, 31);
    auto viejo = corre(libro_iva::compras, a24, b24);
    ASSERT_EQ(viejo.size(), 1u);
    EXPECT_EQ(viejo[0].cent("mpor_iva"), 0);
    EXPECT_EQ(viejo[0].cent("mpor_iva2"), 0);
    EXPECT_EQ(viejo[0].cent("mbase_fis"), 20000);
    l.tasa(QString(), 9.00);
    viejo = corre(libro_iva::compras, a24, b24);
    ASSERT_EQ(viejo.size(), 1u);
    EXPECT_EQ(viejo[0].cent("mpor_iva"), 0);
    EXPECT_EQ(viejo[0].cent("mpor_iva2"), 900);
}

TEST_F(iva, libro_de_ventas_por_fecha_del_asiento) {
    const auto filas = corre(libro_iva::ventas, feb1, feb28);
    struct esperado {
        const char* numero;
        const char* fec_fis;
        std::int64_t por1, por2, exe, base1, base2, iva1, iva2, ret;
    };
    // In invoice-date order: the invoice of January heads, the one of March closes.
    const esperado e[] = {
        {"V-1", "2026-01-30", 1600, 0, -2000, -50000, 0, -8000, 0, 6000},
        {"V-2", "2026-02-20", 1600, 0, 0, -100000, 0, -15000, 0, 0},
        {"V-2", "2026-03-05", 0, 0, 0, 0, -100000, 0, -15000, 0},
    };
    ASSERT_EQ(filas.size(), std::size(e));
    for (size_t i = 0; i < filas.size(); ++i) {
        SCOPED_TRACE(i);
        const fila_p2& f = filas[i];
        EXPECT_EQ(f.texto("numero"), QString::fromLatin1(e[i].numero));
        EXPECT_EQ(f.texto("fec_fis"), QString::fromLatin1(e[i].fec_fis));
        EXPECT_EQ(f.cent("mpor_iva1"), e[i].por1);
        EXPECT_EQ(f.cent("mpor_iva2"), e[i].por2);
        EXPECT_EQ(f.cent("mexe_fis"), e[i].exe);
        EXPECT_EQ(f.cent("mbase_fis1"), e[i].base1);
        EXPECT_EQ(f.cent("mbase_fis2"), e[i].base2);
        EXPECT_EQ(f.cent("miva_fis1"), e[i].iva1);
        EXPECT_EQ(f.cent("miva_fis2"), e[i].iva2);
        EXPECT_EQ(f.cent("mret_fis"), e[i].ret);
    }
    const QStringList c = l.columnas_libror();
    EXPECT_EQ(filas[0].columnas.mid(c.size()), (QStringList{"mexp_fis", "mpor_iva1", "mpor_iva2", "mexe_fis", "mbase_fis1",
                                                            "mbase_fis2", "miva_fis1", "miva_fis2", "mret_fis"}));
    EXPECT_EQ(corre(libro_iva::ventas, feb28, feb1), filas);
}

TEST_F(iva, comprobante_por_numero_tecleado) {
    // Two entries carry 0000000012, each row with its own entry's sums.
    auto doce = corre(libro_iva::retencion, {}, {}, QStringLiteral("0000000012"));
    ASSERT_EQ(doce.size(), 2u);
    EXPECT_EQ(doce[0].texto("numero"), QStringLiteral("C-3"));
    EXPECT_EQ(doce[0].cent("mpor_iva"), 0);
    EXPECT_EQ(doce[0].cent("mbase_fis"), 20000);
    EXPECT_EQ(doce[1].texto("numero"), QStringLiteral("C-1"));
    EXPECT_EQ(doce[1].cent("mpor_iva"), 1600);
    EXPECT_EQ(doce[1].cent("mret_fis"), -12000);
    EXPECT_EQ(doce[1].columnas.mid(l.columnas_libror().size()),
              (QStringList{"mexp_fis", "mpor_iva", "mexe_fis", "mbase_fis", "miva_fis", "mret_fis"}));
    // A shorter number takes every voucher it begins; each voucher whole.
    auto corto = corre(libro_iva::retencion, {}, {}, QStringLiteral("000000001"));
    ASSERT_EQ(corto.size(), 3u);
    EXPECT_EQ(corto[2].texto("com_fis"), QStringLiteral("0000000013"));
    // The non-taxpayer's rate is in the one rate column all the same.
    EXPECT_EQ(corto[2].cent("mpor_iva"), 1600);
    // A held entry's voucher is not printed; an empty box finds nothing.
    EXPECT_TRUE(corre(libro_iva::retencion, {}, {}, QStringLiteral("0000000014")).empty());
    EXPECT_TRUE(corre(libro_iva::retencion, {}, {}, QString()).empty());
    // The text is a value, never part of the statement.
    EXPECT_TRUE(corre(libro_iva::retencion, {}, {}, QStringLiteral("%")).empty());
    EXPECT_TRUE(corre(libro_iva::retencion, {}, {}, QStringLiteral("' OR 1=1 --")).empty());
}

TEST_F(iva, resumen_por_fecha_de_factura_de_ambos_lados) {
    const auto compras = corre(libro_iva::compras, feb1, feb28);
    const auto resumen = corre(libro_iva::resumen, feb1, feb28);
    ASSERT_EQ(resumen.size(), 3u);
    std::map<QString, const fila_p2*> por;
    for (const fila_p2& f : resumen) por[f.texto("numero") + f.texto("fec_fis")] = &f;
    // The purchase row equals the purchase book's, column for column.
    ASSERT_TRUE(por.count(QStringLiteral("C-12026-02-27")));
    EXPECT_EQ(*por[QStringLiteral("C-12026-02-27")], compras[0]);
    // Sales by invoice date, undivided sums on the sale side.
    ASSERT_TRUE(por.count(QStringLiteral("V-22026-02-20")));
    const fila_p2& v2 = *por[QStringLiteral("V-22026-02-20")];
    EXPECT_EQ(v2.cent("mbase_fis"), -100000);
    EXPECT_EQ(v2.cent("miva_fis"), -15000);
    EXPECT_EQ(v2.cent("mpor_iva"), 1600);
    ASSERT_TRUE(por.count(QStringLiteral("V-42026-02-14")));
    const fila_p2& v4 = *por[QStringLiteral("V-42026-02-14")];
    EXPECT_EQ(v4.cent("mpor_iva2"), 1600);
    EXPECT_EQ(v4.cent("mbase_fis"), -30000);
    EXPECT_EQ(v4.cent("mexe_fis"), 0);
}

TEST_F(iva, nada_en_el_rango_y_fechas_vacias) {
    EXPECT_TRUE(corre(libro_iva::compras, QDate(2030, 1, 1), QDate(2030, 1, 31)).empty());
    EXPECT_TRUE(corre(libro_iva::compras, QDate(), feb28).empty());
    EXPECT_TRUE(corre(libro_iva::resumen, feb1, QDate()).empty());
}

// Each shipped layout over the fixture: no error, the totals worked out by
// hand, credits printed as positive figures.
TEST_F(iva, los_formatos_entregados) {
    struct caso {
        const char* formato;
        libro_iva libro;
        const char* comprobante;
        size_t paginas;
        QStringList textos;
    };
    const caso casos[] = {
        {"rep_libro_compras", libro_iva::compras, "", 1, {"PROVEEDOR UNO", "27/02/2026", "16,00", "50,00", "1.000,00", "160,00", "120,00"}},
        {"rep_resu_compras", libro_iva::compras, "", 1, {"A  Ordinario", "1.000,00", "160,00", "120,00", "50,00"}},
        {"rep_libro_ventas", libro_iva::ventas, "", 1, {"CLIENTE UNO", "CLIENTE TRES", "1.500,00", "230,00", "150,00", "60,00", "20,00"}},
        {"rep_resu_ventas", libro_iva::ventas, "", 1, {"1.500,00", "230,00", "1.000,00", "150,00", "60,00"}},
        {"rep_resu_iva", libro_iva::resumen, "", 1, {"198,00", "160,00", "38,00", "1.000,00"}},
        {"rep_retencion", libro_iva::retencion, "000000001", 2, {"0000000012", "0000000013", "1.200,00", "192,00", "36,00"}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.formato);
        ASSERT_TRUE(reports::genera_iva(*l.e, {c.libro, feb1, feb28, QString::fromLatin1(c.comprobante)}).ok());
        previas_guion d;
        reports::llamada_reporte ll{QStringLiteral("Reporte"), QString::fromLatin1(c.formato), QStringLiteral("p2"),
                                    {{QStringLiteral("xrango1"), core::valor(feb1)}, {QStringLiteral("xrango2"), core::valor(feb28)}},
                                    false};
        reports::imprime(*l.e, ll, &d);
        ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString()
                                     << l.guion.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(d.docs[0].paginas.size(), c.paginas);
        core::informe::pagina_a_imagen(d.docs[0], 0, 100).save(QStringLiteral("/tmp/%1.png").arg(QLatin1String(c.formato)));
        QStringList t;
        for (size_t k = 0; k < d.docs[0].paginas.size(); ++k) {
            core::informe::documento una = d.docs[0];
            una.paginas = {d.docs[0].paginas[k]};
            t << textos_doc(una);
        }
        for (const QString& x : c.textos) EXPECT_TRUE(t.contains(x)) << x.toStdString() << " in " << t.join(QLatin1Char('|')).toStdString();
        // Credits come out positive: no negative figure on an invoice.
        for (const QString& x : t) EXPECT_FALSE(x.startsWith(QLatin1Char('-')) && x.endsWith(QStringLiteral(",00"))) << x.toStdString();
    }
}

}  // namespace
}  // namespace prueba
