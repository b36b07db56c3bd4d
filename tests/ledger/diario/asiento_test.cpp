// The posted entry editor and its model, on a real installation.
#include <gtest/gtest.h>

#include <QTest>

#include "core/base/texto.h"
#include "ledger/diario/contab_asiento.h"
#include "ledger/diario/contab_asiento_modelo.h"
#include "ledger/diario/contab_renglon.h"
#include "ledger/listin/listin.h"
#include "ledger/listin/listin_modelo.h"
#include "tests/ledger/cierres/apoyo_cierres.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;
using prueba::filas;

// Number and date together are the key by which the model and the editor find the entry, so the
// header and its lines are written with this same pair.
const QDate dia(2024, 3, 5);
const QString num = QStringLiteral("0000000009");

// Amounts go in as cents and come out as text with two decimals. The posted lines add up to 10000
// - 10000 - 15000 = -15000, shown as -150.00; the deferred 777 would have made it -142.23.
TEST(asiento, lineas_en_orden_de_codigo_diferencia_y_borrado) {
    banco b;
    // Of the accounts used below, this is the one the test creates, which is why 2.1.01 has a name
    // to show and 5.1.01 gives an empty string.
    prueba::pon_cuenta_cierre(b, QStringLiteral("2.1.01"));
    prueba::pon_cabecera(b, num, dia);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("5.1.01"), 10000);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("2.1.01"), -10000);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), -15000);
    // A deferred line of the same key stays out of the list.
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("0.0.01"), 777);
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET actual = 0 WHERE codigo = '0.0.01'")).ok());

    ledger::contab_asiento_modelo m(*b.e, dia, num);
    ASSERT_TRUE(m.abrir().ok());
    ASSERT_TRUE(m.asentado());
    EXPECT_EQ(m.cabeza().numero, num);
    // No value means that a new line may be added; a refusal would carry the message to show.
    EXPECT_FALSE(m.revisa_nuevo().has_value());
    QStringList codigos;
    for (const auto& l : m.lineas()) codigos << l.codigo;
    // The lines went in as 5, 2, 1, so this order can't come from the order of insertion.
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("1.1.01"), QStringLiteral("2.1.01"), QStringLiteral("5.1.01")}));
    EXPECT_EQ(m.diferencia(), QStringLiteral("-150.00"));
    // The argument for the line card is built from the action, the two work tables and the current
    // difference, joined by commas, so it changes as lines come and go.
    EXPECT_EQ(m.argumento(QStringLiteral("NUEVO")), QStringLiteral("NUEVO,t_liba,t_asi,-150.00"));
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("2.1.01")), QStringLiteral("CUENTA 2.1.01"));
    EXPECT_EQ(m.nombre_cuenta(QStringLiteral("5.1.01")), QString());
    EXPECT_EQ(filas(b, QStringLiteral("SELECT numero, fecha FROM main.t_liba")), QStringList{QStringLiteral("0000000009|2024-03-05")});

    // The first line by code is 1.1.01 with -15000, and without it the posted lines balance at
    // 0.00. The list is read again only after recargar. In the header, the negative line left
    // gives debitos -100.00, and the positive ones give creditos 100.00 + 7.77 = 107.77, so the
    // difference and the header's totals cover different sets of lines.
    ASSERT_TRUE(m.borra(m.lineas().front().registro).ok());
    ASSERT_TRUE(m.recargar().ok());
    EXPECT_EQ(m.lineas().size(), 2u);
    EXPECT_EQ(m.diferencia(), QStringLiteral("0.00"));
    // The header's totals over every line still there, the deferred one included.
    EXPECT_EQ(filas(b, QStringLiteral("SELECT printf('%.2f', debitos), printf('%.2f', creditos) FROM libro")),
              QStringList{QStringLiteral("-100.00|107.77")});
}

TEST(asiento, no_actualizado_no_admite_renglones_sin_clave) {
    banco b;
    prueba::pon_cabecera(b, num, dia);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("1.1.01"), 100);
    // Header and line are both turned to not posted. The model still opens without error, but it
    // reports asentado as false, lists nothing, leaves t_liba empty and refuses new lines.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET actual = 0")).ok());
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET actual = 0")).ok());
    ledger::contab_asiento_modelo m(*b.e, dia, num);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_FALSE(m.asentado());
    EXPECT_TRUE(m.lineas().empty());
    ASSERT_TRUE(m.revisa_nuevo().has_value());
    EXPECT_EQ(m.revisa_nuevo()->texto, QStringLiteral("El asiento no está actualizado: no se pueden agregar renglones..."));
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("SELECT COUNT(*) FROM main.t_liba")), 0);
}

// Holds the editor with its line card replaced by a recorder, so that clicks on the buttons can be
// checked without a second window. The callback keeps a pointer to this object, so it must not be
// copied or moved once built.
struct editor {
    editor(banco& b) : v(b.ctx, dia, num) {
        // Set before show, so that no click can reach the real card. It keeps the argument it was
        // called with and returns 0, which the editor takes as a cancelled card.
        v.abre_renglon = [this](const QString& a) {
            parametros << a;
            return 0;
        };
        v.show();
        espera();
    }
    void espera() {
        // Runs the event loop briefly, so that a reload still queued can start before the next
        // line asks whether one is pending.
        QTest::qWait(5);
        QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 3000);
    }
    ledger::contab_asiento v;
    QStringList parametros;
};

