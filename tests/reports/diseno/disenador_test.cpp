// The designer window offscreen: opened on a missing name, a field dragged
// onto the detail and previewed, a bad expression, leaving with changes,
// a save that cannot be written, and the windows it hid shown again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "core/datos/entorno.h"
#include "reports/diseno/disenador.h"
#include "reports/diseno/lienzo.h"
#include "reports/diseno/propiedades.h"
#include "reports/reportes_editor.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

using namespace reports::diseno;
namespace inf = core::informe;

// Rows the caller gives: three accounts in a database of the case's own.
class filas_de_prueba {
public:
    // A failed step here is recorded as a test failure but does not stop construction, so the rows
    // must be checked where they are used.
    filas_de_prueba() {
        EXPECT_TRUE(db.abre(QStringLiteral(":memory:")).ok());
        EXPECT_TRUE(db.ejecuta(QStringLiteral("CREATE TABLE c (codigo CHAR(10), nombre CHAR(40), saldo NUMERIC(17,2));"
                                              "INSERT INTO c VALUES ('1101', 'CAJA CHICA', 150.5), "
                                              "('1102', 'BANCO UNO', 0), ('2101', 'PROVEEDORES', -20)"))
                        .ok());
    }
    // The source ignores the layout it is given and runs a fixed query ordered by codigo, so 1101
    // comes first and 2101 last. A failed prepare is passed on as an error, and a good statement
    // is moved into the cursor. The lambda captures this, so the object has to outlive any window
    // that holds the source; the test that uses it declares it before the window.
    fuente_previa fuente() {
        return [this](const inf::diseno&) -> core::resultado<std::unique_ptr<inf::cursor>> {
            auto s = db.prepara(QStringLiteral("SELECT * FROM c ORDER BY codigo"));
            if (!s) return s.error();
            return inf::cursor::de_sentencia(std::move(s).valor());
        };
    }
    // The table lives in memory and goes away with its connection, so the connection is a member
    // and not a local of the constructor.
    core::conexion db;
};

// gtest builds a new fixture for each test, so the recorded previews start empty and a test may
// count them from zero.
class ventana_diseno : public ::testing::Test {
protected:
    // The parts are simply joined, so the folder text has to end in a separator. The read-only
    // test relies on the same thing when it chops one character to get the folder's own name.
    QString ruta(const char* nombre) { return b.e->datos.carpeta_reportes() + QLatin1String(nombre) + QStringLiteral(".json"); }
    // The window is handed back even if its layout did not open, so tests check abierto() before
    // they touch the model or the page. It keeps using the fixture's previas, which outlives the
    // windows local to a test.
    std::unique_ptr<disenador> abre(const char* nombre) {
        auto v = std::make_unique<disenador>(*b.e, ruta(nombre), QStringLiteral("Diseño de Reporte - ( %1 )").arg(QLatin1String(nombre)),
                                             previas);
        v->resize(1280, 800);
        v->show();
        return v;
    }
    // Drops a field of the list where p falls on the page.
    void suelta_campo(disenador& v, const QString& campo, QPointF p) {
        // Drag events hold just a pointer to the mime data, so it must stay alive until both
        // events have been delivered.
        QMimeData md;
        md.setData(mime_campo, campo.toUtf8());
        QDragEnterEvent entra(p.toPoint(), Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v.pagina, &entra);
        // An ASSERT in a helper leaves the helper and not the test. A refused drag sends no drop,
        // and the caller notices because it counts the elements afterwards.
        ASSERT_TRUE(entra.isAccepted());
        QDropEvent suelta(p, Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v.pagina, &suelta);
    }
    banco b;
    // Previews made by the windows end up in docs, where the tests count them and read their
    // texts.
    previas_guion previas;
};

