// The entry line card driven as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "ledger/diario/contab_renglon.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"
#include "tests/apoyo/espera.h"
#include "tests/formkit/buscar/apoyo_buscar.h"
#include "tests/ledger/diario/apoyo_diario.h"

namespace {

using prueba::banco;
using prueba::columna;

const QDate dia(2024, 3, 5);

// Opens the card from the text argument and shows it active, since the keys and the focus checks
// need an active window. The banco must outlive it.
struct renglon_abierto {
    renglon_abierto(banco& b, const QString& argumento) : v(b.ctx, argumento) { prueba::muestra_activa(v); }
    // Types, then leaves the box by Tab.
    void escribe(QLineEdit* caja, const QString& texto) {
        // The prefix is needed: a bare escribe would find this member first and call itself
        // without end.
        prueba::escribe(caja, texto);
        // The card looks up the code and pads the number when their box is left, so text without
        // the Tab would leave those steps undone.
        QTest::keyClick(caja, Qt::Key_Tab);
        QTest::qWait(5);
    }
    ledger::contab_renglon v;
};

TEST(ventana_renglon, linea_de_factura_de_compra) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1."), QStringLiteral("ACTIVO"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_contador(b, QStringLiteral("0000000041"));
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false);
    prueba::sobre_asiento(b, a);
    renglon_abierto r(b, QStringLiteral("NUEVO,t_lib,t_libr,-150.00"));
    EXPECT_EQ(r.v.barra()->Label1->text(), QStringLiteral("Renglón de Asiento - (Compra)"));
    // Guardar stays hidden until the code names a detail account. It is still hidden after "1."
    // and appears after "1.1.01", leading blank included.
    EXPECT_FALSE(r.v.graba->isVisible());
    EXPECT_EQ(r.v.nombre_cuenta->text(), QStringLiteral("Código de Cuenta No válido..."));
    EXPECT_TRUE(r.v.factura->isVisible());
    EXPECT_EQ(r.v.com_fis->text(), QStringLiteral("0000000042"));

    r.escribe(r.v.codigo, QStringLiteral("1."));
    EXPECT_FALSE(r.v.graba->isVisible());
    r.escribe(r.v.codigo, QStringLiteral(" 1.1.01"));
    EXPECT_TRUE(r.v.graba->isVisible());
    EXPECT_EQ(r.v.nombre_cuenta->text(), QStringLiteral("CAJA"));

    // cuadra puts in the amount that cancels the difference: -150.00 in the argument gives 150.00
    // in the box.
    QTest::mouseClick(r.v.cuadra, Qt::LeftButton);
    EXPECT_EQ(r.v.monto->text(), QStringLiteral("150.00"));
    r.escribe(r.v.concepto, QStringLiteral("COMPRA"));
    // Replaces the proposed 0000000042. The short "50" is filled with zeros to ten digits, and
    // saving carries that number to the counter, which moves from 41 to 50.
    r.escribe(r.v.com_fis, QStringLiteral("50"));
    QTest::mouseClick(r.v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(r.v.resultado(), 1);
    // The pair 11 is compra and actual side by side. The closing A is the tax letter of a new
    // line, which the test never touched.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo || '|' || printf('%.2f', monto) || '|' || tipo || '|' || com_fis "
                                        "|| '|' || compra || actual || '|' || iva_fis FROM libror"))
                  .join(QLatin1Char(';'))
                  .toStdString(),
              "1.1.01|150.00|1|0000000050|11|A");
    EXPECT_EQ(columna(b, QStringLiteral("SELECT com_ret FROM contador")), QStringList{QStringLiteral("0000000050")});
}

