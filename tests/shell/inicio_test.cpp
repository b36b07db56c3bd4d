// The main window: menu and rights, exit confirmation, status line,
// background, Ctrl+F3 and the company switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

#include "shell/busca_imagen.h"
#include "shell/empresa_crear.h"
#include "shell/empresas.h"
#include "shell/empresas_modelo.h"
#include "shell/fondo.h"
#include "shell/inicio.h"
#include "shell/negadas.h"
#include "shell/salida2.h"
#include "tests/shell/apoyo_shell.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;

// Exercises the main window and the dialogs it opens, from the menu to the change of company. Most
// tests build a banco, set the globals or hubs they need, and then a principal, which shows the
// window and notes whether the program was asked to end. Dialogs run inside the click or key that
// opens them, so their handlers are registered with cuando_abra first and the results are checked
// right after. The helper here reads a whole file as text and gives a marker instead of an empty
// string when it cannot be opened.
QString contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<ninguno>");
}

// Must be destroyed before its banco, whose context the window uses. The exit callback captures
// this object, so it must stay where it was built; a second principal on the same banco replaces
// the callback.
struct principal {
    explicit principal(banco& b) : v(b.ctx) {
        b.e->g.c_usuario = QStringLiteral("ANA");
        b.e->al_salir_total = [this] { salio = true; };
        v.show();
    }
    shell::inicio v;
    bool salio = false;
};