TEST_F(ventana_diseno, nombre_nuevo_abre_un_formato_vacio_con_su_entorno_de_datos) {
    // The names are taken before the window opens, so that the comparison at the end covers the
    // whole folder and not just the new file.
    const QStringList antes = QDir(b.e->datos.carpeta_reportes()).entryList(QDir::Files);
    auto v = abre("rep_nuevo");
    ASSERT_TRUE(v->abierto());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Diseño de Reporte - ( rep_nuevo )"));
    EXPECT_TRUE(v->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(v->windowFlags() & Qt::WindowCloseButtonHint);
    QStringList menus;
    // The mark that underlines a menu's shortcut letter is removed, so the comparison is with the
    // text a user reads.
    for (QAction* a : v->menuBar()->actions()) menus << a->text().remove(QLatin1Char('&'));
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Archivo"), QStringLiteral("Edición")}));
    const auto& d = v->modelo().d();
    EXPECT_EQ(d.pagina.tamano, inf::papel::carta);
    EXPECT_FALSE(d.pagina.horizontal);
    EXPECT_TRUE(d.detalle.hay && d.titulo.hay && d.resumen.hay);
    EXPECT_TRUE(d.detalle.elementos.empty());
    revisa(*v);
    v->grab().save(QStringLiteral("/tmp/diseno_reporte_nuevo.png"));
    // Each page of the properties, with a group band chosen and a variable.
    v->props->g_agrega->click();
    // An ASSERT, because the later pages and the two undos below depend on the group and the
    // variable really being there.
    ASSERT_EQ(v->modelo().d().grupos.size(), 1u);
    v->props->v_agrega->click();
    ASSERT_EQ(v->modelo().d().variables.size(), 1u);
    for (int i = 1; i < v->props->count(); ++i) {
        v->props->setCurrentIndex(i);
        revisa(*v, {}, QStringLiteral("-%1").arg(i));
    }
    // Adding the group and adding the variable were one step each. Two undos take back first the
    // variable and then the group, so the layout saved below has neither.
    v->modelo().pila().undo();
    v->modelo().pila().undo();

    ASSERT_TRUE(v->guardar());
    QFile f(ruta("rep_nuevo"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so the key must be in the file itself; a value filled in while
    // reading would not pass.
    EXPECT_TRUE(f.readAll().contains("\"entorno\""));
    QStringList despues = antes;
    despues << QStringLiteral("rep_nuevo.json");
    despues.sort();
    // Comparing whole lists shows that saving added exactly one file and left no other behind.
    EXPECT_EQ(QDir(b.e->datos.carpeta_reportes()).entryList(QDir::Files), despues);
}

TEST_F(ventana_diseno, un_campo_arrastrado_al_detalle_sale_en_la_vista_previa) {
    filas_de_prueba filas;
    auto v = abre("rep_arrastre");
    ASSERT_TRUE(v->abierto());
    v->pon_filas(filas.fuente());
    // The list is filled from the columns of the rows just given: codigo, nombre and saldo, in
    // table order, so item 1 is nombre.
    ASSERT_EQ(v->campos->count(), 3);
    EXPECT_EQ(v->campos->item(1)->text(), QStringLiteral("nombre"));
    const QRectF detalle = v->pagina->cuerpo_de({clase_banda::detalle});
    // Positions are pixels of the page widget. 20 * px_mm to the right of the body's corner must
    // become x = 20 mm, and the one pixel down keeps the point inside the band instead of on its
    // edge.
    suelta_campo(*v, QStringLiteral("nombre"), detalle.topLeft() + QPointF(20 * lienzo::px_mm, 1));
    ASSERT_EQ(v->modelo().d().detalle.elementos.size(), 1u);
    // This reference is used only until the next change. After the keys below the element is
    // fetched again, so nothing depends on the vector keeping its storage.
    const auto& e = v->modelo().d().detalle.elementos[0];
    EXPECT_EQ(e.tipo, inf::tipo_elemento::campo);
    EXPECT_EQ(e.expresion, QStringLiteral("nombre"));
    EXPECT_DOUBLE_EQ(e.x, 20);
    EXPECT_DOUBLE_EQ(e.ancho, 80);  // sized from its CHAR(40) column

    // The arrows move it a millimetre; with Shift they widen it.
    v->pagina->setFocus();
    // The first key takes x from 20 to 21. The second, with Shift, changes the width and must
    // leave x at 21.
    QTest::keyClick(v->pagina, Qt::Key_Right);
    QTest::keyClick(v->pagina, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(v->modelo().d().detalle.elementos[0].x, 21);
    const double ancho = v->modelo().d().detalle.elementos[0].ancho;
    // The mouse drags it 10 mm to the left.
    const QPointF centro = v->pagina->rect_de({{clase_banda::detalle}, 0}).center();
    // The press is at the centre, clear of the edges, so it moves the field rather than resizing
    // it: x goes from 21 to 11 and the width stays as the Shift step left it.
    QTest::mousePress(v->pagina, Qt::LeftButton, {}, centro.toPoint());
    QTest::mouseMove(v->pagina, (centro - QPointF(10 * lienzo::px_mm, 0)).toPoint());
    QTest::mouseRelease(v->pagina, Qt::LeftButton, {}, (centro - QPointF(10 * lienzo::px_mm, 0)).toPoint());
    EXPECT_DOUBLE_EQ(v->modelo().d().detalle.elementos[0].x, 11);
    EXPECT_DOUBLE_EQ(v->modelo().d().detalle.elementos[0].ancho, ancho);
    v->grab().save(QStringLiteral("/tmp/diseno_reporte_campo.png"));

    // The preview reads the rows given by pon_filas. CAJA CHICA is in the first row and
    // PROVEEDORES in the last, so finding both shows that the cursor was read to its end.
    v->vista_previa();
    EXPECT_TRUE(v->errores_previa().isEmpty()) << v->errores_previa().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previas.docs.size(), 1u);
    const QStringList textos = textos_doc(previas.docs[0]);
    EXPECT_TRUE(textos.contains(QStringLiteral("CAJA CHICA"))) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("PROVEEDORES")));
}

TEST_F(ventana_diseno, el_raton_estira_bandas_y_lleva_elementos_de_una_banda_a_otra) {
    auto v = abre("rep_raton");
    ASSERT_TRUE(v->abierto());
    const ref_banda detalle{clase_banda::detalle};
    const QRectF cuerpo = v->pagina->cuerpo_de(detalle);
    // The middle of the body's bottom edge is where a band is grabbed to change its height. The
    // detail of a new layout is 6 mm high, so pulling the edge down 4 mm gives 10.
    const QPoint pie(static_cast<int>(cuerpo.center().x()), static_cast<int>(cuerpo.bottom()));
    QTest::mousePress(v->pagina, Qt::LeftButton, {}, pie);
    QTest::mouseMove(v->pagina, pie + QPoint(0, static_cast<int>(4 * lienzo::px_mm)));
    QTest::mouseRelease(v->pagina, Qt::LeftButton, {}, pie + QPoint(0, static_cast<int>(4 * lienzo::px_mm)));
    EXPECT_DOUBLE_EQ(v->modelo().d().detalle.alto, 10);
    // Undo, redo and delete are driven through the window's own actions, found by object name, so
    // this also checks that they are enabled at that moment. A missing action is reported and then
    // skipped, not dereferenced.
    auto accion = [&](const char* nombre) {
        auto* a = v->findChild<QAction*>(QLatin1String(nombre));
        EXPECT_TRUE(a && a->isEnabled()) << nombre;
        if (a) a->trigger();
    };
    // One undo goes from 10 straight back to 6, so a whole drag counts as one step however many
    // mouse moves it had.
    accion("a_deshacer");
    EXPECT_DOUBLE_EQ(v->modelo().d().detalle.alto, 6);
    accion("a_rehacer");
    EXPECT_DOUBLE_EQ(v->modelo().d().detalle.alto, 10);

    // A label entered into the detail, then dragged down into the page footer.
    v->elementos->setCurrentRow(0);
    v->elementos->setFocus();
    QTest::keyClick(v->elementos, Qt::Key_Return);
    ASSERT_EQ(v->modelo().d().detalle.elementos.size(), 1u);
    const QPoint desde = v->pagina->rect_de({detalle, 0}).center().toPoint();
    // The x stays the same and the y falls 3 mm inside the footer's body, so the drag is straight
    // down and ends well within the other band.
    const QPoint hasta(desde.x(), static_cast<int>(v->pagina->cuerpo_de({clase_banda::pie_pagina}).top() + 3 * lienzo::px_mm));
    QTest::mousePress(v->pagina, Qt::LeftButton, {}, desde);
    QTest::mouseMove(v->pagina, hasta);
    QTest::mouseRelease(v->pagina, Qt::LeftButton, {}, hasta);
    // The label must be moved and not copied: gone from the detail, and present once in the footer
    // with its text.
    EXPECT_TRUE(v->modelo().d().detalle.elementos.empty());
    ASSERT_EQ(v->modelo().d().pie_pagina.elementos.size(), 1u);
    EXPECT_EQ(v->modelo().d().pie_pagina.elementos[0].texto, QStringLiteral("Etiqueta"));
    // Delete works on the selection, so this also shows that the label was still selected after
    // changing bands.
    accion("a_borrar");
    EXPECT_TRUE(v->modelo().d().pie_pagina.elementos.empty());

    // Two chosen with Ctrl move together under the arrows.
    QTest::keyClick(v->elementos, Qt::Key_Return);
    v->elementos->setCurrentRow(7);  // a date
    QTest::keyClick(v->elementos, Qt::Key_Return);
    // Both new elements went into the footer, where the label had been dropped, and not into the
    // detail.
    ASSERT_EQ(v->modelo().d().pie_pagina.elementos.size(), 2u);
    // The second element is put at x = 60 mm, away from the first, so that each can be clicked at
    // its own centre. The change goes through cambia(), which reports whether the model accepted
    // it.
    ASSERT_TRUE(v->modelo().cambia(QStringLiteral("x"), [](inf::diseno& d) { d.pie_pagina.elementos[1].x = 60; }).ok());
    const ref_banda pie_pagina{clase_banda::pie_pagina};
    QTest::mouseClick(v->pagina, Qt::LeftButton, {}, v->pagina->rect_de({pie_pagina, 0}).center().toPoint());
    // The plain click selects the first element alone; with Ctrl the second is added to it instead
    // of replacing it.
    QTest::mouseClick(v->pagina, Qt::LeftButton, Qt::ControlModifier, v->pagina->rect_de({pie_pagina, 1}).center().toPoint());
    EXPECT_EQ(v->modelo().seleccion().size(), 2u);
    // Each key moves the whole selection by 1 mm: Down takes both y from 0 to 1, and Right takes
    // the x from 0 to 1 and from 60 to 61.
    QTest::keyClick(v->pagina, Qt::Key_Down);
    QTest::keyClick(v->pagina, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(v->modelo().d().pie_pagina.elementos[0].x, 1);
    EXPECT_DOUBLE_EQ(v->modelo().d().pie_pagina.elementos[0].y, 1);
    EXPECT_DOUBLE_EQ(v->modelo().d().pie_pagina.elementos[1].x, 61);
    EXPECT_DOUBLE_EQ(v->modelo().d().pie_pagina.elementos[1].y, 1);

    // A click on empty paper lets go of them; a frame drawn there takes both.
    const QRectF cuerpo_pie = v->pagina->cuerpo_de(pie_pagina);
    // 150 mm from the left is beyond both elements, which now start at 1 and 61 mm.
    const QPoint vacio = (cuerpo_pie.topLeft() + QPointF(150 * lienzo::px_mm, 2)).toPoint();
    QTest::mouseClick(v->pagina, Qt::LeftButton, {}, vacio);
    EXPECT_TRUE(v->modelo().seleccion().empty());
    // The frame ends left of and below where it began, so it is drawn from right to left and must
    // still cross both elements.
    const QPoint esquina = (cuerpo_pie.topLeft() + QPointF(1, 4 * lienzo::px_mm)).toPoint();
    QTest::mousePress(v->pagina, Qt::LeftButton, {}, vacio);
    QTest::mouseMove(v->pagina, esquina);
    QTest::mouseRelease(v->pagina, Qt::LeftButton, {}, esquina);
    EXPECT_EQ(v->modelo().seleccion().size(), 2u);
}

TEST_F(ventana_diseno, las_imagenes_se_eligen_dentro_de_la_instalacion) {
    auto v = abre("rep_imagen");
    ASSERT_TRUE(v->abierto());
    // The hook answers at once, so nobody has to choose a file while the test runs. A layout of
    // the installation serves as the picture, since what matters here is where the path lies.
    v->pagina->elige_imagen = [] { return std::optional<QString>(QStringLiteral("reportes/rep_muestra.json")); };
    v->elementos->setCurrentRow(4);  // a picture
    v->elementos->setFocus();
    QTest::keyClick(v->elementos, Qt::Key_Return);
    ASSERT_EQ(v->modelo().d().detalle.elementos.size(), 1u);
    EXPECT_EQ(v->modelo().d().detalle.elementos[0].archivo, QStringLiteral("reportes/rep_muestra.json"));
    // Cancelled: no picture.
    v->pagina->elige_imagen = [] { return std::optional<QString>(); };
    // An empty optional means the choice was cancelled. Return then adds nothing, and the count
    // stays at 1.
    QTest::keyClick(v->elementos, Qt::Key_Return);
    EXPECT_EQ(v->modelo().d().detalle.elementos.size(), 1u);

    // A path that leaves the installation is refused and the old one kept.
    v->modelo().selecciona({{{clase_banda::detalle}, 0}});
    QLineEdit* archivo = v->props->e_archivo;
    ASSERT_TRUE(archivo->isEnabled());
    // Messages shown so far are forgotten, so that vio() below can only match one caused by this
    // entry. Other tests clear the script for the same reason.
    b.guion.limpiar();
    archivo->setFocus();
    // With all the text selected, the typed path replaces the old one instead of being added to
    // it.
    archivo->selectAll();
    QTest::keyClicks(archivo, QStringLiteral("../../../etc/passwd"));
    QTest::keyClick(archivo, Qt::Key_Return);
    EXPECT_TRUE(b.guion.vio(QStringLiteral("dentro de la carpeta del sistema")));
    EXPECT_EQ(v->modelo().d().detalle.elementos[0].archivo, QStringLiteral("reportes/rep_muestra.json"));
    // A refusal has to reach the box too: it goes back to the stored path, so what is shown and
    // what is saved stay the same.
    EXPECT_EQ(archivo->text(), QStringLiteral("reportes/rep_muestra.json"));
}

TEST_F(ventana_diseno, variables_de_suma_por_grupo) {
    auto v = abre("rep_variables");
    ASSERT_TRUE(v->abierto());
    propiedades& p = *v->props;
    // The group comes first, because the variable will later reset with it and must find it by
    // name.
    p.g_agrega->click();
    p.setCurrentIndex(3);
    p.v_agrega->click();
    ASSERT_EQ(v->modelo().d().variables.size(), 1u);
    // A sum without its expression is refused, and the box shows what stayed.
    b.guion.limpiar();
    // A new variable counts rows, which needs no expression; index 1 in the box is that count and
    // index 0 the sum. Choosing the sum now is refused.
    p.v_calculo->setCurrentIndex(0);
    EXPECT_TRUE(b.guion.vio(QStringLiteral("la variable necesita")));
    EXPECT_EQ(v->modelo().d().variables[0].calc, inf::calculo::cuenta);
    // The box must really return to 1. A combo box left at 0 would see the later
    // setCurrentIndex(0) as no change and emit nothing, so the sum would never reach the model.
    EXPECT_EQ(p.v_calculo->currentIndex(), 1);
    p.v_expresion->setFocus();
    QTest::keyClicks(p.v_expresion, QStringLiteral("saldo"));
    // Return hands the expression to the model before the sum is chosen again, and this order is
    // what lets the sum be accepted.
    QTest::keyClick(p.v_expresion, Qt::Key_Return);
    p.v_calculo->setCurrentIndex(0);
    // Choosing the reset by group also fills in which group; with just one defined, that is
    // grupo1.
    p.v_reinicio->setCurrentIndex(2);
    const auto& var = v->modelo().d().variables[0];
    EXPECT_EQ(var.calc, inf::calculo::suma);
    EXPECT_EQ(var.expresion, QStringLiteral("saldo"));
    EXPECT_EQ(var.reinicia, inf::reinicio::grupo);
    EXPECT_EQ(var.grupo, QStringLiteral("grupo1"));
    EXPECT_EQ(p.v_tabla->item(0, 1)->text(), QStringLiteral("Suma"));
    // Its group cannot go while the variable resets with it.
    v->props->pon_banda(ref_banda{clase_banda::encabezado_grupo, 0});
    b.guion.limpiar();
    // g_quita acts on the band chosen just above, the header of group 0. Removing it would leave
    // the variable naming a group that is not there, so the model refuses and the group stays.
    p.g_quita->click();
    EXPECT_TRUE(b.guion.vio(QStringLiteral("no existe el grupo")));
    EXPECT_EQ(v->modelo().d().grupos.size(), 1u);
}

TEST_F(ventana_diseno, la_pagina_cambia_papel_orientacion_y_margenes) {
    auto v = abre("rep_pagina");
    ASSERT_TRUE(v->abierto());
    propiedades& p = *v->props;
    p.setCurrentIndex(2);
    // Measured on the upright letter sheet, about 216 mm wide, to compare with A4 on its side,
    // which is 297 mm wide.
    const int ancho = v->pagina->sizeHint().width();
    p.p_papel->setCurrentIndex(2);
    p.p_orientacion->setCurrentIndex(1);
    EXPECT_EQ(v->modelo().d().pagina.tamano, inf::papel::a4);
    EXPECT_TRUE(v->modelo().d().pagina.horizontal);
    EXPECT_GT(v->pagina->sizeHint().width(), ancho);  // the page drawn lies on its side
    p.p_izquierdo->setValue(25);
    EXPECT_DOUBLE_EQ(v->modelo().d().pagina.izquierdo, 25);
    // Margins that leave no room are refused and the box goes back.
    b.guion.limpiar();
    // A4 on its side is 210 mm high, so margins of 95 and 95 would leave just 20 mm. The bottom
    // margin, set last, must stay at 10 in the model and in its box.
    p.p_superior->setValue(95);
    p.p_inferior->setValue(95);
    EXPECT_TRUE(b.guion.vio(QStringLiteral("no deja espacio")));
    EXPECT_DOUBLE_EQ(v->modelo().d().pagina.inferior, 10);
    EXPECT_DOUBLE_EQ(p.p_inferior->value(), 10);
}

TEST_F(ventana_diseno, la_vista_previa_sin_filas_usa_filas_en_blanco_de_las_columnas_declaradas) {
    auto v = abre("rep_muestra");
    ASSERT_TRUE(v->abierto());
    // No rows were given, so these three fields come from the columns declared in the layout
    // itself.
    ASSERT_EQ(v->campos->count(), 3);
    v->vista_previa();
    EXPECT_TRUE(v->errores_previa().isEmpty()) << v->errores_previa().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previas.docs.size(), 1u);
    EXPECT_FALSE(previas.docs[0].paginas.empty());
}

TEST_F(ventana_diseno, una_expresion_mala_muestra_su_error_y_la_vista_previa_la_lista) {
    auto v = abre("rep_malo");
    ASSERT_TRUE(v->abierto());
    v->campos->clear();
    v->elementos->setCurrentRow(1);  // a field
    v->elementos->setFocus();
    QTest::keyClick(v->elementos, Qt::Key_Return);
    ASSERT_EQ(v->modelo().d().detalle.elementos.size(), 1u);
    // The new field must be the selected element, because the property boxes edit the selection.
    ASSERT_EQ(v->modelo().seleccion().size(), 1u);
    v->props->setCurrentIndex(0);
    QLineEdit* x = v->props->e_expresion;
    ASSERT_TRUE(x->isEnabled());
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("saldo +* 2"));
    // The message with the position is expected while typing, before Return has handed the text to
    // the model.
    EXPECT_TRUE(v->props->e_falla_expresion->text().contains(QStringLiteral("posición")))
        << v->props->e_falla_expresion->text().toStdString();
    QTest::keyClick(x, Qt::Key_Return);
    // A malformed expression is still stored, so unfinished work is not lost. It is the preview
    // that stops on it: no document is sent and the error is listed.
    EXPECT_EQ(v->modelo().d().detalle.elementos[0].expresion, QStringLiteral("saldo +* 2"));
    v->grab().save(QStringLiteral("/tmp/diseno_reporte_error.png"));

    b.guion.limpiar();
    v->vista_previa();
    EXPECT_TRUE(previas.docs.empty());
    ASSERT_EQ(v->errores_previa().size(), 1);
    // The error begins with its place: band, element and property. Elements are numbered from 1,
    // so index 0 is shown as elemento 1.
    EXPECT_TRUE(v->errores_previa()[0].startsWith(QStringLiteral("Detalle, elemento 1, expresión")));
    EXPECT_TRUE(v->errores_previa()[0].contains(QStringLiteral("posición")));
    EXPECT_TRUE(b.guion.vio(QStringLiteral("El reporte tiene errores")));
}

