// The rules list, the rule card and the field pick driven as a user drives
// them, over fixture dBase files; and each window's controls checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "integration/integra_normas.h"
#include "integration/integra_normas_ficha.h"
#include "integration/visor_campos.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/core/dbf/fabrica_dbf.h"
#include "tests/formkit/buscar/apoyo_buscar.h"
#include "tests/integration/apoyo_integration.h"

namespace {

using prueba::activa;
using prueba::banco;

// The list is reloaded apart from the action that asks for it, so filas() can still hold the old
// rows right after a click. The short wait lets the event loop run, and then the reload has up to
// three seconds to finish. Call it after every action whose effect on the list is going to be
// checked.
void espera(integration::integra_normas& v) {
    QTest::qWait(5);
    QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 3000);
}

QStringList numeros(const integration::integra_normas& v) {
    QStringList r;
    for (const auto& n : v.filas()) r << n.numero;
    return r;
}

// Source with C, N, D, L and M fields, two annexes, a damaged file.
struct con_archivos : ::testing::Test {
    void SetUp() override {
        prueba::pon_cuenta_integra(b, QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
        // The source has two date and two numeric fields, so that a filter stopping at the first
        // match would show. PAGADA (L) and NOTAS (M) are of the types that are not to be offered.
        prueba::fabrica_dbf ori(0x03, 0x03,
                                {{"NUMERO", 'C', 10}, {"MONTO", 'N', 12, 2}, {"FECHA", 'D', 8}, {"PAGADA", 'L', 1},
                                 {"NOTAS", 'M', 10}, {"IVA", 'N', 12, 2}, {"VENCE", 'D', 8}});
        ori.registro({"F-1", "10.00", "20260110", "T", "         0", "1.60", "20260210"});
        b.inst.escribir(QStringLiteral("fuera/ventas.dbf"), ori.bytes());
        // The annexes have fields but no records: offering a field needs only the table's
        // structure.
        prueba::fabrica_dbf ar1(0x03, 0x03, {{"CLIENTE", 'C', 20}, {"ACTIVO", 'L', 1}});
        b.inst.escribir(QStringLiteral("fuera/clientes.dbf"), ar1.bytes());
        prueba::fabrica_dbf ar2(0x03, 0x03, {{"ZONA", 'C', 5}, {"DESDE", 'D', 8}});
        b.inst.escribir(QStringLiteral("fuera/zonas.dbf"), ar2.bytes());
        // Plain text where a table header should be, so that opening it fails although the file
        // exists.
        b.inst.escribir(QStringLiteral("fuera/mala.dbf"), QByteArray("esto no es una tabla dBase, ni lo pretende"));
    }
    QString ruta(const char* n) const { return b.inst.carpeta() + QStringLiteral("fuera/") + QString::fromLatin1(n); }
    banco b;
};

TEST_F(con_archivos, los_selectores_ofrecen_sus_campos) {
    integration::integra_normas_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    QStringList ofrecido;
    QString respuesta;
    // Takes the place of the pick window: it keeps the list that was offered and answers with an
    // empty text, as when the window is closed without a choice.
    f.elige_campo = [&](QWidget*, const QStringList& l) {
        ofrecido = l;
        return respuesta;
    };
    f.origen->setText(ruta("ventas.dbf"));
    f.anexo1->setText(ruta("clientes.dbf"));
    f.anexo2->setText(ruta("zonas.dbf"));
    struct caso {
        const char* nombre;
        // A pointer to member lets the table name a button of the card; it is applied to the card
        // under test at the click.
        QPushButton* integration::integra_normas_ficha::*boton;
        QStringList esperado;
    };
    // The date pick offers the D fields and the amount pick the N fields, both from the source
    // alone. The condition gets the C, N and D fields of the three files in order, prefixed ORI,
    // AR1 and AR2, without the L and M ones.
    const caso casos[] = {
        {"fecha", &integration::integra_normas_ficha::elige_fecha, {"ORI.FECHA", "ORI.VENCE"}},
        {"monto", &integration::integra_normas_ficha::elige_monto, {"ORI.MONTO", "ORI.IVA"}},
        {"condicion",
         &integration::integra_normas_ficha::campos_condicion,
         {"ORI.NUMERO", "ORI.MONTO", "ORI.FECHA", "ORI.IVA", "ORI.VENCE", "AR1.CLIENTE", "AR2.ZONA", "AR2.DESDE"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied so that a click that never reaches the pick fails, instead of passing with the
        // previous list.
        ofrecido.clear();
        QTest::mouseClick(f.*c.boton, Qt::LeftButton);
        EXPECT_EQ(ofrecido, c.esperado);
    }
    EXPECT_TRUE(b.srv.textos.isEmpty()) << b.srv.textos.join(QLatin1Char('|')).toStdString();

    // A missing annex is passed over without a word.
    f.anexo1->setText(ruta("no_existe.dbf"));
    QTest::mouseClick(f.campos_referencia, Qt::LeftButton);
    // The second annex is still read after the first could not be found. The path was changed
    // after earlier clicks, so this also shows that the files are looked at again on each click.
    EXPECT_EQ(ofrecido.last(), QStringLiteral("AR2.DESDE"));
    EXPECT_FALSE(ofrecido.join(QLatin1Char(',')).contains(QStringLiteral("AR1.")));
    EXPECT_TRUE(b.srv.textos.isEmpty());

    // A damaged one: the opener's message, then the card's with the prefix.
    f.anexo2->setText(ruta("mala.dbf"));
    QTest::mouseClick(f.campos_concepto, Qt::LeftButton);
    // Two recorders are read here: guion has the dialog raised on opening the file, and srv.textos
    // the message of the card.
    ASSERT_EQ(b.guion.vistos().size(), 1u);
    EXPECT_EQ(b.guion.vistos()[0].texto, QStringLiteral("Error abriendo el archivo: \n") + ruta("mala.dbf"));
    EXPECT_EQ(b.srv.textos, QStringList{QStringLiteral("Hay un error con el archivo AR2.")});
    // The pick still opens with what could be read: NUMERO, MONTO, FECHA, IVA and VENCE of the
    // source. The first annex is still missing and the second is damaged.
    EXPECT_EQ(ofrecido.size(), 5);
}

TEST_F(con_archivos, sin_campos_avisa_y_la_eleccion_va_a_su_caja) {
    integration::integra_normas_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    QString respuesta = QStringLiteral("ORI.FECHA");
    // The reply is captured by reference, so changing respuesta later changes what the next click
    // receives.
    f.elige_campo = [&](QWidget*, const QStringList&) { return respuesta; };
    QTest::mouseClick(f.elige_fecha, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Sin carga de Campos...")));
    // The pick would have answered ORI.FECHA, so an empty box shows that without fields the answer
    // is not used.
    EXPECT_TRUE(f.fecha->text().isEmpty());
    f.origen->setText(ruta("ventas.dbf"));
    QTest::mouseClick(f.elige_fecha, Qt::LeftButton);
    EXPECT_EQ(f.fecha->text(), QStringLiteral("ORI.FECHA"));
    // Closed without a choice: the date box empties, an expression box keeps its text.
    respuesta.clear();
    QTest::mouseClick(f.elige_fecha, Qt::LeftButton);
    EXPECT_TRUE(f.fecha->text().isEmpty());
    f.condicion->setPlainText(QStringLiteral("ORI.MONTO > 0"));
    QTest::mouseClick(f.campos_condicion, Qt::LeftButton);
    EXPECT_EQ(f.condicion->toPlainText(), QStringLiteral("ORI.MONTO > 0"));
    respuesta = QStringLiteral("ORI.IVA");
    // textCursor() returns a copy, so the moved cursor has to be set back on the box. The move is
    // needed because setPlainText leaves the cursor at the start and the choice goes in at the
    // cursor.
    QTextCursor c = f.condicion->textCursor();
    c.movePosition(QTextCursor::End);
    f.condicion->setTextCursor(c);
    QTest::mouseClick(f.campos_condicion, Qt::LeftButton);
    // The field is inserted as it is, with no blank or operator before it.
    EXPECT_EQ(f.condicion->toPlainText(), QStringLiteral("ORI.MONTO > 0ORI.IVA"));
}

TEST(visor_campos, selecciona_o_cierra_vacio) {
    banco b;
    for (const bool elige : {true, false}) {
        SCOPED_TRACE(elige ? "selecciona" : "esc");
        integration::visor_campos v({QStringLiteral("ORI.FECHA"), QStringLiteral("ORI.VENCE")});
        activa(v);
        // The second row is selected in both passes, so the empty result after Escape shows that a
        // selection alone is not a choice.
        v.lista->setCurrentRow(1);
        if (elige) QTest::mouseClick(v.confirma, Qt::LeftButton);
        else QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.elegido(), elige ? QStringLiteral("ORI.VENCE") : QString());
    }
}

TEST(integra_normas_ficha, la_paleta_escribe_en_la_ultima_caja_de_expresion) {
    banco b;
    integration::integra_normas_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    QPushButton* y = f.paleta[9];
    ASSERT_EQ(f.paleta.size(), 22u);
    EXPECT_EQ(integration::textos_paleta()[9], QStringLiteral(" AND "));
    // Focus on an expression box makes it the target of the palette, and edita() gives its name.
    // Focus on an ordinary box such as the name clears the target, so the palette click that
    // follows writes nowhere.
    f.condicion->setFocus();
    EXPECT_EQ(f.edita(), QStringLiteral("condicion"));
    f.nombre->setFocus();
    EXPECT_TRUE(f.edita().isEmpty());
    QTest::mouseClick(y, Qt::LeftButton);
    EXPECT_TRUE(f.condicion->toPlainText().isEmpty());
    EXPECT_TRUE(f.nombre->text().isEmpty());
    f.concepto->setPlainText(QStringLiteral("ORI.AORI.B"));
    f.concepto->setFocus();
    QTextCursor c = f.concepto->textCursor();
    // Position 5 is just after ORI.A. The palette text brings its own blanks, so the result is
    // ORI.A AND ORI.B.
    c.setPosition(5);
    f.concepto->setTextCursor(c);
    QTest::mouseClick(y, Qt::LeftButton);
    EXPECT_EQ(f.concepto->toPlainText(), QStringLiteral("ORI.A AND ORI.B"));
    // Focus must be on the box after the insertion, so that the user can go on typing there.
    EXPECT_TRUE(f.concepto->hasFocus());
}

TEST(integra_normas_ficha, numero_cuenta_carpeta_y_guardar) {
    banco b;
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1."), QStringLiteral("GRUPO"));
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_norma(b, QStringLiteral("00000"));
    integration::integra_normas_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    // The proposal follows the stored 00000. Guardar stays hidden while the account is not valid,
    // and an empty code already counts as not valid.
    EXPECT_EQ(f.numero->text(), QStringLiteral("00001"));
    EXPECT_FALSE(f.graba->isVisible());
    EXPECT_EQ(f.nombre_cuenta->text(), QStringLiteral("Código de Cuenta No válido..."));
    f.numero->setFocus();
    f.numero->setText(QStringLiteral("00000"));
    // Leaving the box runs the number check. The focus comes back through the event loop, so it is
    // waited for instead of checked at once.
    QTest::keyClick(f.numero, Qt::Key_Tab);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Número de Norma ya registrado...")));
    QTRY_VERIFY_WITH_TIMEOUT(f.numero->hasFocus(), 1000);
    f.numero->setText(QStringLiteral("00005"));
    f.codigo->setFocus();
    // This account exists but is a group, so Guardar must remain hidden.
    QTest::keyClicks(f.codigo, QStringLiteral("1.1."));
    QTest::keyClick(f.codigo, Qt::Key_Tab);
    EXPECT_FALSE(f.graba->isVisible());
    // Replaces the account search. A code chosen this way is validated at once, without leaving
    // the box: the name appears and Guardar is shown.
    f.elige_cuenta = [](QWidget*) { return QStringLiteral("1.1.01"); };
    QTest::mouseClick(f.lupa, Qt::LeftButton);
    EXPECT_EQ(f.codigo->text(), QStringLiteral("1.1.01"));
    EXPECT_EQ(f.nombre_cuenta->text(), QStringLiteral("CAJA"));
    EXPECT_TRUE(f.graba->isVisible());
    QString archivo = QStringLiteral("/datos/ventas.dbf");
    f.elige_archivo = [&](QWidget*) { return archivo; };
    QTest::mouseClick(f.boton_anexo1, Qt::LeftButton);
    EXPECT_EQ(f.anexo1->text(), archivo);
    // An empty answer from the file choice clears the box, unlike the field pick on an expression
    // box, which leaves the text alone.
    archivo.clear();
    QTest::mouseClick(f.boton_anexo1, Qt::LeftButton);
    EXPECT_TRUE(f.anexo1->text().isEmpty());
    QTest::keyClicks(f.nombre, QStringLiteral("ventas"));
    const QString largo = QStringLiteral("\"VENTA \"+ORI.NUMERO+\" CLIENTE \"+ALLTRIM(AR1.NOMBRE)+AR2.ZONA");
    f.concepto->setPlainText(largo);
    f.referencia->setPlainText(QStringLiteral("\"FAC \"+ORI.NUMERO"));
    // The number was blanked without leaving its box: Guardar checks it again.
    f.numero->setText(QString());
    // The rejected save must leave the card open with its contents, since the same card is
    // corrected and saved below.
    QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("el Número de la Norma no puede estar en blanco...")));
    EXPECT_TRUE(f.isVisible());
    f.numero->setText(QStringLiteral("00005"));
    QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 1);
    auto v = integration::carga_normas(*b.e);
    ASSERT_TRUE(v.ok());
    ASSERT_EQ(v.valor().size(), 2u);
    // The rule stored at the start, 00000, comes first, so the one saved from the card is the
    // second.
    const auto& n = v.valor()[1];
    EXPECT_EQ(n.numero, QStringLiteral("00005"));
    EXPECT_EQ(n.nombre, QStringLiteral("VENTAS"));
    EXPECT_EQ(n.codigo, QStringLiteral("1.1.01"));
    // The long expression must reach the table whole through the text box as well.
    EXPECT_EQ(n.concepto, largo);
    EXPECT_EQ(n.referencia, QStringLiteral("\"FAC \"+ORI.NUMERO"));
}

