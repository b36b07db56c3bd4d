// The window frame: Esc and the close button, the reload protocol after a
// child window, elfoco, dragging, and the bars' looks.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "core/base/servicios.h"
#include "formkit/boton_cmd_img.h"
#include "formkit/boton_guardar.h"
#include "formkit/contacto_opciones.h"
#include "formkit/kit.h"
#include "formkit/titulo.h"
#include "formkit/ventana.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/apoyo/espera.h"

namespace {

// A list window: counts its reloads and re-selects the remembered row.
class lista_prueba : public formkit::ventana {
public:
    explicit lista_prueba(QWidget* padre = nullptr)
        : ventana(QStringLiteral("lista_prueba"), QStringLiteral("Lista de Prueba"), QStringLiteral("sin-ayuda"),
                  formkit::clase_barra::normal, padre) {
        campo = new QLineEdit(cuerpo());
        // The name matters: elfoco looks the control up by it.
        campo->setObjectName(QStringLiteral("campo"));
        otro = new QLineEdit(cuerpo());
        otro->setObjectName(QStringLiteral("otro"));
        otro->move(0, 40);
        accion = -1;  // the first focus gain loads the list
        resize(400, 200);
    }
    int recargas = 0;
    std::int64_t seleccionado = -1;
    QLineEdit* campo;
    QLineEdit* otro;

protected:
    // Stands in for a real query. The remembered row is copied before registro is cleared, or the
    // selection would be lost, and accion goes back to 0 because any other value asks for a reload
    // when the window regains the focus.
    void recargar() override {
        ++recargas;
        seleccionado = registro;
        registro = 0;
        accion = 0;
    }
};

// Leaves only after the user agrees, as editors do.
class editor_prueba : public lista_prueba {
public:
    // The answer the simulated user will give, set by the test before closing.
    bool consentir = false;
    int preguntas = 0;
    // The question runs as a child window. Its answer goes into salida, which the frame looks at
    // when the child returns: true closes the window, false leaves it open.
    void pide_cierre() override {
        hija([this] {
            ++preguntas;
            salida = consentir;
        });
    }
};

// Returns at once when nothing is pending, so it also serves the cases where no reload is
// expected.
void espera_recarga(lista_prueba& v) {
    QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 2000);
}

TEST(ventana, esc_y_boton_cerrar_cierran_con_su_resultado) {
    for (const bool con_esc : {true, false}) {
        SCOPED_TRACE(con_esc ? "Esc" : "boton");
        lista_prueba v;
        // Set before closing, so the test shows that neither way out replaces the result the
        // window already holds.
        v.pon_resultado(2);
        v.show();
        ASSERT_TRUE(v.isVisible());
        if (con_esc)
            QTest::keyClick(&v, Qt::Key_Escape);
        else
            QTest::mouseClick(v.barra()->salida, Qt::LeftButton);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.result(), 2);
    }
}

TEST(ventana, sin_marco_modal_y_con_una_barra) {
    lista_prueba v;
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(v.isModal());
    EXPECT_EQ(v.findChildren<formkit::titulo_ventana*>().size(), 1);
    EXPECT_EQ(v.barra()->Label1->text(), QStringLiteral("Lista de Prueba"));
}