// Opened on the entry as a value, the card needs no work table: it shows
// the entry's book, and its line goes into that entry with its totals.
TEST(ventana_renglon, abierta_con_la_clave_del_asiento) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_asiento(b, QStringLiteral("0000000003"), dia, true, false, true);
    // No sobre_asiento call comes before this: number, date, book and difference all travel in the
    // value. The difference is in hundredths here, so 2500 makes cuadra write -25.00.
    ledger::entrada_renglon k;
    k.numero = QStringLiteral("0000000003");
    k.fecha = dia;
    k.ventas = true;
    k.diferencia = 2500;
    ledger::contab_renglon v(b.ctx, k);
    prueba::muestra_activa(v);
    EXPECT_EQ(v.barra()->Label1->text(), QStringLiteral("Renglón de Asiento - (Venta)"));
    // The typing and the Tab are spelled out because renglon_abierto builds its card from a text
    // argument, not from this key.
    prueba::escribe(v.codigo, QStringLiteral("1.1.01"));
    QTest::keyClick(v.codigo, Qt::Key_Tab);
    QTest::mouseClick(v.cuadra, Qt::LeftButton);
    EXPECT_EQ(v.monto->text(), QStringLiteral("-25.00"));
    ASSERT_TRUE(v.graba->isVisible());
    QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(v.resultado(), 1);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT numero || '|' || venta || '|' || printf('%.2f', monto) FROM libror"))
                  .join(QLatin1Char(';'))
                  .toStdString(),
              "0000000003|1|-25.00");
    // The stored entry's total changes along with the line, with the line's own sign kept.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT printf('%.2f', debitos) FROM libro")), QStringList{QStringLiteral("-25.00")});
}

TEST(ventana_renglon, otro_tipo_esconde_la_factura) {
    banco b;
    prueba::pon_contador(b, QStringLiteral("0000000041"));
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false);
    prueba::sobre_asiento(b, a);
    renglon_abierto r(b, QStringLiteral("NUEVO,t_lib,t_libr"));
    // A number put in by hand does not survive the change of type: when the box shows again,
    // com_fis holds the counter's proposal, 42, and not 999.
    r.v.com_fis->setText(QStringLiteral("0000000999"));
    r.v.tipo->setCurrentIndex(1);
    // Setting the index from code does not make Qt send activated, which it keeps for a user's
    // choice, so the test sends it itself.
    emit r.v.tipo->activated(1);
    EXPECT_FALSE(r.v.factura->isVisible());
    r.v.tipo->setCurrentIndex(0);
    emit r.v.tipo->activated(0);
    EXPECT_TRUE(r.v.factura->isVisible());
    EXPECT_EQ(r.v.com_fis->text(), QStringLiteral("0000000042"));
    // No difference was passed on opening, so there is nothing to balance and the amount is 0.00.
    QTest::mouseClick(r.v.cuadra, Qt::LeftButton);
    EXPECT_EQ(r.v.monto->text(), QStringLiteral("0.00"));
    QTest::keyClick(&r.v, Qt::Key_Escape);
    EXPECT_EQ(r.v.resultado(), 0);
}

// A purchase entry with a detail account, the card open on a new line.
struct compra_nueva {
    // The member b is ready before this body runs. sobre_asiento needs no prefix because its banco
    // argument belongs to the namespace prueba.
    compra_nueva() {
        prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
        sobre_asiento(b, prueba::pon_asiento(b, QStringLiteral("0000000001"), dia, true, true, false));
    }
    banco b;
};

// A control's rectangle in its window's coordinates.
QRect en_ventana(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Every control a user reaches by Tab that shows lies whole inside the window.
void todo_a_la_vista(const QWidget& v) {
    // The search goes down through every level of children, so controls inside frames are checked
    // too.
    for (const QWidget* w : v.findChildren<QWidget*>()) {
        // Controls reached by click alone do not count, as their policy lacks the Tab bit. Hidden
        // ones are skipped because the card hides whole groups on purpose.
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        EXPECT_TRUE(v.rect().contains(en_ventana(w))) << w->objectName().toStdString() << " fuera de la ventana";
    }
}

// The heights a window takes on its way to another height.
class alturas : public QObject {
public:
    // The filter watches without owning the window. Declared after the card, it goes first, and Qt
    // takes a destroyed filter off by itself.
    explicit alturas(QWidget* w) { w->installEventFilter(this); }
    std::vector<int> vistas;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // A resize event carries the new size, so each step is noted as it happens and a height
        // passed through on the way is not lost.
        if (e->type() == QEvent::Resize) vistas.push_back(static_cast<QResizeEvent*>(e)->size().height());
        // False lets the event go on to the window, which still has to lay itself out.
        return false;
    }
};

