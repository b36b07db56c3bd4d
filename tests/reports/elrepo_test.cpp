// The layout registry: the shipped keys, the look-up of each print, and
// pointing a key at a layout of the user's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ledger/sentencias.h"
#include "reports/elrepo.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Exercises the registry of report layouts: reading its rows, resolving a key to a layout name,
// saving a user's name together with a copy of the layout file, and going back to the shipped
// name. Each test builds its own banco and reads rows back through the registry's own reader, so a
// check sees what was stored and not what was passed in. One helper writes the table with plain
// SQL, which lets the look-up be tested apart from the save. Files are compared by content or by
// folder listing.
QByteArray lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the registry anew on each call, so a row fetched after a save shows the stored state. A
// missing key fails the test but returns a default row, and the caller goes on with it.
reports::fila_elrepo fila_de(banco& b, const QString& modulo) {
    auto filas = reports::lee_registro(*b.e);
    EXPECT_TRUE(filas.ok());
    if (filas)
        for (const auto& f : filas.valor())
            if (f.modulo == modulo) return f;
    ADD_FAILURE() << "no row " << modulo.toStdString();
    return {};
}

// The ASSERT macros need a void function and leave just this helper: the failure is recorded, yet
// the calling test carries on.
void pon_reporte(banco& b, const QString& modulo, const QString& reporte) {
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("elrepo")));
    ASSERT_TRUE(ledger::ejecuta_sql(*b.e, QStringLiteral("UPDATE elrepo SET reporte = ?1 WHERE modulo = ?2"),
                                    {core::valor(reporte), core::valor(modulo)})
                    .ok());
}

TEST(elrepo, entrega_las_catorce_claves) {
    banco b;
    auto filas = reports::lee_registro(*b.e);
    ASSERT_TRUE(filas.ok());
    QStringList claves;
    for (const auto& f : filas.valor()) {
        claves << f.modulo;
        EXPECT_EQ(f.reporte, f.origen) << f.modulo.toStdString();
        EXPECT_GT(f.registro, 0);
    }
    // The comparison is ordered, so a key added, dropped or moved fails here.
    EXPECT_EQ(claves, (QStringList{"RA01", "RA02", "RC01", "RLD1", "RB01", "RMA1", "RSF1", "RER1", "RLC1", "RLC2",
                                   "RLV1", "RLV2", "RET1", "RRI1"}));
}

TEST(elrepo, cada_impresion_busca_su_clave_de_nuevo) {
    banco b;
    // The last argument is the fallback name; here it equals the shipped one.
    EXPECT_EQ(reports::formato_de(*b.e, QStringLiteral("RB01"), QStringLiteral("rep_balance")), QStringLiteral("rep_balance"));
    pon_reporte(b, QStringLiteral("RB01"), QStringLiteral("MiBalance"));
    EXPECT_EQ(reports::registro_reporte(*b.e, QStringLiteral("RB01")), QStringLiteral("MiBalance"));
    // registro_reporte gives the name as stored, formato_de gives it in lower case: MiBalance
    // becomes mibalance, the same folding that makes the copied file mimayor.json below.
    EXPECT_EQ(reports::formato_de(*b.e, QStringLiteral("RB01"), QStringLiteral("rep_balance")), QStringLiteral("mibalance"));
    // An empty name, or a key without a row, gives the default layout.
    pon_reporte(b, QStringLiteral("RB01"), QString());
    EXPECT_EQ(reports::formato_de(*b.e, QStringLiteral("RB01"), QStringLiteral("rep_balance")), QStringLiteral("rep_balance"));
    EXPECT_EQ(reports::formato_de(*b.e, QStringLiteral("ZZ99"), QStringLiteral("rep_otro")), QStringLiteral("rep_otro"));
}