TEST(ventana, protocolo_de_recarga_tras_una_hija) {
    struct caso {
        const char* nombre;
        double accion;
        bool mensaje;
        int recargas;  // after the first load
    };
    // An accion of 1 or 2 asks for a reload and 0 does not. The mensaje flag wins over it: with
    // accion 1 and mensaje set, the list is not read again.
    const caso casos[] = {
        {"ficha sin guardar", 0, false, 0},
        {"ficha que creo", 1, false, 1},
        {"ficha que edito", 2, false, 1},
        {"un mensaje no recarga", 0, true, 0},
        {"un mensaje salta la recarga pendiente", 1, true, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_prueba v;
        v.show();
        espera_recarga(v);
        ASSERT_EQ(v.recargas, 1);  // accion -1 loads when it opens
        // Set after the first load, which clears registro. If a reload follows, recargar must find
        // this 7 and hand it over as the selected row.
        v.registro = 7;
        // hija runs the function and comes back when it ends, so the checks inside see the window
        // as it is behind an open child.
        v.hija([&] {
            EXPECT_FALSE(v.barra()->muestra());  // inactive while the child is open
            v.accion = c.accion;
            v.mensaje = c.mensaje;
        });
        EXPECT_TRUE(v.barra()->muestra());
        // The flag counts for one return only; left set, it would hold back the reload after the
        // next child too.
        EXPECT_FALSE(v.mensaje);
        espera_recarga(v);
        EXPECT_EQ(v.recargas, 1 + c.recargas);
        // Without a reload seleccionado still holds what the first load left, so it is compared
        // only where a second load ran.
        if (c.recargas) {
            EXPECT_EQ(v.seleccionado, 7);
        }
        EXPECT_TRUE(v.isVisible());
    }
}

TEST(ventana, pedidos_seguidos_dan_una_consulta) {
    lista_prueba v;
    // Cancels the load that the constructor asks for, so the single reload counted below can come
    // only from the five requests.
    v.accion = 0;
    v.show();
    // Each request joins the wait already under way instead of adding its own, so fast typing
    // costs one query.
    for (int i = 0; i < 5; ++i) v.pide_recarga(formkit::tras_tecla_ms);
    EXPECT_EQ(v.recarga().reloj().interval(), formkit::ms(400));
    espera_recarga(v);
    // Leaves time for a second reload to turn up, which would make the count 2.
    QTest::qWait(20);
    EXPECT_EQ(v.recargas, 1);
}

TEST(ventana, salida_cierra_al_volver_de_la_hija) {
    lista_prueba v;
    v.show();
    v.pon_resultado(1);
    // The child only marks salida; the window closes once hija regains control, keeping the result
    // set beforehand.
    v.hija([&] { v.salida = true; });  // a save's timed message
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), 1);
}

TEST(ventana, editor_pregunta_antes_de_cerrar) {
    for (const bool consiente : {true, false}) {
        SCOPED_TRACE(consiente ? "consiente" : "rehusa");
        editor_prueba v;
        v.consentir = consiente;
        v.show();
        v.campo->setText(QStringLiteral("datos"));
        QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_EQ(v.preguntas, 1);
        // The window stays exactly when the user refuses, and the typed text is intact either way.
        EXPECT_EQ(v.isVisible(), !consiente);
        EXPECT_EQ(v.campo->text(), QStringLiteral("datos"));
        // Only after a refusal is the window still open, so only then can the close button be
        // tried on it.
        if (!consiente) {
            QTest::mouseClick(v.barra()->salida, Qt::LeftButton);  // the button asks the same
            EXPECT_EQ(v.preguntas, 2);
        }
    }
}

// In a Qt dialog Enter can press a default or auto-default push button even while a field has the
// focus. Neither the command button nor the save button may react, or Enter in a field could save
// or delete.
TEST(ventana, enter_en_un_campo_no_pulsa_botones) {
    lista_prueba v;
    auto* borrar = new formkit::boton_cmd_img(v.cuerpo());
    auto* guardar = new formkit::boton_guardar(v.cuerpo());
    int pulsados = 0;
    QObject::connect(borrar->Command1, &QPushButton::clicked, [&] { ++pulsados; });
    QObject::connect(guardar->Command1, &QPushButton::clicked, [&] { ++pulsados; });
    v.show();
    // Without an active window setFocus would not take effect, and the key would not be tested
    // from a focused field.
    QApplication::setActiveWindow(&v);
    v.campo->setFocus();
    QTest::keyClick(v.campo, Qt::Key_Return);
    EXPECT_EQ(pulsados, 0);
    EXPECT_TRUE(v.isVisible());
}

TEST(ventana, elfoco_pasa_al_control_nombrado) {
    lista_prueba v;
    v.show();
    QApplication::setActiveWindow(&v);
    // The focus starts on the other field, so finding it on campo afterwards can only be the work
    // of elfoco.
    v.otro->setFocus();
    v.hija([&] { v.elfoco = QStringLiteral("campo"); });
    EXPECT_EQ(QApplication::focusWidget(), v.campo);
    // The name is used once and cleared, so the next child window does not pull the focus back to
    // the same control.
    EXPECT_TRUE(v.elfoco.isEmpty());
}