TEST_F(ventana_diseno, salir_con_cambios_pregunta_si_guardar) {
    // For each answer, whether the window stays open and whether the file exists afterwards.
    // Cancelling keeps it open and writes nothing, no closes it without a file, and yes writes the
    // file and closes.
    struct caso {
        const char* nombre;
        core::respuesta respuesta;
        bool sigue_abierta;
        bool guardado;
    };
    const caso casos[] = {
        {"cancelar", core::respuesta::cancelar, true, false},
        {"no", core::respuesta::no, false, false},
        {"sí", core::respuesta::si, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The file left by an earlier case is removed, so that its existence at the end tells what
        // this case did.
        QFile::remove(ruta("rep_salir"));
        auto v = abre("rep_salir");
        ASSERT_TRUE(v->abierto());
        // Without changes it leaves without asking.
        b.guion.limpiar();
        bool cerrado = false;
        QObject::connect(v.get(), &disenador::cerrado, [&] { cerrado = true; });
        ASSERT_TRUE(v->modelo().alto_banda({clase_banda::titulo}, 15).ok());
        // The answer is queued before close(), because the question is asked inside that call.
        b.guion.responder(c.respuesta);
        v->close();
        EXPECT_TRUE(b.guion.vio(QStringLiteral("¿Desea guardar los cambios del reporte?")));
        EXPECT_EQ(v->isVisible(), c.sigue_abierta);
        // The signal must come just when the window really closes, so a cancelled exit does not
        // emit it.
        EXPECT_EQ(cerrado, !c.sigue_abierta);
        EXPECT_EQ(QFile::exists(ruta("rep_salir")), c.guardado);
    }
    // The last case saved the file, so this opens a layout already on disk. With nothing changed,
    // closing shows no message at all.
    auto v = abre("rep_salir");
    b.guion.limpiar();
    v->close();
    EXPECT_TRUE(b.guion.vistos().empty());
    EXPECT_FALSE(v->isVisible());
}

TEST_F(ventana_diseno, guardar_en_carpeta_de_solo_lectura_deja_el_formato_y_dice_por_que) {
    auto v = abre("rep_muestra");
    ASSERT_TRUE(v->abierto());
    QFile f(ruta("rep_muestra"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray viejo = f.readAll();
    f.close();
    ASSERT_TRUE(v->modelo().alto_banda({clase_banda::resumen}, 30).ok());
    QString carpeta = b.e->datos.carpeta_reportes();
    // Without its final separator the text names the folder itself. Otherwise adding "_aparte"
    // below would name something inside it.
    carpeta.chop(1);
    const auto permisos = QFile::permissions(carpeta);
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    b.guion.limpiar();
    bool guardo = v->guardar();
    // The permissions come back right after the attempt, with no assertion in between that could
    // return and leave the folder read-only.
    QFile::setPermissions(carpeta, permisos);
    QString donde = ruta("rep_muestra");
    if (guardo) {
        // A user who writes anywhere (root): the folder is taken away instead.
        ASSERT_TRUE(QFile::remove(donde));
        // The first save succeeded and replaced the file, so the old bytes are written back for
        // the comparison below.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
        f.close();
        // That save also left the model without pending changes. A new height, 32 instead of 30,
        // makes it modified again before the second attempt.
        ASSERT_TRUE(v->modelo().alto_banda({clase_banda::resumen}, 32).ok());
        ASSERT_TRUE(QDir().rename(carpeta, carpeta + QStringLiteral("_aparte")));
        guardo = v->guardar();
        ASSERT_TRUE(QDir().rename(carpeta + QStringLiteral("_aparte"), carpeta));
    }
    EXPECT_FALSE(guardo);
    EXPECT_TRUE(b.guion.vio(QStringLiteral("la carpeta de los reportes no permite escribir")));
    EXPECT_TRUE(b.guion.vio(QStringLiteral("sigue intacto")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), viejo);
    // After a failed save the changes must still count as unsaved, or leaving the window would
    // drop them without asking.
    EXPECT_TRUE(v->modelo().modificado());
    // The pattern would also catch a partly written file whose name begins like the layout's; just
    // the original may be there.
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("rep_muestra*")}, QDir::Files),
              QStringList{QStringLiteral("rep_muestra.json")});
}