// Half the gap at each tick while that half exceeds 10 pixels, then the target.
std::vector<int> camino(int desde, int hasta) {
    std::vector<int> c;
    while (desde != hasta) {
        // From 100 to 0 the steps are 50, 25, 13, 0: the halves are 50, 25 and 12, and the next,
        // 6, is not over 10, so the last step lands on the target. Division cuts towards zero, so
        // growing and shrinking take steps of the same size. Equal heights give no steps.
        const int mitad = (hasta - desde) / 2;
        desde = std::abs(mitad) > 10 ? desde + mitad : hasta;
        c.push_back(desde);
    }
    return c;
}

TEST(ventana_renglon, la_factura_se_ve_entera_y_la_altura_se_anima) {
    compra_nueva c;
    renglon_abierto r(c.b, QStringLiteral("NUEVO,t_lib,t_libr"));
    // A valid code brings Guardar out, so the check of what is in view covers the card with all
    // its parts showing.
    r.escribe(r.v.codigo, QStringLiteral("1.1.01"));
    ASSERT_TRUE(r.v.factura->isVisible());
    ASSERT_TRUE(r.v.graba->isVisible());
    EXPECT_EQ(r.v.size(), QSize(ledger::contab_renglon::ancho_ficha, ledger::contab_renglon::alto_con_factura));
    todo_a_la_vista(r.v);
    EXPECT_LE(en_ventana(r.v.factura).bottom(), r.v.height());
    EXPECT_TRUE(r.v.grab().save(QStringLiteral("/tmp/h18a_renglon_factura.png")));

    // Another type hides the box: the window closes up to its top edge.
    prueba::con_animacion anima;
    // Set up after the card has opened, so the sizes it took while opening stay out of the record.
    alturas a(&r.v);
    r.v.tipo->setCurrentIndex(1);
    emit r.v.tipo->activated(1);
    EXPECT_FALSE(r.v.factura->isVisible());
    const int borde = r.v.borde_factura();
    // The target height is known at once, while the window itself is still on its way there.
    EXPECT_EQ(r.v.nuevoalto(), borde);
    // Keeps the event loop turning until the height arrives, which the ticks of the animation need
    // in order to run.
    QTRY_COMPARE(r.v.height(), borde);
    // The whole sequence is compared, so a jump straight to the end fails, and so does a doubled
    // or missing step.
    EXPECT_EQ(a.vistas, camino(ledger::contab_renglon::alto_con_factura, borde));
    // The hidden box keeps its place. Its top equals the window's height, the first row of pixels
    // outside, so the window ends exactly where the box would begin.
    EXPECT_EQ(en_ventana(r.v.factura).top(), borde);
    todo_a_la_vista(r.v);
    // Centred again at each step.
    const QRect pantalla = r.v.screen()->availableGeometry();
    // The small allowance is for rounding, since the centre of an odd and of an even size differ
    // by a pixel each way.
    EXPECT_LE((r.v.geometry().center() - pantalla.center()).manhattanLength(), 2);
    EXPECT_TRUE(r.v.grab().save(QStringLiteral("/tmp/h18a_renglon_sin_factura.png")));

    // And opens again to the box's height.
    a.vistas.clear();
    r.v.tipo->setCurrentIndex(0);
    emit r.v.tipo->activated(0);
    QTRY_COMPARE(r.v.height(), ledger::contab_renglon::alto_con_factura);
    EXPECT_EQ(a.vistas, camino(borde, ledger::contab_renglon::alto_con_factura));
    todo_a_la_vista(r.v);
}

TEST(ventana_renglon, sin_factura_abre_hasta_el_borde_de_la_caja) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    // An entry of neither book has no invoice to show, so the card opens at the lower height from
    // the start instead of shrinking to it.
    sobre_asiento(b, prueba::pon_asiento(b, QStringLiteral("0000000001"), dia));
    renglon_abierto r(b, QStringLiteral("NUEVO,t_lib,t_libr"));
    EXPECT_FALSE(r.v.factura->isVisible());
    EXPECT_EQ(r.v.height(), r.v.borde_factura());
    r.escribe(r.v.codigo, QStringLiteral("1.1.01"));
    ASSERT_TRUE(r.v.graba->isVisible());
    todo_a_la_vista(r.v);
    EXPECT_TRUE(r.v.grab().save(QStringLiteral("/tmp/h18a_renglon_ninguna.png")));
}

