// The template card and the template-line card driven as a user drives
// them: numbers checked on leaving and on "Guardar", a number change that
// takes the lines along, the rule check and search; and each card's
// controls checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "formkit/buscar/busca.h"
#include "integration/integra_asiento.h"
#include "integration/integra_duplicar.h"
#include "integration/integra_renglon.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/integration/apoyo_integration.h"

namespace {

using prueba::activa;
using prueba::banco;

// A number refused on leaving its box, which keeps the focus, and again on
// "Guardar"; each time one message.
struct numero_rechazado {
    const char* nombre;
    // Passed through fromLatin1, while mensaje is compared as UTF-8, so accented letters work in
    // mensaje but not here.
    const char* numero;
    // The complete text expected. What was shown is joined with "|" before comparing, so a missing
    // message or a second one fails the case as surely as a wrong one.
    const char* mensaje;
};

// Runs each bad number through both checks: Tab out of the box, then a click on Guardar. The last
// refused number stays in the box afterwards, so a caller that wants to save must set a good one
// first.
void rechaza(banco& b, QWidget& v, QLineEdit* numero, formkit::boton_guardar* graba,
             std::initializer_list<numero_rechazado> casos) {
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied before each of the two steps, so that the message found can come from that step
        // alone.
        b.srv.textos.clear();
        numero->setText(QString::fromLatin1(c.numero));
        QTest::keyClick(numero, Qt::Key_Tab);
        EXPECT_EQ(b.srv.textos.join(QLatin1Char('|')).toStdString(), c.mensaje);
        // Polled for up to a second instead of read at once, since the focus may come back after
        // the key press has already been handled.
        QTRY_VERIFY_WITH_TIMEOUT(numero->hasFocus(), 1000);
        b.srv.textos.clear();
        // The number is still the refused one, so Guardar has to stop on its own check and leave
        // the card open.
        QTest::mouseClick(graba->Command1, Qt::LeftButton);
        EXPECT_EQ(b.srv.textos.join(QLatin1Char('|')).toStdString(), c.mensaje);
        EXPECT_TRUE(v.isVisible());
    }
}

// With 0000000009 stored, the card must propose 0000000010. The refusals are tried first and the
// good number after them, so the final row also shows that a refused attempt does not spoil a
// later save.
TEST(integra_asiento, nuevo_propone_revisa_y_crea) {
    banco b;
    prueba::pon_plantilla(b, QStringLiteral("0000000009"));
    integration::integra_asiento f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    EXPECT_EQ(f.numero->text(), QStringLiteral("0000000010"));
    EXPECT_TRUE(f.numero->hasFocus());
    rechaza(b, f, f.numero, f.graba,
            {{"en blanco", "", "el número del Asiento no puede estar en blanco..."},
             {"usado", "0000000009", "Asiento Definido ya existe..."}});
    // The one row is the template stored at the start: four refusals, two by Tab and two by
    // Guardar, wrote nothing.
    EXPECT_EQ(prueba::filas_integra(b).size(), 1);

    // The refusals left 0000000009 in the box, so the free number has to be put back before the
    // card can be left or saved.
    f.numero->setText(QStringLiteral("0000000010"));
    QTest::keyClick(f.numero, Qt::Key_Tab);
    EXPECT_TRUE(f.nombre->hasFocus());
    // Typed key by key in lower case, because what is under test is the change to capitals as the
    // user types.
    QTest::keyClicks(f.nombre, QStringLiteral("ventas del dia"));
    EXPECT_EQ(f.nombre->text(), QStringLiteral("VENTAS DEL DIA"));
    QTest::keyClick(f.nombre, Qt::Key_Tab);
    QTest::keyClicks(f.referencia, QStringLiteral("int-01"));
    EXPECT_EQ(f.referencia->text(), QStringLiteral("INT-01"));
    QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // A new template closes with 1. Saving an edit closes with 2, and so does leaving without
    // saving, so 2 alone does not tell whether anything was written.
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(prueba::filas_integra(b),
              (QStringList{"0000000009|DIARIO|REF", QStringLiteral("0000000010|VENTAS DEL DIA|INT-01")}));
}