// Each case denies one key and clicks one entry. A denied entry shows the message and opens
// nothing; integracion opens even with contabilidad denied, because it asks for no right, and
// contabilidad is not affected by a denial of reportes.
TEST(inicio, el_menu_pregunta_los_derechos) {
    struct caso {
        const char* nombre;
        shell::inicio::entrada entrada;
        const char* negada;  // denied key, or none
        bool abre;
    };
    const caso casos[] = {
        {"contabilidad negada", shell::inicio::contabilidad, "contabilidad", false},
        {"reportes negados", shell::inicio::reportes, "reportes", false},
        {"opciones negadas", shell::inicio::opciones, "opciones_gerencia", false},
        {"integracion sin prueba", shell::inicio::integracion, "contabilidad", true},
        {"contabilidad permitida", shell::inicio::contabilidad, "reportes", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        int abiertos = 0;
        QString abierto;
        auto hub = [&](const char* n) {
            // The name is captured by value because the parameter is gone once hub returns; the
            // counters are captured by reference and outlive the window.
            return [&, n](QWidget*) {
                ++abiertos;
                abierto = QString::fromLatin1(n);
            };
        };
        b.ctx.hubs.contabilidad = hub("contabilidad");
        b.ctx.hubs.reportes = hub("reportes");
        b.ctx.hubs.integracion = hub("integracion");
        b.ctx.hubs.opciones_gerencia = hub("opciones");
        principal p(b);
        // Set after the window is already on screen, so the right has to be looked up at the click
        // and not when the menu is built.
        b.e->g.c_negadas = shell::pieza_negada(QString::fromLatin1(c.negada));
        const auto i = static_cast<size_t>(c.entrada);
        QTest::mouseClick(p.v.entradas[i], Qt::LeftButton);
        EXPECT_EQ(abiertos, c.abre ? 1 : 0);
        EXPECT_EQ(b.srv.vio(QStringLiteral("No autorizado...")), !c.abre);
        EXPECT_TRUE(p.v.evento.isEmpty());  // back at rest
        // No table may stay open after the click, whether the entry was refused or not.
        EXPECT_TRUE(b.e->datos.aliases().empty());
    }
}

TEST(inicio, teclas_de_acceso_abren_sus_entradas) {
    banco b;
    QStringList abiertos;
    b.ctx.hubs.reportes = [&](QWidget*) { abiertos << QStringLiteral("2"); };
    b.ctx.hubs.integracion = [&](QWidget*) { abiertos << QStringLiteral("3"); };
    principal p(b);
    QTest::keyClick(&p.v, Qt::Key_2);
    QTest::keyClick(&p.v, Qt::Key_3);
    EXPECT_EQ(abiertos, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
}

// Six runs, three ways out times two answers, each on a fresh banco so that no exit flag carries
// over from one to the next.
TEST(inicio, salir_pide_confirmacion_por_tres_caminos) {
    enum camino { tecla_esc, entrada_salir, boton_cerrar };
    for (const camino c : {tecla_esc, entrada_salir, boton_cerrar}) {
        for (const bool acepta : {false, true}) {
            SCOPED_TRACE(testing::Message() << "camino " << c << (acepta ? " acepta" : " declina"));
            banco b;
            principal p(b);
            bool pregunto = false;
            // Registered before the key or click, which does not return until the question has
            // been answered.
            prueba::cuando_abra(QStringLiteral("salida2"), [&](QWidget* w) {
                auto* s = static_cast<shell::salida2*>(w);
                pregunto = s->pregunta->text() == QStringLiteral("Desea salir?");
                if (!acepta) {
                    QTest::keyClick(s, Qt::Key_S);  // yes, then Esc: no exit
                    QTest::keyClick(s, Qt::Key_Escape);
                    return;
                }
                // S alone does not leave: it only uncovers the consent button, and the click on
                // that button is what ends the program.
                QTest::keyClick(s, Qt::Key_S);
                EXPECT_TRUE(s->consiente->isVisible());
                EXPECT_EQ(s->consiente->height(), shell::salida2::alto_final);
                QTest::mouseClick(s->consiente, Qt::LeftButton);
            });
            switch (c) {
            case tecla_esc: QTest::keyClick(&p.v, Qt::Key_Escape); break;
            case entrada_salir: QTest::mouseClick(p.v.entradas[4], Qt::LeftButton); break;
            case boton_cerrar: QTest::mouseClick(p.v.tira->Image4, Qt::LeftButton); break;
            }
            EXPECT_TRUE(pregunto);
            EXPECT_EQ(p.salio, acepta);
            EXPECT_EQ(p.v.isVisible(), !acepta);
        }
    }
}

// The four blocks share one banco, so a global set in one of them is still set in those after it.
// That is why the checks of the ordinary question come first.
TEST(inicio, la_confirmacion_de_salida) {
    banco b;
    {
        shell::salida2 s(b.ctx);
        s.show();
        EXPECT_FALSE(s.consiente->isVisible());
        QTest::keyClick(&s, Qt::Key_S);
        EXPECT_TRUE(s.consiente->isVisible());
        QTest::keyClick(&s, Qt::Key_S);
        EXPECT_FALSE(s.consiente->isVisible());  // twice: back to no
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(b.e->g.swsalir);
    }
    {
        // Without this the button is at its full height as soon as S is pressed, and there would
        // be no growth to watch.
        prueba::con_animacion a;
        shell::salida2 s(b.ctx);
        s.show();
        QTest::keyClick(&s, Qt::Key_S);
        EXPECT_TRUE(s.crece->isActive());
        int mayor = 0;
        while (s.crece->isActive()) {
            QTest::qWait(1);
            // Keeps the tallest height seen while growing, so a step that overshot and was then
            // corrected would still be caught.
            mayor = std::max(mayor, s.consiente->height());
        }
        EXPECT_EQ(s.consiente->height(), shell::salida2::alto_final);
        EXPECT_LE(mayor, shell::salida2::alto_final);
        QTest::keyClick(&s, Qt::Key_Escape);
    }
    {
        // Set before the window is built: the forced exit replaces the usual "Desea salir?" with
        // its own text.
        b.e->g.swsalida = true;  // the error box's Cancel
        shell::salida2 s(b.ctx);
        EXPECT_EQ(s.pregunta->text(), QStringLiteral("Debe salir del Sistema!!"));
    }
    {
        b.e->g.swsalir = true;  // opened while the login is open
        shell::salida2 s(b.ctx);
        s.show();
        QTRY_VERIFY_WITH_TIMEOUT(!s.isVisible(), 2000);
    }
}

// The line is built from the globals alone, so no window is needed. As a station it shows the name
// and the number padded to three digits, 7 as 007.
TEST(inicio, linea_de_estado) {
    core::globales g;
    g.zudat = QStringLiteral("/x/datos/emp001/");
    g.c_usuario = QStringLiteral("ANA");
    EXPECT_EQ(shell::linea_estado(g),
              QStringLiteral("{ Equipo Principal } - { Ubicación: /x/datos/emp001/ } - { ANA }"));
    g.c_estacion = true;
    g.c_nomesta = QStringLiteral("CAJA");
    g.c_numesta = 7;
    EXPECT_TRUE(shell::linea_estado(g).startsWith(QStringLiteral("{ Estacion: CAJA (007) } - { ")));
}

TEST(inicio, restaurar_lleva_a_1024_por_620_y_recoloca) {
    banco b;
    principal p(b);
    QTest::mouseClick(p.v.tira->Image2, Qt::LeftButton);
    EXPECT_EQ(p.v.size(), QSize(1024, 620));
    // The footer is placed from the bottom up: its top is 620 less its own height.
    EXPECT_EQ(p.v.pie->geometry(), QRect(0, 620 - p.v.pie->height(), 1024, p.v.pie->height()));
    // QRect's bottom is y + height - 1, so one is added to say that the status line ends exactly
    // where the footer begins.
    EXPECT_EQ(p.v.estado->geometry().bottom() + 1, p.v.pie->y());
    EXPECT_EQ(p.v.banner->width(), 1024);
    EXPECT_EQ(p.v.menu->x(), (1024 - p.v.menu->width()) / 2);
    // The new size is also written to the globals, not just applied to the window.
    EXPECT_EQ(b.e->g.c_anchoventana, 1024);
    EXPECT_EQ(b.e->g.c_altoventana, 620);
}

// Midnight counts as 12 and the afternoon starts again at 1: 0:05 gives 12:05 and 13:07 gives
// 01:07. Hours keep two digits and there is no morning or afternoon mark.
TEST(inicio, reloj_de_12_horas) {
    EXPECT_EQ(shell::hora_12(QTime(0, 5)), QStringLiteral("12:05"));
    EXPECT_EQ(shell::hora_12(QTime(9, 30)), QStringLiteral("09:30"));
    EXPECT_EQ(shell::hora_12(QTime(13, 7)), QStringLiteral("01:07"));
}

// Folded, the menu is a strip 36 high right under the banner; unfolded, it takes back the height
// kept in menualto and is centred across the window.
TEST(inicio, la_flecha_pliega_y_despliega_el_menu) {
    banco b;
    principal p(b);
    const int alto = p.v.menualto;
    ASSERT_EQ(p.v.menu->height(), alto);
    QTest::mouseClick(p.v.flecha, Qt::LeftButton);
    EXPECT_EQ(p.v.menu->height(), 36);
    EXPECT_EQ(p.v.menu->y(), p.v.banner->geometry().bottom() + 1);
    QTest::mouseClick(p.v.flecha, Qt::LeftButton);
    EXPECT_EQ(p.v.menu->height(), alto);
    EXPECT_EQ(p.v.menu->x(), (p.v.width() - p.v.menu->width()) / 2);
    // Back from a hub the menu is whole again.
    QTest::mouseClick(p.v.flecha, Qt::LeftButton);
    QTest::mouseClick(p.v.entradas[2], Qt::LeftButton);
    EXPECT_EQ(p.v.menu->height(), alto);
}

TEST(inicio, el_panel_de_fecha_sale_y_se_va_deslizando) {
    banco b;
    principal p(b);
    // The enter and leave events are sent by hand, so the test does not depend on where the mouse
    // pointer is. sendEvent returns after delivery, which is why the panel can be checked at once.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(p.v.hora, &entra);
    ASSERT_TRUE(p.v.fecha->isVisible());
    // QRect's right is x + width - 1, so width - 1 means the panel touches the window's right
    // edge.
    EXPECT_EQ(p.v.fecha->geometry().right(), p.v.width() - 1);
    EXPECT_EQ(p.v.fecha->toolTip(), QStringLiteral("Ctrl+F3=Calculadora, (ESC)=Salir"));
    QEvent sale(QEvent::Leave);
    QApplication::sendEvent(p.v.hora, &sale);
    EXPECT_TRUE(p.v.oculta_fecha->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!p.v.fecha->isVisible(), 5000);
    // The panel is hidden only after it has slid wholly past the right edge, not part of the way.
    EXPECT_GE(p.v.fecha->x(), p.v.width());
}

// Follows the background's name through its three users: the functions that read and write
// fondo_sistema.dat, the chooser, and the main window that paints it.
TEST(inicio, el_fondo_se_crea_se_repara_y_se_cambia) {
    banco b;
    const QString dat = b.inst.carpeta() + QStringLiteral("fondo_sistema.dat");
    const QString programa = b.inst.carpeta();
    // The read also writes: with no choice made yet it returns the default and leaves that name in
    // the file.
    EXPECT_EQ(shell::lee_fondo(programa), programa + shell::fondo_defecto);
    EXPECT_EQ(contenido(dat), shell::fondo_defecto);
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    QDir().mkpath(programa + QStringLiteral("fondos"));
    // Only the first three fit the chooser's fondo_*.jpg pattern; otro.jpg fails on the prefix and
    // fondo_d.png on the extension, hence the count of 3 below.
    for (const char* n : {"fondo_a.jpg", "fondo_b.jpg", "fondo_c.jpg", "otro.jpg", "fondo_d.png"})
        ASSERT_TRUE(img.save(programa + QStringLiteral("fondos/") + QString::fromLatin1(n), "JPG"));
    // Given with a backslash; it must come back with a forward slash, as a path that can be opened
    // here.
    ASSERT_TRUE(shell::graba_fondo(programa, QStringLiteral("fondos\\fondo_c.jpg")));
    EXPECT_EQ(shell::lee_fondo(programa), programa + QStringLiteral("fondos/fondo_c.jpg"));
    // Writing accepts a name that does not exist. The check is made on reading, which falls back
    // to the default and rewrites the file with it.
    ASSERT_TRUE(shell::graba_fondo(programa, QStringLiteral("fondos/no_esta.jpg")));
    EXPECT_EQ(shell::lee_fondo(programa), programa + shell::fondo_defecto);
    EXPECT_EQ(contenido(dat), shell::fondo_defecto);

    principal p(b);
    int abiertos = 0;
    prueba::cuando_abra(QStringLiteral("busca_imagen"), [&](QWidget* w) {
        ++abiertos;
        auto* v = static_cast<shell::busca_imagen*>(w);
        EXPECT_EQ(v->lista->count(), 3);
        // Row 1 of the names in order, a, b, c, is fondo_b.jpg, which the file and the window must
        // both show afterwards.
        v->lista->setCurrentRow(1);
        QTest::mouseClick(v->graba->Command1, Qt::LeftButton);
    });
    QTest::mouseDClick(p.v.fondo, Qt::LeftButton);  // arms only
    QApplication::processEvents();
    EXPECT_EQ(abiertos, 0);
    QTest::mouseDClick(p.v.fondo, Qt::LeftButton);
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(contenido(dat), QStringLiteral("fondos/fondo_b.jpg"));
    EXPECT_EQ(p.v.elfondo, programa + QStringLiteral("fondos/fondo_b.jpg"));
    EXPECT_FALSE(p.v.fondo->pixmap().isNull());

    // Esc leaves the file as it is.
    prueba::cuando_abra(QStringLiteral("busca_imagen"), [&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QTest::mouseDClick(p.v.fondo, Qt::LeftButton);
    QTest::mouseDClick(p.v.fondo, Qt::LeftButton);
    EXPECT_EQ(contenido(dat), QStringLiteral("fondos/fondo_b.jpg"));
}

// The key belongs to the whole application while a main window exists, so it also works with
// another dialog in front. One press in each of the two windows makes 2, which rules out a double
// call.
TEST(inicio, ctrl_f3_llega_a_la_calculadora_desde_cualquier_ventana) {
    banco b;
    int veces = 0;
    b.ctx.hubs.calculadora = [&](QWidget*) { ++veces; };
    {
        principal p(b);
        // The calculator opens from the event loop, once the key is delivered.
        QTest::keyClick(&p.v, Qt::Key_F3, Qt::ControlModifier);
        // Gives the event loop time to run the deferred call; without it the count would be read
        // too early.
        QTest::qWait(20);
        shell::salida2 otra(b.ctx);
        otra.show();
        QTest::keyClick(&otra, Qt::Key_F3, Qt::ControlModifier);
        QTest::qWait(20);
        EXPECT_EQ(veces, 2);
    }
    QWidget suelta;
    suelta.show();
    QTest::keyClick(&suelta, Qt::Key_F3, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(veces, 2);  // the binding went with the main window
}

TEST(inicio, cambio_de_empresa_desde_el_boton_de_empresas) {
    banco b;
    {
        principal p(b);
        EXPECT_FALSE(p.v.empresas->isVisible());
        // The click goes to a hidden button and must change nothing: the company is still number
        // 1.
        QTest::mouseClick(p.v.empresas, Qt::LeftButton);
        EXPECT_EQ(b.e->g.jnum_emp, 1);
    }
    // Several companies: the system parameters say so.
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("xsistema")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE xsistema SET tipo = 2")).ok());
    // A new window is built after the update; the one above was made, and destroyed, while there
    // was a single company.
    principal p(b);
    ASSERT_TRUE(p.v.empresas->isVisible());
    prueba::cuando_abra(QStringLiteral("empresas"), [&](QWidget* w) {
        auto* v = static_cast<shell::empresas*>(w);
        // Nested because the card opens from inside the list: its handler must be in place before
        // the create button is clicked.
        prueba::cuando_abra(QStringLiteral("empresa_crear"), [&](QWidget* c) {
            auto* card = static_cast<shell::empresa_crear*>(c);
            card->nombre->setPlainText(QStringLiteral("SEGUNDA C.A."));
            QTest::mouseClick(card->confirmar, Qt::LeftButton);
        });
        // The list fills after a delay, so the row counts are awaited: 1 before creating, 2 after.
        QTRY_COMPARE_WITH_TIMEOUT(v->rejilla->rowCount(), 1, 2000);
        QTest::mouseClick(v->boton_crear, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(v->rejilla->rowCount(), 2, 2000);
        EXPECT_EQ(v->rejilla->item(1, 0)->text(), QStringLiteral("EMP002"));
        v->rejilla->selectRow(1);
        QTest::mouseClick(v->boton_seleccionar, Qt::LeftButton);
    });
    QTest::mouseClick(p.v.empresas, Qt::LeftButton);
    EXPECT_EQ(b.e->g.jnum_emp, 2);
    EXPECT_EQ(p.v.banner->text(), QStringLiteral("SEGUNDA C.A."));
    EXPECT_TRUE(p.v.estado->text().contains(QStringLiteral("datos/emp002/")));
    // Opening a table of the new company shows that its own folder and database are in use, not
    // just that the number changed.
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("periodo")));
    EXPECT_TRUE(QFileInfo::exists(b.inst.carpeta() + QStringLiteral("datos/emp002/tablas.db")));
}

}  // namespace