TEST(ventana_asiento, lista_tarjeta_borrado_y_derechos) {
    banco b;
    prueba::pon_cuenta_cierre(b, QStringLiteral("2.1.01"));
    prueba::pon_cabecera(b, num, dia);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("5.1.01"), 10000);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("2.1.01"), -10000);
    editor w(b);
    ASSERT_EQ(w.v.lista->rowCount(), 2);
    EXPECT_EQ(w.v.lista->item(0, 0)->text(), QStringLiteral("2.1.01"));
    // Nothing has been selected by the test yet: the editor stands on the first line by itself
    // once loaded.
    EXPECT_EQ(w.v.cuenta->text(), QStringLiteral("CUENTA 2.1.01"));
    EXPECT_EQ(w.v.numero->text(), QStringLiteral("0000000009"));

    // Row 1 is 5.1.01, which has no account here, so the name must be emptied and not left over
    // from the row before.
    w.v.lista->setCurrentCell(1, 0);
    EXPECT_EQ(w.v.cuenta->text(), QString());
    QTest::mouseClick(w.v.b_editar, Qt::LeftButton);
    w.espera();
    // A cancelled edit keeps the same line selected.
    EXPECT_EQ(w.v.lista->currentRow(), 1);
    QTest::mouseClick(w.v.b_nuevo, Qt::LeftButton);
    w.espera();
    EXPECT_EQ(w.parametros, (QStringList{QStringLiteral("EDITAR,t_liba,t_asi,0.00"), QStringLiteral("NUEVO,t_liba,t_asi,0.00")}));

    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    b.srv.consentir.push_back(true);
    // Row 0 is 2.1.01 with -10000. Deleting it leaves the 10000 of 5.1.01, so the header goes to
    // debitos 0.00 and creditos 100.00.
    w.v.lista->setCurrentCell(0, 0);
    QTest::mouseClick(w.v.b_borrar, Qt::LeftButton);
    w.espera();
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea Borrar el registro indicado?")));
    ASSERT_EQ(w.v.lista->rowCount(), 1);
    EXPECT_EQ(w.v.lista->item(0, 0)->text(), QStringLiteral("5.1.01"));
    EXPECT_EQ(filas(b, QStringLiteral("SELECT printf('%.2f', debitos), printf('%.2f', creditos) FROM libro")),
              QStringList{QStringLiteral("0.00|100.00")});

    // Denies the line card by its name, fitted to 20 places and closed with an underscore. Both
    // buttons must then stop before the callback, so parametros stays at the two calls made
    // earlier.
    b.e->g.c_negadas = core::ajusta(QStringLiteral("contab_renglon"), 20) + QLatin1Char('_');
    QTest::mouseClick(w.v.b_nuevo, Qt::LeftButton);
    QTest::mouseClick(w.v.b_editar, Qt::LeftButton);
    EXPECT_EQ(b.srv.textos.count(QStringLiteral("No autorizado...")), 2);
    EXPECT_EQ(w.parametros.size(), 2);
}

TEST(ventana_asiento, su_renglon_elige_el_rif_del_listin) {
    banco b;
    prueba::pon_cuenta_cierre(b, QStringLiteral("2.1.01"));
    prueba::pon_cabecera(b, num, dia);
    prueba::pon_renglon_cierre(b, num, dia, QStringLiteral("2.1.01"), -11600);
    // The purchase marks are set on the header and on the line before the editor loads them; the
    // card is then expected to show its invoice part.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libro SET compras = 1")).ok());
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE libror SET compra = 1, tipo = '1'")).ok());
    ledger::contacto c;
    c.rif = QStringLiteral("J298765432");
    c.nombre = QStringLiteral("SUMINISTROS DEL ESTE");
    c.direccion = QStringLiteral("AV. PRINCIPAL");
    ASSERT_TRUE(ledger::graba_contacto(*b.e, 0, c).ok());

    ledger::contab_asiento v(b.ctx, dia, num);
    v.show();
    QTest::qWait(5);
    QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 3000);
    ASSERT_EQ(v.lista->rowCount(), 1);
    v.lista->setCurrentCell(0, 0);
    // The real line card over the editor, and the real directory over the card.
    QString rif, razon;
    bool vio_factura = false;
    // Registered before the click on b_editar, because that click does not return until the card
    // has closed. The locals captured by reference outlive the callback for the same reason.
    prueba::cuando_abra(QStringLiteral("contab_renglon"), [&](QWidget* w) {
        auto* card = static_cast<ledger::contab_renglon*>(w);
        vio_factura = card->factura->isVisible();
        // The inner callback is likewise set before the directory is opened from the card.
        prueba::cuando_abra(QStringLiteral("listin"), [](QWidget* l) {
            auto* d = static_cast<ledger::listin*>(l);
            // The directory loads its rows after it opens, so selecting row 0 has to wait until
            // the reload is over and there is a row.
            QTRY_VERIFY_WITH_TIMEOUT(!d->recarga().pendiente() && d->rejilla->rowCount() > 0, 3000);
            d->rejilla->selectRow(0);
            QTest::mouseClick(d->boton_usar, Qt::LeftButton);
        });
        QTest::mouseClick(card->listin, Qt::LeftButton);
        // Read after the directory has closed and filled the card, and before saving, so the test
        // tells what the card showed from what was written to libror.
        rif = card->rif_fis->text();
        razon = card->raz_fis->text();
        QTest::mouseClick(card->graba->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(v.b_editar, Qt::LeftButton);
    EXPECT_TRUE(vio_factura);
    EXPECT_EQ(rif, QStringLiteral("J298765432"));
    EXPECT_EQ(razon, QStringLiteral("SUMINISTROS DEL ESTE"));
    EXPECT_EQ(filas(b, QStringLiteral("SELECT rif_fis, raz_fis, dir_fis FROM libror")),
              QStringList{QStringLiteral("J298765432|SUMINISTROS DEL ESTE|AV. PRINCIPAL")});
    v.done(0);
}

}  // namespace
