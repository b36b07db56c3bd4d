// The message boxes the core asks for: the real box's title, icon, buttons,
// default button and lines, and what each way of closing it answers.
#include <gtest/gtest.h>

#include <QTest>

#include "core/rutinas/errores.h"
#include "formkit/caja_mensaje.h"
#include "formkit/servicios_ventanas.h"
#include "tests/formkit/apoyo_caja.h"

namespace {

using core::botones;
using core::icono;
using core::respuesta;

// Opens message boxes through servicios_ventanas and crea_caja and checks what the user sees and
// what each way of closing returns. Asking through the service blocks until the box is answered,
// so a test first registers a callback with cuando_abra_caja or cuando_abra, which looks at the
// open box and closes it by key or button. The returned answer and the details noted while the box
// was open are compared afterwards. A box from crea_caja belongs to the test, which deletes it.
TEST(caja_mensaje, titulo_icono_botones_y_defecto) {
    struct caso {
        const char* nombre;
        const char* titulo;
        const char* texto;
        botones b;
        icono i;
        respuesta defecto;
        QMessageBox::Icon icono_visto;
        QStringList botones_vistos;
        const char* defecto_visto;
        std::function<void(QMessageBox*)> responde;
        respuesta esperada;
    };
    // The names stand in alphabetical order, and QStringList equality depends on order, so a new
    // list has to follow the order in which caja_vista reports the buttons, such as Cancelar, No,
    // Sí for three.
    const QStringList ok{QStringLiteral("Aceptar")};
    const QStringList ok_cancelar{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")};
    const QStringList si_no{QStringLiteral("No"), QStringLiteral("Sí")};
    const QStringList si_no_cancelar{QStringLiteral("Cancelar"), QStringLiteral("No"), QStringLiteral("Sí")};
    auto tecla = [](Qt::Key k) { return [k](QMessageBox* c) { QTest::keyClick(c, k); }; };
    // Both helpers capture by value because the lambda they return outlives the call; here only
    // the pointer is copied, which suits string literals, as they live for the whole program.
    auto clic = [](const char* t) { return [t](QMessageBox* c) { prueba::pulsa_boton(c, QString::fromUtf8(t)); }; };
    // The default button and the answer to Esc are independent: with si_no and Sí as the default,
    // Esc gives no, and with si_no_cancelar it gives cancelar.
    const caso casos[] = {
        {"aviso, Enter", "Aviso del Sistema", "No autorizado...", botones::ok, icono::informacion, respuesta::ok,
         QMessageBox::Information, ok, "Aceptar", tecla(Qt::Key_Return), respuesta::ok},
        {"aviso, Esc", "Aviso del Sistema", "CLAVE INVALIDA, Intento 1 de 3", botones::ok, icono::exclamacion,
         respuesta::ok, QMessageBox::Warning, ok, "Aceptar", tecla(Qt::Key_Escape), respuesta::ok},
        {"error, Cancelar", "TOME NOTA POR FAVOR", "x", botones::ok_cancelar, icono::alto, respuesta::ok,
         QMessageBox::Critical, ok_cancelar, "Aceptar", clic("Cancelar"), respuesta::cancelar},
        {"error, Enter", "TOME NOTA POR FAVOR", "x", botones::ok_cancelar, icono::alto, respuesta::ok,
         QMessageBox::Critical, ok_cancelar, "Aceptar", tecla(Qt::Key_Return), respuesta::ok},
        {"salir, Enter da el No", " ** AVISO **", "DESEA SALIR DEL SISTEMA?", botones::si_no, icono::pregunta,
         respuesta::no, QMessageBox::Question, si_no, "No", tecla(Qt::Key_Return), respuesta::no},
        {"salir, Sí", " ** AVISO **", "DESEA SALIR DEL SISTEMA?", botones::si_no, icono::pregunta, respuesta::no,
         QMessageBox::Question, si_no, "No", clic("Sí"), respuesta::si},
        {"si_no, Esc", "Aviso", "Desea Cancelar el Reporte??", botones::si_no, icono::pregunta, respuesta::si,
         QMessageBox::Question, si_no, "Sí", tecla(Qt::Key_Escape), respuesta::no},
        {"tres botones, Esc", "Aviso del Sistema", "?", botones::si_no_cancelar, icono::pregunta, respuesta::si,
         QMessageBox::Question, si_no_cancelar, "Sí", tecla(Qt::Key_Escape), respuesta::cancelar},
        {"sin icono", "Aviso del Sistema", "Fecha no válida: x", botones::ok, icono::ninguno, respuesta::ok,
         QMessageBox::NoIcon, ok, "Aceptar", clic("Aceptar"), respuesta::ok},
    };
    formkit::servicios_ventanas srv;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::caja_vista v;
        // Armed before the call, since control does not come back here until the box closes; v
        // receives the title, text, icon, buttons and default button for the checks below.
        prueba::cuando_abra_caja(v, c.responde);
        // A box with OK alone is the core's notice.
        const respuesta r = c.b == botones::ok
                                ? (srv.aviso(QString::fromUtf8(c.titulo), QString::fromUtf8(c.texto), c.i), respuesta::ok)
                                : srv.pregunta(QString::fromUtf8(c.titulo), QString::fromUtf8(c.texto), c.b, c.i,
                                               c.defecto);
        // For the rows with OK alone the comma expression sets r to ok, so they rest on the checks
        // of v. For pregunta r is the answer itself, such as cancelar after a click on Cancelar.
        EXPECT_EQ(r, c.esperada);
        EXPECT_EQ(v.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(v.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(v.icono, c.icono_visto);
        EXPECT_EQ(v.botones, c.botones_vistos);
        EXPECT_EQ(v.defecto, QString::fromUtf8(c.defecto_visto));
        EXPECT_TRUE(v.visible_todo);
    }
}

TEST(caja_mensaje, lineas_con_retorno_de_carro_y_texto_sin_marcas) {
    QMessageBox* c = formkit::crea_caja(QStringLiteral("Aviso del Sistema"),
                                        QStringLiteral("uno\rdos\r\ntres <MENSAJE x> <b>y</b>"), botones::ok,
                                        icono::informacion, respuesta::ok, nullptr);
    // A lone CR and a CR LF pair each become one line feed, so uno, dos and tres take three lines
    // with no empty one before tres. The angle brackets come through as typed.
    EXPECT_EQ(c->text(), QStringLiteral("uno\ndos\ntres <MENSAJE x> <b>y</b>"));
    EXPECT_EQ(c->textFormat(), Qt::PlainText);
    delete c;

    // The error box's nine lines, one under the other.
    core::error_ejecucion err;
    err.numero = 2;
    err.mensaje = QStringLiteral("fallo");
    err.linea_fuente = QStringLiteral("contab_compro.cpp");
    err.rutina = QStringLiteral("contab_compro");
    err.linea = 40;
    c = formkit::crea_caja(QStringLiteral("TOME NOTA POR FAVOR"),
                           core::texto_error(err, QStringLiteral("libro"), QStringLiteral("0212-5551234"),
                                             QStringLiteral("0414-5551234")),
                           botones::ok_cancelar, icono::alto, respuesta::ok, nullptr);
    const QStringList lineas = c->text().split(QLatin1Char('\n'));
    // ASSERT rather than EXPECT, because the indexing below reads up to lineas[7] and needs at
    // least eight entries.
    ASSERT_EQ(lineas.size(), 9);
    EXPECT_EQ(lineas[0], QStringLiteral("COMUNIQUESE CON SOPORTE AL 0212-5551234 Y"));
    EXPECT_EQ(lineas[7], QStringLiteral("Area en uso: libro"));
    c->show();
    c->grab().save(QStringLiteral("/tmp/h17a_caja_error.png"));
    delete c;
}

TEST(caja_mensaje, se_abre_sobre_la_ventana_al_frente) {
    QDialog fondo;
    fondo.setObjectName(QStringLiteral("fondo"));
    fondo.setModal(true);
    fondo.show();
    formkit::servicios_ventanas srv;
    QWidget* padre = nullptr;
    // The parent is noted while the box is open; Esc then closes it, which lets aviso return and
    // the comparison run.
    prueba::cuando_abra(QStringLiteral("caja_mensaje"), [&](QWidget* w) {
        padre = w->parentWidget();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    srv.aviso(QStringLiteral("Aviso del Sistema"), QStringLiteral("x"), icono::informacion);
    EXPECT_EQ(padre, &fondo);
}

}  // namespace