TEST(elrepo, guardar_copia_el_entregado_una_sola_vez) {
    banco b;
    const QString carpeta = b.e->datos.carpeta_reportes();
    // Known bytes replace the shipped layout, so the copy can be recognised by its content.
    b.inst.escribir(QStringLiteral("reportes/rep_mayor.json"), QByteArrayLiteral("{\"entregado\": 1}"));
    auto r = reports::guarda_nombre(*b.e, fila_de(b, QStringLiteral("RMA1")), QStringLiteral("MiMayor"));
    ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
    // True means that a name was saved; the calls with nothing to do yield false instead.
    EXPECT_TRUE(r.valor());
    EXPECT_EQ(fila_de(b, QStringLiteral("RMA1")).reporte, QStringLiteral("MiMayor"));
    EXPECT_EQ(lee(carpeta + QStringLiteral("mimayor.json")), QByteArrayLiteral("{\"entregado\": 1}"));
    EXPECT_EQ(reports::formato_de(*b.e, QStringLiteral("RMA1"), QStringLiteral("rep_mayor")), QStringLiteral("mimayor"));

    // The user's layout changes; a second "Guardar" leaves it alone.
    b.inst.escribir(QStringLiteral("reportes/mimayor.json"), QByteArrayLiteral("{\"mio\": 1}"));
    ASSERT_TRUE(reports::guarda_nombre(*b.e, fila_de(b, QStringLiteral("RMA1")), QStringLiteral("MiMayor")).ok());
    EXPECT_EQ(lee(carpeta + QStringLiteral("mimayor.json")), QByteArrayLiteral("{\"mio\": 1}"));

    // The shipped name in any case copies nothing; "Recuperar Origen" touches no file.
    const auto antes = QDir(carpeta).entryList(QDir::Files);
    ASSERT_TRUE(reports::guarda_nombre(*b.e, fila_de(b, QStringLiteral("RMA1")), QStringLiteral("REP_MAYOR")).ok());
    // The name is stored as typed; case is ignored for the comparison with the shipped name, not
    // for storage.
    EXPECT_EQ(fila_de(b, QStringLiteral("RMA1")).reporte, QStringLiteral("REP_MAYOR"));
    ASSERT_TRUE(reports::recupera_origen(*b.e, fila_de(b, QStringLiteral("RMA1"))).ok());
    EXPECT_EQ(fila_de(b, QStringLiteral("RMA1")).reporte, QStringLiteral("rep_mayor"));
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), antes);
}

TEST(elrepo, nombres_que_salen_de_la_carpeta_se_rechazan) {
    banco b;
    const auto fila = fila_de(b, QStringLiteral("RB01"));
    // Parent steps, both kinds of slash and a drive colon are each tried, whatever the platform
    // that runs the test.
    for (const char* malo : {"../x", "a/b", "a\\b", "c:x", ".."}) {
        SCOPED_TRACE(malo);
        auto r = reports::guarda_nombre(*b.e, fila, QString::fromLatin1(malo));
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.error().mensaje.isEmpty());
        // Read back after each refusal, to show that the row was not updated before the name was
        // checked.
        EXPECT_EQ(fila_de(b, QStringLiteral("RB01")).reporte, QStringLiteral("rep_balance"));
    }
    // Empty, or no row chosen: nothing to do.
    EXPECT_FALSE(reports::guarda_nombre(*b.e, fila, QStringLiteral("  ")).valor_o(true));
    EXPECT_FALSE(reports::guarda_nombre(*b.e, {}, QStringLiteral("otro")).valor_o(true));
    EXPECT_FALSE(reports::recupera_origen(*b.e, {}).valor_o(true));
}

TEST(elrepo, sin_el_entregado_se_avisa_y_nada_cambia) {
    banco b;
    // Without this file the save has no source to copy from.
    QFile::remove(b.e->datos.carpeta_reportes() + QStringLiteral("rep_retencion.json"));
    auto r = reports::guarda_nombre(*b.e, fila_de(b, QStringLiteral("RET1")), QStringLiteral("mi_retencion"));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().mensaje.contains(QStringLiteral("formato original")));
    EXPECT_EQ(fila_de(b, QStringLiteral("RET1")).reporte, QStringLiteral("rep_retencion"));
    // The refusal must not leave a new file behind either.
    EXPECT_FALSE(QFile::exists(b.e->datos.carpeta_reportes() + QStringLiteral("mi_retencion.json")));
}

}  // namespace
}  // namespace prueba