// The events are built by hand with local and global positions. The window moves under the pointer
// during the drag, so the local point is worked out from the global one each time.
TEST(ventana, arrastre_por_la_leyenda_sigue_al_puntero) {
    lista_prueba v;
    v.show();
    v.move(100, 100);
    QLabel* leyenda = v.barra()->Label1;
    const QPoint dentro(20, 10);
    const QPoint global = leyenda->mapToGlobal(dentro);
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(dentro), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(leyenda, &pulsa);
    // A shift of (35, 22) from the press must take the window from (100, 100) to (135, 122).
    const QPoint destino = global + QPoint(35, 22);
    // In a move event no button changes, so the first argument is NoButton; the one held down is
    // given in the second.
    QMouseEvent mueve(QEvent::MouseMove, QPointF(leyenda->mapFromGlobal(destino)), QPointF(destino), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(leyenda, &mueve);
    EXPECT_EQ(v.pos(), QPoint(135, 122));
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(leyenda->mapFromGlobal(destino)), QPointF(destino),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(leyenda, &suelta);
    // After the release a further move of (50, 50) with no button held must leave the window where
    // it was.
    const QPoint despues = destino + QPoint(50, 50);
    QMouseEvent otra(QEvent::MouseMove, QPointF(leyenda->mapFromGlobal(despues)), QPointF(despues), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(leyenda, &otra);
    EXPECT_EQ(v.pos(), QPoint(135, 122));
}

TEST(ventana, barra_con_fondo_inactiva_es_una_franja_sin_cerrar) {
    formkit::ventana v(QStringLiteral("contab_prueba"), QStringLiteral("Prueba"), QStringLiteral("sin-ayuda"),
                       formkit::clase_barra::fondo);
    v.show();
    // The cast holds because the window was built with clase_barra::fondo, which gives it this
    // kind of bar.
    auto* barra = static_cast<formkit::titulo_ventana_fondo*>(v.barra());
    EXPECT_TRUE(barra->muestra());  // starts active
    // While inactive the bar loses its close button and its background and shows white text on a
    // plain strip; on return the button is back and the text is black.
    v.hija([&] {
        EXPECT_FALSE(barra->salida->isVisible());
        EXPECT_FALSE(barra->fondo->isVisible());
        EXPECT_EQ(barra->Label1->palette().color(QPalette::WindowText), formkit::color(formkit::constantes().cc_blanco));
        EXPECT_EQ(barra->palette().color(QPalette::Window), formkit::color(formkit::constantes().cc_cemento));
    });
    EXPECT_TRUE(barra->salida->isVisible());
    EXPECT_EQ(barra->Label1->palette().color(QPalette::WindowText), formkit::color(formkit::constantes().cc_negro));
}

TEST(ventana, boton_de_ayuda_segun_etiqueta_tabla_y_swayuda) {
    prueba::kit_prueba kit;
    core::globales g;
    kit->g = &g;
    // Help is reported as present for every window, so only the tag and swayuda decide the
    // outcome.
    kit->hay_ayuda = [] { return true; };
    struct caso {
        const char* etiqueta;
        bool swayuda;
        bool ayuda;
    };
    // The sin-ayuda tag hides the button even with swayuda on; without the tag the button follows
    // swayuda.
    const caso casos[] = {{"sin-ayuda", true, false}, {"", true, true}, {"", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        g.swayuda = c.swayuda;
        formkit::ventana v(QStringLiteral("v"), QStringLiteral("V"), QString::fromLatin1(c.etiqueta));
        v.show();
        EXPECT_EQ(v.barra()->ayuda->isVisible(), c.ayuda);
        EXPECT_FALSE(v.barra()->cambio->isVisible());  // no window carries "cambio"
    }
}

}  // namespace

namespace {

TEST(titulo, botones_a_la_derecha_y_web_solo_http) {
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Tarvo"));
    principal.resize(800, 600);
    core::servicios_guion srv;
    formkit::titulo t(&principal, &srv);
    t.resize(800, 30);
    principal.show();
    EXPECT_EQ(t.Label1->text(), QStringLiteral("Tarvo"));
    EXPECT_EQ(t.Image5->toolTip(), QStringLiteral("Abre la Página Web del Sistema"));
    // In Qt right() is the last pixel inside the rectangle. With a bar 800 px wide the last pixel
    // is 799, so 797 leaves a margin of 2 px.
    EXPECT_EQ(t.Image4->geometry().right(), 800 - 3);
    EXPECT_EQ(t.Image4->x() - t.Image3->geometry().right(), 3);  // 2 px apart
    EXPECT_GT(t.Image3->x(), t.Image2->x());
    EXPECT_GT(t.Image2->x(), t.Image1->x());
    QSignalSpy cerrar(&t, &formkit::titulo::cerrar_pedido);
    // The bar only emits the signal and closes nothing itself, so the window is still visible
    // afterwards.
    QTest::mouseClick(t.Image4, Qt::LeftButton);
    EXPECT_EQ(cerrar.count(), 1);
    EXPECT_TRUE(principal.isVisible());  // the main window asks first, not the bar
    // An empty address, other schemes and a name without a scheme are all refused with an error
    // box, and the main window is not minimized.
    for (const char* malo : {"", "file:///etc/passwd", "javascript:alert(1)", "tarvo.example"}) {
        // The log is emptied each time, so every address has to bring up its own error.
        srv.limpiar();
        t.pon_web(QString::fromLatin1(malo));
        t.abre_web();
        EXPECT_TRUE(srv.vio(QStringLiteral("ERROR No.: "))) << malo;
        EXPECT_FALSE(principal.isMinimized());
    }
}

// The phone is shown as it stands, while the messaging name and the web address each get a fixed
// text in front.
TEST(contacto_opciones, muestra_los_datos_de_soporte) {
    core::instalacion inst;
    inst.soporte_telefono = QStringLiteral("0212-000-0000");
    inst.soporte_mensajeria = QStringLiteral("@tarvo");
    inst.web = QStringLiteral("https://tarvo.example");
    formkit::contacto_opciones c(inst);
    EXPECT_EQ(c.telefonos->text(), QStringLiteral("0212-000-0000"));
    EXPECT_EQ(c.mensajeria->text(), QStringLiteral("Telegram: @tarvo"));
    EXPECT_EQ(c.web->text(), QStringLiteral("Recuerde visitar: https://tarvo.example"));
}

}  // namespace

namespace {

TEST(ventana, leyenda_con_marcas_se_ve_tal_cual) {
    // A caption that holds what looks like markup (a name typed by the user).
    const QString leyenda = QStringLiteral("<b>Cuenta</b> <i>1.1</i>");
    formkit::ventana v(QStringLiteral("ficha"), leyenda);
    v.show();
    // Drawn as text: the caption is as wide as the whole string.
    QLabel* l = v.barra()->Label1;
    // Read as rich text, the tags would take up no room and the width asked for would fall short
    // of the full string.
    EXPECT_GE(l->sizeHint().width(), l->fontMetrics().horizontalAdvance(leyenda));
}

TEST(ventana, boton_de_cambio_anota_y_esconde) {
    prueba::kit_prueba kit;
    core::globales g;
    kit->g = &g;
    QString abierto;
    // Only records the name, so the test can see which window was handed over without opening
    // another.
    kit->abrir_cambio = [&](const QString& nombre) { abierto = nombre; };
    // The tag carries two separate words: one removes the help button and the other adds the
    // change button.
    formkit::ventana v(QStringLiteral("contab_compro"), QStringLiteral("Asientos"), QStringLiteral("sin-ayuda cambio"));
    v.show();
    ASSERT_TRUE(v.barra()->cambio->isVisible());
    QTest::mouseClick(v.barra()->cambio, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(abierto, QStringLiteral("contab_compro"));
    // The list keeps the name in upper case, whereas abrir_cambio receives it as written.
    EXPECT_EQ(g.leer(QStringLiteral("c_ventanas")).value().texto(), QStringLiteral("CONTAB_COMPRO"));
    // The window was only hidden, so it can be shown and pressed again; the second press must not
    // add the name twice.
    v.show();
    QTest::mouseClick(v.barra()->cambio, Qt::LeftButton);  // listed once
    EXPECT_EQ(g.leer(QStringLiteral("c_ventanas")).value().texto(), QStringLiteral("CONTAB_COMPRO"));
}

TEST(ventana, solo_cerrar_esconde_el_dibujo_del_boton) {
    lista_prueba v;
    v.pon_aspecto(formkit::aspecto::solo_cerrar);
    v.show();
    // Taken while active, to compare with the bar behind a child: with this look the colours do
    // not change as they do on other bars.
    const QColor antes = v.barra()->palette().color(QPalette::Window);
    v.hija([&] {
        EXPECT_TRUE(v.barra()->salida->isVisible());  // still there, not drawn
        EXPECT_EQ(v.barra()->palette().color(QPalette::Window), antes);  // the colours stay
    });
}

}  // namespace