// A template with three lines and another one.
struct con_plantillas : ::testing::Test {
    // Leaves two templates and four lines: 00001 to 00003 under the first and 00009 under the
    // second. No rules are stored, so a test that needs a valid one adds it. Several tests count
    // from these four lines.
    void SetUp() override {
        uno = prueba::pon_plantilla(b, QStringLiteral("0000000001"));
        prueba::pon_plantilla(b, QStringLiteral("0000000002"), QStringLiteral("OTRA"));
        for (const char* n : {"00001", "00002", "00003"})
            prueba::pon_linea(b, QStringLiteral("0000000001"), QString::fromLatin1(n));
        prueba::pon_linea(b, QStringLiteral("0000000002"), QStringLiteral("00009"));
    }
    // The first template as a caller would hand it to a card. The texts must agree with what
    // pon_plantilla stores when no name is given, DIARIO and REF, or the cards would open on
    // values the table does not hold.
    integration::plantilla_integra actual() const {
        return {uno, QStringLiteral("0000000001"), QStringLiteral("DIARIO"), QStringLiteral("REF")};
    }
    banco b;
    // Record of the first template, known once SetUp has stored it; actual() passes it on so that
    // an edit reaches that row.
    std::int64_t uno = 0;
};

// Changes the description and the number in one edit. The first save is refused because the number
// is taken, the second goes through, and the template's lines must then carry the new number.
TEST_F(con_plantillas, editar_a_un_numero_libre_lleva_las_lineas) {
    integration::integra_asiento f(b.ctx, QStringLiteral("EDITAR"), actual());
    activa(f);
    EXPECT_EQ(f.numero->text(), QStringLiteral("0000000001"));
    EXPECT_EQ(f.nombre->text(), QStringLiteral("DIARIO"));
    // Entering the description selects it, so typing replaces it.
    QTest::keyClick(f.numero, Qt::Key_Tab);
    ASSERT_TRUE(f.nombre->hasFocus());
    // Gives the event loop a turn, so that work queued by the focus change, such as the selection,
    // is done before the first key arrives.
    QTest::qWait(1);
    QTest::keyClicks(f.nombre, QStringLiteral("compras"));
    EXPECT_EQ(f.nombre->text(), QStringLiteral("COMPRAS"));
    f.numero->setFocus();
    // This number belongs to OTRA. Accepting it would leave the lines of both templates under one
    // number, with nothing to tell them apart.
    f.numero->setText(QStringLiteral("0000000002"));
    QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Asiento Definido ya existe...")));
    EXPECT_TRUE(f.isVisible());
    f.numero->setText(QStringLiteral("0000000007"));
    QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 2);
    // The edited template still comes first although its number is now the higher one: it is the
    // same row changed in place. COMPRAS, typed before the refusal, was kept.
    EXPECT_EQ(prueba::filas_integra(b), (QStringList{"0000000007|COMPRAS|REF", "0000000002|OTRA|REF"}));
    EXPECT_EQ(prueba::lineas_integrar(b), (QStringList{"0000000007|00001", "0000000007|00002", "0000000007|00003",
                                                       "0000000002|00009"}));
}

TEST_F(con_plantillas, abandonar_devuelve_2_sin_escribir) {
    struct caso {
        const char* nombre;
        bool nuevo;
    };
    for (const caso& c : {caso{"asiento nuevo", true}, caso{"asiento editado", false}}) {
        SCOPED_TRACE(c.nombre);
        // Read anew on each pass and compared after closing, so the check holds whatever the rows
        // were.
        const QStringList antes = prueba::filas_integra(b);
        integration::integra_asiento f(b.ctx, QLatin1String(c.nuevo ? "NUEVO" : "EDITAR"), actual());
        activa(f);
        f.nombre->setText(QStringLiteral("CAMBIADO"));
        // The answer the bench gives to the question. With a no, the card must stay open and put
        // the focus back on the number, although it was the name that changed.
        b.srv.consentir = {false};
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea abandonar los cambios?")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.numero->hasFocus());
        b.srv.consentir = {true};
        // The second exit goes through the bar's button instead of Escape, so both ways out are
        // covered.
        QTest::mouseClick(f.barra()->salida, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), 2);
        EXPECT_EQ(prueba::filas_integra(b), antes);
    }
    for (const bool nuevo : {true, false}) {
        SCOPED_TRACE(nuevo ? "renglón nuevo" : "renglón editado");
        // The line handed over is an empty one for the edit too, which is enough here because
        // nothing is to be written.
        integration::integra_renglon r(b.ctx, QLatin1String(nuevo ? "NUEVO,t_int,t_intr" : "EDITAR,t_int,t_intr"),
                                       QStringLiteral("0000000001"), {});
        activa(r);
        b.srv.consentir = {true};
        QTest::keyClick(&r, Qt::Key_Escape);
        EXPECT_FALSE(r.isVisible());
        EXPECT_EQ(r.result(), 2);
    }
    // The four lines of SetUp: neither the new nor the edited line left a trace.
    EXPECT_EQ(prueba::lineas_integrar(b).size(), 4);
}