TEST(integra_normas_ficha, la_lupa_busca_lo_tecleado_en_codigo_y_nombre) {
    banco b;
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1.02"), QStringLiteral("BANCO CARONI"));
    integration::integra_normas_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    // A code already in the box must not become the searched expression.
    f.codigo->setFocus();
    QTest::keyClicks(f.codigo, QStringLiteral("1.1.01"));
    QTest::keyClick(f.codigo, Qt::Key_Tab);
    QStringList vistas;
    // Prepared before the click that opens the search. elige_cuenta is not replaced in this test,
    // so the card's own search is the one that runs.
    prueba::busca_y_toma_la_primera(QStringLiteral("buscar3"), QStringLiteral("CARONI"), vistas);
    QTest::mouseClick(f.lupa, Qt::LeftButton);
    // Only the account with CARONI in its name is listed. Had the 1.1.01 in the box been used as
    // the expression, 1.1.01 would have been found instead.
    EXPECT_EQ(vistas, QStringList{QStringLiteral("1.1.02")});
    EXPECT_EQ(f.codigo->text(), QStringLiteral("1.1.02"));
    EXPECT_EQ(f.nombre_cuenta->text(), QStringLiteral("BANCO CARONI"));
}

TEST(integra_normas_ficha, abandonar_pregunta) {
    banco b;
    integration::integra_normas_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    // The answer to the next question: first a refusal, which keeps the card open, and then a
    // consent, which closes it with result 0.
    b.srv.consentir = {false};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea abandonar los cambios?")));
    b.srv.consentir = {true};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
}