TEST(ventana_renglon, mayor_que_la_principal_se_ajusta_a_ella) {
    compra_nueva c;
    c.b.e->g.c_anchoventana = 700;
    c.b.e->g.c_altoventana = 500;
    // The kit's configuration is shared by the whole process. Its pointer is turned to this test's
    // globals and put back at the end, because those globals die with c and later tests would read
    // freed memory.
    core::globales* antes = formkit::config().g;
    formkit::config().g = &c.b.e->g;
    {
        // The inner block destroys the card while the kit still points at the globals it was
        // fitted to.
        renglon_abierto r(c.b, QStringLiteral("NUEVO,t_lib,t_libr"));
        r.escribe(r.v.codigo, QStringLiteral("1.1.01"));
        ASSERT_NE(r.v.ajuste(), nullptr);
        EXPECT_TRUE(r.v.ajuste()->ajustada());
        // The main window of 700 by 500 leaves 680 by 480 for the card: 20 pixels less each way.
        EXPECT_EQ(r.v.size(), QSize(680, 480));
        EXPECT_EQ(r.v.pos(), QPoint(0, 0));
        EXPECT_EQ(r.v.desplazable()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Guardar, below the fitted edge, is reached by scrolling.
        r.v.desplazable()->ensureWidgetVisible(r.v.graba);
        r.v.desplazable()->ensureWidgetVisible(r.v.fec_ret);
        QApplication::processEvents();
        // Measured against the viewport and not the window, because a control scrolled out of view
        // still has a position inside the scrolled contents.
        const QPoint en_vista = r.v.fec_ret->mapTo(r.v.desplazable()->viewport(), QPoint(0, 0));
        EXPECT_TRUE(r.v.desplazable()->viewport()->rect().contains(QRect(en_vista, r.v.fec_ret->size())));
        EXPECT_TRUE(r.v.grab().save(QStringLiteral("/tmp/h18a_renglon_ajustada.png")));
    }
    formkit::config().g = antes;
}

TEST(ventana_renglon, elegir_la_cuenta_pasa_dos_controles) {
    compra_nueva c;
    renglon_abierto r(c.b, QStringLiteral("NUEVO,t_lib,t_libr"));
    // Stands in for the account search, so the click returns a code at once and no second window
    // opens.
    r.v.elige_cuenta = [](QWidget*) { return QStringLiteral("1.1.01"); };
    // Both halves start from the code box: a choice moves the focus on to concepto, past the
    // controls between, while an empty answer leaves it here.
    r.v.codigo->setFocus();
    QTest::mouseClick(r.v.lupa, Qt::LeftButton);
    EXPECT_EQ(r.v.codigo->text(), QStringLiteral("1.1.01"));
    EXPECT_TRUE(r.v.graba->isVisible());
    // The text for a failure checks for null first, as no widget may have the focus.
    EXPECT_EQ(QApplication::focusWidget(), r.v.concepto)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nada");
    // Left without a choice: the code is emptied and the focus stays.
    r.v.elige_cuenta = [](QWidget*) { return QString(); };
    r.v.codigo->setFocus();
    QTest::mouseClick(r.v.lupa, Qt::LeftButton);
    EXPECT_TRUE(r.v.codigo->text().isEmpty());
    // Emptying the code also takes Guardar away, so the account chosen a moment ago cannot be
    // saved by mistake.
    EXPECT_FALSE(r.v.graba->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), r.v.codigo);
}