// Guardar is visible just while the number names a stored rule. The test follows that link through
// opening, leaving the box, a late change and the final save.
TEST_F(con_plantillas, el_renglon_revisa_su_norma) {
    prueba::pon_norma(b, QStringLiteral("00001"), QStringLiteral("VENTAS"));
    prueba::pon_norma(b, QStringLiteral("00002"), QStringLiteral("COMPRAS"));
    integration::integra_renglon r(b.ctx, QStringLiteral("NUEVO,t_int,t_intr"), QStringLiteral("0000000001"), {});
    activa(r);
    // Checked once at opening: a blank number names no rule.
    EXPECT_EQ(r.descripcion->text(), QStringLiteral("Código de Norma No válido..."));
    EXPECT_FALSE(r.graba->isVisible());
    struct caso {
        const char* nombre;
        const char* nnorma;
        const char* visto;  // empty: the warning
    };
    // Good numbers come first and last, so Guardar is seen to hide and to come back. " 0001" and
    // "0001." are as long as a real code and would equal 00001 if read as numbers, so they show
    // that the code is matched as text.
    const caso casos[] = {
        {"existe", "00002", "COMPRAS"},
        {"ausente", "00005", ""},
        {"con blancos", " 0001", ""},
        {"termina en punto", "0001.", ""},
        {"la otra", "00001", "VENTAS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The previous pass left the box, and the check runs on leaving it, so the focus has to be
        // brought back before each Tab.
        r.nnorma->setFocus();
        r.nnorma->setText(QString::fromLatin1(c.nnorma));
        QTest::keyClick(r.nnorma, Qt::Key_Tab);
        const bool valida = *c.visto != '\0';
        EXPECT_EQ(r.descripcion->text(), valida ? QString::fromLatin1(c.visto) : QStringLiteral("Código de Norma No válido..."));
        EXPECT_EQ(r.graba->isVisible(), valida);
        // The box can be left either way.
        EXPECT_FALSE(r.nnorma->hasFocus());
    }
    r.referencia->setText(QStringLiteral("R-1"));
    r.concepto->setText(QStringLiteral("Ventas"));
    r.signo->setText(QStringLiteral("-"));
    // A number changed without leaving its box: Guardar checks it again.
    r.nnorma->setText(QStringLiteral("00009"));
    QTest::mouseClick(r.graba->Command1, Qt::LeftButton);
    EXPECT_TRUE(r.isVisible());
    EXPECT_FALSE(r.graba->isVisible());
    EXPECT_EQ(prueba::lineas_integrar(b).size(), 4);
    r.nnorma->setText(QStringLiteral("00001"));
    // The refused save hid Guardar and setting the text does not bring it back, so the check is
    // called directly before the click.
    r.valida_norma();
    QTest::mouseClick(r.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(r.result(), 1);
    EXPECT_EQ(prueba::lineas_integrar(b).last(), QStringLiteral("0000000001|00001"));
}

// Replaces the search window with a function that returns a number, to test what the card does
// with a pick and with none.
TEST_F(con_plantillas, la_busqueda_pone_la_norma_y_avanza) {
    prueba::pon_norma(b, QStringLiteral("00001"), QStringLiteral("VENTAS"));
    integration::renglon_integra l{0, QStringLiteral("0000000001"), QStringLiteral("00009"), QStringLiteral("R"),
                                   QStringLiteral("CONCEPTO"), QStringLiteral("+")};
    // The line is stored first and its record put into l, so that the card edits this row.
    l.registro = prueba::pon_linea(b, l.numero, l.nnorma);
    integration::integra_renglon r(b.ctx, QStringLiteral("EDITAR,t_int,t_intr"), QStringLiteral("0000000001"), l);
    activa(r);
    EXPECT_EQ(r.nnorma->text(), QStringLiteral("00009"));
    // No rule 00009 is stored, so even an existing line opens without Guardar until a good rule is
    // picked.
    EXPECT_FALSE(r.graba->isVisible());
    QString elegido = QStringLiteral("00001");
    // Captures elegido by reference: changing the variable later changes what the next click on
    // lupa gets, and an empty text stands for a search closed without a choice.
    r.elige_norma = [&](QWidget*) { return elegido; };
    r.nnorma->setFocus();
    QTest::mouseClick(r.lupa, Qt::LeftButton);
    EXPECT_EQ(r.nnorma->text(), QStringLiteral("00001"));
    EXPECT_EQ(r.descripcion->text(), QStringLiteral("VENTAS"));
    EXPECT_TRUE(r.graba->isVisible());
    // Two Tabs after a pick: past the search button, onto the reference.
    EXPECT_TRUE(r.referencia->hasFocus());
    // Closed without a choice: the number empties and Guardar hides.
    elegido.clear();
    QTest::mouseClick(r.lupa, Qt::LeftButton);
    EXPECT_TRUE(r.nnorma->text().isEmpty());
    EXPECT_FALSE(r.graba->isVisible());
    EXPECT_TRUE(r.nnorma->hasFocus());
    elegido = QStringLiteral("00001");
    QTest::mouseClick(r.lupa, Qt::LeftButton);
    r.concepto->setFocus();
    QTest::keyClicks(r.concepto, QStringLiteral("otro"));
    QTest::mouseClick(r.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(r.result(), 2);
    // The row that held 00009 now holds 00001, and it is still the last, so the edit changed it
    // instead of adding another.
    EXPECT_EQ(prueba::lineas_integrar(b).last(), QStringLiteral("0000000001|00001"));
}

TEST_F(con_plantillas, la_busqueda_real_lista_las_normas) {
    prueba::pon_norma(b, QStringLiteral("00002"), QStringLiteral("COMPRAS"));
    prueba::pon_norma(b, QStringLiteral("00001"), QStringLiteral("VENTAS"));
    integration::integra_renglon r(b.ctx, QStringLiteral("NUEVO,t_int,t_intr"), QStringLiteral("0000000001"), {});
    activa(r);
    QStringList vistas;
    // Set before the click, because the search opens and closes while that click is being handled.
    // The checks after the click rely on vistas being filled by then.
    prueba::cuando_abra(QStringLiteral("busca"), [&](QWidget* w) {
        auto& v = *static_cast<formkit::busca*>(w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        EXPECT_EQ(v.barra()->Label1->text(), QStringLiteral("Normas de Integración"));
        EXPECT_EQ(v.Label1->text(), QStringLiteral("Buscar Número/Nombre de la Norma"));
        v.cb1->setFocus();
        QTest::keyClicks(v.cb1, QStringLiteral("ven"));
        // Return in the box runs the search. Lower-case "ven" has to find VENTAS and leave COMPRAS
        // out.
        QTest::keyClick(v.cb1, Qt::Key_Return);
        auto* m = v.lista->model();
        for (int i = 0; i < m->rowCount(); ++i) vistas << m->index(i, 0).data().toString() + QLatin1Char('|') +
                                                             m->index(i, 1).data().toString();
        // Return on the list takes the current row and closes the search, which lets the click on
        // lupa finish.
        QTest::keyClick(v.lista, Qt::Key_Return);
    });
    QTest::mouseClick(r.lupa, Qt::LeftButton);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("00001|VENTAS")});
    EXPECT_EQ(r.nnorma->text(), QStringLiteral("00001"));
    EXPECT_TRUE(r.graba->isVisible());
}

TEST_F(con_plantillas, duplicar_copia_con_sus_lineas) {
    prueba::pon_plantilla(b, QStringLiteral("0000000009"), QStringLiteral("VACIA"));
    integration::integra_duplicar d(b.ctx, QStringLiteral("EDITAR"), actual());
    activa(d);
    // The highest number's successor, whatever the origin.
    EXPECT_EQ(d.numero->text(), QStringLiteral("0000000010"));
    EXPECT_EQ(d.numero_origen->text(), QStringLiteral("0000000001"));
    EXPECT_TRUE(d.numero_origen->isReadOnly());
    EXPECT_EQ(d.nombre->text(), QStringLiteral("DIARIO"));
    // The origin's own number counts as taken here, since a copy needs a number of its own.
    rechaza(b, d, d.numero, d.graba,
            {{"en blanco", "", "el número del Asiento no puede estar en blanco..."},
             {"el del origen", "0000000001", "Comprobante ya existe..."},
             {"otro usado", "0000000009", "Comprobante ya existe..."}});
    // The blanks around the number are dropped and it is not filled with zeros: it is stored as
    // "12".
    d.numero->setText(QStringLiteral(" 12 "));
    QTest::keyClick(d.numero, Qt::Key_Tab);
    QTest::qWait(1);
    QTest::keyClicks(d.nombre, QStringLiteral("copia"));
    QTest::mouseClick(d.graba->Command1, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 2);
    EXPECT_EQ(prueba::filas_integra(b).last(), QStringLiteral("12|COPIA|REF"));
    // Skips the four lines of SetUp; what follows are the copies, in the origin's order.
    EXPECT_EQ(prueba::lineas_integrar(b).mid(4), (QStringList{"12|00001", "12|00002", "12|00003"}));
    // The origin keeps its own.
    EXPECT_EQ(prueba::lineas_integrar(b).first(), QStringLiteral("0000000001|00001"));

    // A template without lines is copied without lines; closing copies nothing.
    integration::integra_duplicar sin(b.ctx, QStringLiteral("EDITAR"),
                                      {0, QStringLiteral("0000000009"), QStringLiteral("VACIA"), QStringLiteral("REF")});
    activa(sin);
    QTest::mouseClick(sin.graba->Command1, Qt::LeftButton);
    // "12" is now the highest number in text order.
    EXPECT_EQ(prueba::filas_integra(b).last().toStdString(), "13|VACIA|REF");
    // Four lines of SetUp and three copied with the first template; the copy of VACIA added none.
    EXPECT_EQ(prueba::lineas_integrar(b).size(), 7);
    integration::integra_duplicar cierra(b.ctx, QStringLiteral("EDITAR"), actual());
    activa(cierra);
    b.srv.consentir = {true};
    QTest::keyClick(&cierra, Qt::Key_Escape);
    EXPECT_EQ(cierra.result(), 2);
    // Two templates of SetUp, VACIA and the two copies; the card closed with Escape added no
    // sixth.
    EXPECT_EQ(prueba::filas_integra(b).size(), 5);
}

// RAISE(ABORT) undoes just the failing statement, not the ones before it. The template row
// therefore disappears only if the duplication undoes its whole work when the lines fail.
TEST_F(con_plantillas, duplicar_falla_sin_dejar_nada) {
    // The lines' copy fails after the row went in: neither stays.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON integrar "
                                              "BEGIN SELECT RAISE(ABORT, 'falla'); END"))
                    .ok());
    auto r = integration::duplica_integra(*b.e, QStringLiteral("0000000001"),
                                          {0, QStringLiteral("0000000005"), QStringLiteral("X"), {}});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(prueba::filas_integra(b).size(), 2);
}