TEST_F(ventana_diseno, cada_formato_entregado_abierto_y_guardado_sin_cambios_queda_igual) {
    const QStringList nombres = QDir(b.e->datos.carpeta_reportes()).entryList({QStringLiteral("*.json")}, QDir::Files);
    // With no layouts in the folder the loop would check nothing and the test would pass empty.
    ASSERT_FALSE(nombres.isEmpty());
    for (const QString& n : nombres) {
        SCOPED_TRACE(n.toStdString());
        const QString r = b.e->datos.carpeta_reportes() + n;
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        disenador v(*b.e, r, n, previas);
        ASSERT_TRUE(v.abierto());
        // The save is made although nothing changed. Equal bytes mean that reading and writing a
        // layout keep all of its content, order and number format.
        ASSERT_TRUE(v.guardar());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antes);
    }
}

TEST_F(ventana_diseno, un_formato_ilegible_no_se_abre_ni_se_toca) {
    QFile f(ruta("rep_roto"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This is valid JSON with another value in formato, so it is refused for its content and not
    // for its syntax.
    f.write("{\"formato\": \"otro\"}");
    f.close();
    b.guion.limpiar();
    disenador v(*b.e, ruta("rep_roto"), QStringLiteral("x"), previas);
    EXPECT_FALSE(v.abierto());
    EXPECT_TRUE(b.guion.vio(QStringLiteral("Formato de reporte inválido")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\"formato\": \"otro\"}"));
    // Nor a name that is not a bare layout name of its folder.
    disenador fuera(*b.e, b.e->datos.carpeta_reportes() + QStringLiteral("../rep_fuera.json"), QStringLiteral("x"), previas);
    EXPECT_FALSE(fuera.abierto());
}

TEST_F(ventana_diseno, las_ventanas_ocultas_vuelven_al_cerrar_el_disenador) {
    QWidget otra;
    otra.setObjectName(QStringLiteral("otra"));
    otra.show();
    bool oculta = false, visto = false;
    // The hook is shared by the whole program. It is put back after the call, since the lambda
    // refers to locals that end with this test.
    auto antes = reports::disenador();
    reports::disenador() = [&](const QString& r, const QString& t, QWidget* p) { abre_disenador(*b.e, r, t, p); };
    // The timer is set before the call because disena_reporte does not return until the designer
    // is closed. It fires in the event loop running meanwhile, notes whether the other window is
    // hidden, and closes the designer to let the call end.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<disenador*>(w); d && d->isVisible()) {
                visto = true;
                oculta = !otra.isVisible();
                d->close();
            }
    });
    reports::disena_reporte(b.ctx, QStringLiteral("rep_muestra"), QStringLiteral("rep_muestra"));
    reports::disenador() = antes;
    // Without this check, a designer that never appeared could be mistaken for one that did its
    // work.
    EXPECT_TRUE(visto);
    EXPECT_TRUE(oculta);
    EXPECT_TRUE(otra.isVisible());
}

}  // namespace
}  // namespace prueba