TEST(integra_normas, nuevo_editar_borrar_y_duplicar) {
    banco b;
    prueba::pon_cuenta_integra(b, QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    integration::integra_normas v(b.ctx);
    activa(v);
    espera(v);
    EXPECT_TRUE(v.filas().empty());
    // With no rows there is nothing to edit or delete, and each button has to say so instead of
    // acting.
    QTest::mouseClick(v.boton_editar, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Selecciones un registro para editar...")));
    QTest::mouseClick(v.boton_borrar, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("NO hay registros para eliminar...")));

    // Registered before the click on Nuevo, because the card is opened by that click and is driven
    // from here while it is open.
    prueba::cuando_abra(QStringLiteral("integra_normas_ficha"), [](QWidget* w) {
        auto* f = static_cast<integration::integra_normas_ficha*>(w);
        EXPECT_EQ(f->numero->text(), QStringLiteral("00000"));
        f->codigo->setText(QStringLiteral("1.1.01"));
        // Setting the text does not leave the box, so the account check is called directly;
        // without it Guardar would remain hidden.
        f->valida_cuenta();
        QTest::mouseClick(f->graba->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(v.boton_nuevo, Qt::LeftButton);
    espera(v);
    EXPECT_EQ(numeros(v), QStringList{QStringLiteral("00000")});

    // Written straight into the table, so the list knows nothing of them until it is asked to
    // reload. They go in as 00007 and then 00003 to show that the list sorts by number and not by
    // record.
    prueba::pon_norma(b, QStringLiteral("00007"));
    prueba::pon_norma(b, QStringLiteral("00003"));
    v.accion = 1;
    v.pide_recarga(0);
    espera(v);
    EXPECT_EQ(numeros(v), (QStringList{"00000", "00003", "00007"}));
    // Row 2 is 00007, and its copy takes 00008, the number after the highest. After duplicating,
    // the current row is the first one, whereas an edit stays on its rule.
    v.lista->selectRow(2);
    QTest::mouseClick(v.boton_duplicar, Qt::LeftButton);
    espera(v);
    EXPECT_EQ(numeros(v), (QStringList{"00000", "00003", "00007", "00008"}));
    EXPECT_EQ(v.lista->currentIndex().row(), 0);

    // An edit stands on its rule again.
    v.lista->selectRow(1);
    prueba::cuando_abra(QStringLiteral("integra_normas_ficha"), [](QWidget* w) {
        auto* f = static_cast<integration::integra_normas_ficha*>(w);
        EXPECT_EQ(f->numero->text(), QStringLiteral("00003"));
        // The stored rule brings an account that already passes the check, so Guardar is visible
        // from the start.
        EXPECT_TRUE(f->graba->isVisible());
        f->nombre->setText(QStringLiteral("OTRA"));
        QTest::mouseClick(f->graba->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(v.boton_editar, Qt::LeftButton);
    espera(v);
    // actual() returns a pointer, which is checked before it is used.
    ASSERT_NE(v.actual(), nullptr);
    EXPECT_EQ(v.actual()->numero, QStringLiteral("00003"));
    EXPECT_EQ(v.actual()->nombre, QStringLiteral("OTRA"));

    // The refusal has to go first: it leaves the four rows, so row 3, the copy 00008, is still
    // there to be deleted in the second pass.
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "si" : "no");
        v.lista->selectRow(3);
        b.srv.consentir = {si};
        QTest::mouseClick(v.boton_borrar, Qt::LeftButton);
        EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea Borrar el registro indicado?")));
        espera(v);
        EXPECT_EQ(v.filas().size(), si ? 3u : 4u);
    }
}

TEST(controles, ventanas_de_normas) {
    // Each entry gives a window's name, a function that builds it on an installation, and what to
    // expect of it. Data the window reads on opening must be stored inside that function, before
    // the window is made.
    prueba::revisa_tabla<banco>({
        {"integra_normas",
         [](banco& b) {
             prueba::pon_norma(b, QStringLiteral("00001"));
             return std::make_unique<integration::integra_normas>(b.ctx);
         },
         {}},
        {"integra_normas_ficha",
         [](banco& b) {
             prueba::pon_cuenta_integra(b, QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
             integration::norma n = prueba::norma_llena(QStringLiteral("00001"));
             // The filled rule does not know its row, so the record number of the stored one is
             // put in for the card to open as an edit of it.
             n.registro = prueba::pon_norma(b, QStringLiteral("00001"));
             return std::make_unique<integration::integra_normas_ficha>(b.ctx, QStringLiteral("EDITAR"), n);
         },
         {.orden = {"numero", "nombre", "codigo", "lupa", "origen", "boton_origen", "fecha", "elige_fecha", "campo",
                    "elige_monto", "condicion", "campos_condicion", "referencia", "campos_referencia", "concepto",
                    "campos_concepto", "anexo1", "boton_anexo1", "anexo2", "boton_anexo2", "Command1"}}},
        {"visor_campos",
         [](banco&) {
             return std::make_unique<integration::visor_campos>(
                 QStringList{QStringLiteral("ORI.FECHA"), QStringLiteral("AR1.CLIENTE")});
         },
         {}},
    });
}

}  // namespace