// Each entry gives a card's name, a function that fills the bench and builds the card, and the
// control names in the order expected. Controls of the copy card that cannot be edited are listed
// apart.
TEST(controles, fichas_de_plantillas) {
    prueba::revisa_tabla<banco>({
        {"integra_asiento",
         [](banco& b) {
             const auto r = prueba::pon_plantilla(b, QStringLiteral("0000000001"));
             return std::make_unique<integration::integra_asiento>(
                 b.ctx, QStringLiteral("EDITAR"),
                 integration::plantilla_integra{r, QStringLiteral("0000000001"), QStringLiteral("DIARIO"),
                                                QStringLiteral("REF")});
         },
         {.orden = {"numero", "nombre", "referencia", "Command1"}}},
        {"integra_renglon",
         [](banco& b) {
             // The rule has to exist before the card opens: without it Guardar would be hidden,
             // and Command1 is in the expected order.
             prueba::pon_norma(b, QStringLiteral("00001"), QStringLiteral("VENTAS DE CONTADO Y CREDITO"));
             integration::renglon_integra l{0, QStringLiteral("0000000001"), QStringLiteral("00001"),
                                            QStringLiteral("REF"), QStringLiteral("CONCEPTO"), QStringLiteral("-")};
             l.registro = prueba::pon_linea(b, l.numero, l.nnorma);
             return std::make_unique<integration::integra_renglon>(b.ctx, QStringLiteral("EDITAR,t_int,t_intr"),
                                                                   l.numero, l);
         },
         {.orden = {"nnorma", "lupa", "referencia", "concepto", "signo", "Command1"}}},
        {"integra_duplicar",
         [](banco& b) {
             prueba::pon_plantilla(b, QStringLiteral("0000000001"));
             return std::make_unique<integration::integra_duplicar>(
                 b.ctx, QStringLiteral("EDITAR"),
                 integration::plantilla_integra{1, QStringLiteral("0000000001"), QStringLiteral("DIARIO"),
                                                QStringLiteral("REF")});
         },
         {.orden = {"numero", "nombre", "referencia", "Command1"},
          .sin_tab = {"numero_origen", "nombre_origen", "referencia_origen"}}},
    });
}

}  // namespace