TEST(ventana_renglon, la_lupa_busca_lo_tecleado_en_codigo_y_nombre) {
    banco b;
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("CAJA"));
    prueba::pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.02"), QStringLiteral("BANCO CARONI"));
    const std::int64_t a = prueba::pon_asiento(b, QStringLiteral("0000000001"), dia);
    prueba::sobre_asiento(b, a);
    renglon_abierto r(b, QStringLiteral("NUEVO,t_lib,t_libr"));
    // A code already in the box must not become the searched expression.
    r.escribe(r.v.codigo, QStringLiteral("1.1.01"));
    QStringList vistas;
    // Set up before the click, because the lines after it already expect the search to be over and
    // the account taken.
    prueba::busca_y_toma_la_primera(QStringLiteral("buscar3"), QStringLiteral("CARONI"), vistas);
    r.v.codigo->setFocus();
    QTest::mouseClick(r.v.lupa, Qt::LeftButton);
    // CARONI appears only in a name, and the one row seen is 1.1.02. Had the 1.1.01 in the box
    // been searched, the other account would have come up.
    EXPECT_EQ(vistas, QStringList{QStringLiteral("1.1.02")});
    EXPECT_EQ(r.v.codigo->text().trimmed(), QStringLiteral("1.1.02"));
    EXPECT_EQ(r.v.nombre_cuenta->text(), QStringLiteral("BANCO CARONI"));
}

TEST(ventana_renglon, contribuyente_se_conmuta_y_el_porcentaje_tiene_mascara) {
    compra_nueva c;
    renglon_abierto r(c.b, QStringLiteral("NUEVO,t_lib,t_libr"));
    r.escribe(r.v.codigo, QStringLiteral("1.1.01"));
    // The button is what the user presses, while the value lives in contribuye, a check box that
    // is never shown here. Each key is therefore checked on both contribuye and the elsi mark.
    QPushButton* si_no = r.v.contribuyente->Command1;
    EXPECT_TRUE(si_no->isVisible());
    EXPECT_FALSE(r.v.contribuye->isVisible());
    si_no->setFocus();
    // Each row starts from the state the row before it left, so their order matters: on, off, on,
    // off, and then X, which changes nothing.
    const struct {
        const char* nombre;
        int tecla;
        const char* texto;
        bool queda;
    } teclas[] = {
        {"Enter", Qt::Key_Return, "", true}, {"S", Qt::Key_S, "S", false}, {"s", Qt::Key_S, "s", true},
        {"Enter del teclado numerico", Qt::Key_Enter, "", false}, {"otra tecla", Qt::Key_X, "x", false},
    };
    for (const auto& t : teclas) {
        SCOPED_TRACE(t.nombre);
        // Built by hand so that key and text can be set apart: "S" and "s" share one key code and
        // differ only in the text they carry.
        QKeyEvent pulsa(QEvent::KeyPress, t.tecla, Qt::NoModifier, QString::fromLatin1(t.texto));
        QApplication::sendEvent(si_no, &pulsa);
        EXPECT_EQ(r.v.contribuye->isChecked(), t.queda);
        EXPECT_EQ(r.v.contribuyente->elsi->isVisible(), t.queda);
        // Enter on this button must toggle it and not close or save the card.
        EXPECT_TRUE(r.v.isVisible());
    }
    QTest::mouseClick(si_no, Qt::LeftButton);
    EXPECT_TRUE(r.v.contribuye->isChecked());

    // "999.99": the digits past three before the point and two after it are refused.
    prueba::escribe(r.v.por_fis, QStringLiteral("12345.678"));
    EXPECT_EQ(r.v.por_fis->text(), QStringLiteral("123.67"));
    // The sign is refused and the digit after it kept, so no negative percentage can be typed.
    prueba::escribe(r.v.por_fis, QStringLiteral("-7"));
    EXPECT_EQ(r.v.por_fis->text(), QStringLiteral("7"));
    prueba::escribe(r.v.por_fis, QStringLiteral("75.5"));
    // Clicked with no Tab first: the percentage just typed must still reach the row, as 75.50,
    // along with the 1 left by the last toggle.
    QTest::mouseClick(r.v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(r.v.resultado(), 1);
    EXPECT_EQ(columna(c.b, QStringLiteral("SELECT contribuye || '|' || printf('%.2f', por_fis) FROM libror")),
              QStringList{QStringLiteral("1|75.50")});
}

}  // namespace
