// "Parámetros Impresora y Sistema": the controls bound to their settings
// fields, the dialogs, the make boxes, the server folder check, the counter
// update, the company's own flag, the closing and the roads from the hub.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "admin/opciones_gerencia.h"
#include "admin/opciones_gerencia_modelo.h"
#include "admin/para_fiscal.h"
#include "core/ajustes.h"
#include "shell/inicio.h"
#include "tests/admin/apoyo_admin.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;
using prueba::principal;

// Numbers and texts both come back as text, so a stored 1 compares with "1". A failed query also
// returns an empty string; the failed expectation is what tells it from an empty field.
QString dato(banco& b, const QString& sql) {
    auto r = b.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString();
    if (!r) return {};
    const core::valor& v = r.valor();
    return v.es_numero() ? QString::number(v.numero()) : v.texto();
}

// A click on the box itself, not on the free space of its row.
void marca(QAbstractButton* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }

// The table is opened first so that the statement can reach it. The function returns void because
// ASSERT_TRUE needs that.
void ejecuta(banco& b, const QString& tabla, const QString& sql) {
    ASSERT_TRUE(b.e->datos.abrir(tabla));
    ASSERT_TRUE(b.db().ejecuta(sql).ok()) << sql.toStdString();
    // This closes every table, not just the one opened here, so ejecuta belongs before the window
    // under test is built.
    b.e->datos.cerrar_todo();
}

// The window shown and in front, its dialogs answered by the case.
struct ventana {
    explicit ventana(banco& b) : v(b.ctx) {
        // The three pickers read the members below at the moment of the click, so a case sets the
        // answer just before it. An optional left empty stands for a cancelled dialog.
        v.elige_impresora = [this](QWidget*) { return impresora; };
        v.elige_fuente = [this](QWidget*, const QString&) { return fuente; };
        v.elige_carpeta = [this](QWidget*, const QString&, const QString&, const QString&) { return carpeta; };
        v.show();
        v.activateWindow();
        // Focus changes need an active window, and the boxes write when they lose the focus, so
        // typing before this point could go astray.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // Types into a box of page n and leaves it by Tab.
    void teclea(int pagina, QWidget* caja, const QString& texto) {
        // A box on a hidden page cannot take the focus, so its page is brought up first.
        v.paginas->setCurrentIndex(pagina);
        caja->setFocus();
        // The old content is selected so that the typed text replaces it instead of being added to
        // it. Line edits and spin boxes have no common selectAll, hence the two casts.
        if (auto* c = qobject_cast<QLineEdit*>(caja)) c->selectAll();
        if (auto* s = qobject_cast<QAbstractSpinBox*>(caja)) s->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
    }
    // Closing also writes the box still in use, and the cases check the globals after this call.
    void cierra() { QTest::keyClick(&v, Qt::Key_Escape); }
    std::optional<QString> impresora, fuente;
    QString carpeta;
    admin::para_fiscal v;
};

// Each box writes its field when it is left, as its field keeps it.
TEST(para_fiscal, cajas_escritas_al_salir) {
    banco b;
    ventana w(b);
    struct caso {
        const char* nombre;
        int pagina;
        QWidget* caja;
        const char* texto;
        const char* sql;
        const char* guardado;
    };
    // texto is what is typed and guardado what the field must hold afterwards: "usd" is kept as
    // "USD", and the voucher number keeps its leading zeros because it is stored as text.
    const caso casos[] = {
        {"moneda", 0, w.v.moneda, "EUR", "SELECT moneda FROM xsistema", "EUR"},
        {"credito en mayusculas", 0, w.v.fpcredi, "c", "SELECT fpcredi FROM xsistema", "C"},
        {"divisas en mayusculas", 0, w.v.fpdivisa, "usd", "SELECT fpdivisa FROM xsistema", "USD"},
        {"pie", 1, w.v.pie1, "GRACIAS POR SU COMPRA", "SELECT pie1 FROM ximpresora", "GRACIAS POR SU COMPRA"},
        {"longitud de monto", 1, w.v.tf_lm, "12", "SELECT tf_lm FROM xsistema", "12"},
        {"ancho", 2, w.v.ancho, "45", "SELECT ancho FROM xsistema", "45"},
        {"decimales fuera del limite", 2, w.v.an_03, "7", "SELECT an_03 FROM xsistema", "0"},
        {"comprobante", 3, w.v.com_ret, "0000000123", "SELECT com_ret FROM contador", "0000000123"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        w.teclea(c.pagina, c.caja, QString::fromUtf8(c.texto));
        // Read while the window is still open, which proves that the write comes from leaving the
        // box and not from the closing.
        EXPECT_EQ(dato(b, QString::fromLatin1(c.sql)), QString::fromUtf8(c.guardado));
    }
    // The 7 typed into an_03 is beyond its limit: the box and the field both end at 0, and no
    // message is shown.
    EXPECT_EQ(w.v.an_03->value(), 0);
    EXPECT_TRUE(b.srv.textos.isEmpty()) << b.srv.textos.join(QStringLiteral(" | ")).toStdString();
    // The box in use when the window closes is written too.
    w.v.paginas->setCurrentIndex(0);
    // teclea is not used here because its Tab would leave the box, and this case needs the focus
    // still in it at the closing.
    w.v.monedadia->setFocus();
    w.v.monedadia->selectAll();
    QTest::keyClicks(w.v.monedadia, QStringLiteral("COP"));
    w.cierra();
    EXPECT_EQ(dato(b, QStringLiteral("SELECT monedadia FROM xsistema")), QStringLiteral("COP"));
    EXPECT_EQ(b.e->g.c_monedadia, QStringLiteral("COP"));
    // EUR was typed into moneda by the first case and reaches this global at the end of the same
    // visit.
    EXPECT_EQ(b.e->g.c_monedalocal, QStringLiteral("EUR"));
}

// The buttons that fill a field: cancelled printer dialogs empty it, and
// the report printer is gone from the closing on.
TEST(para_fiscal, dialogos_y_formula) {
    banco b;
    // Both printers start filled, so a field that was emptied or replaced can be told from one
    // that never held anything.
    ejecuta(b, QStringLiteral("xsistema"), QStringLiteral("UPDATE xsistema SET impresora = 'LASER', tiquera = 'TICKET'"));
    b.e->g.c_impresora = QStringLiteral("LASER");
    ventana w(b);
    EXPECT_EQ(w.v.impresora->text(), QStringLiteral("LASER"));
    // w.impresora is still unset, so this click is a cancelled dialog and LASER is wiped from the
    // field.
    QTest::mouseClick(w.v.busca_impresora, Qt::LeftButton);
    w.v.paginas->setCurrentIndex(2);
    // The field keeps the whole description, while the global takes just the family: "Courier
    // New,10,B" becomes "Courier New".
    w.fuente = QStringLiteral("Courier New,10,B");
    QTest::mouseClick(w.v.busca_fuente, Qt::LeftButton);
    // The ticket printer goes through the same picker, which now has an answer, so TICKET is
    // replaced and not emptied.
    w.impresora = QStringLiteral("EPSON TM");
    QTest::mouseClick(w.v.busca_tiquera, Qt::LeftButton);
    w.v.paginas->setCurrentIndex(0);
    QTest::mouseClick(w.v.formula, Qt::LeftButton);
    w.v.paginas->setCurrentIndex(1);
    b.e->g.c_colai = 2;
    w.carpeta = QStringLiteral("/srv/fiscal/");
    QTest::mouseClick(w.v.busca_salida, Qt::LeftButton);
    w.cierra();
    EXPECT_EQ(dato(b, QStringLiteral("SELECT impresora FROM xsistema")), QString());
    EXPECT_EQ(b.e->g.c_impresora, QString());
    EXPECT_EQ(dato(b, QStringLiteral("SELECT fuente FROM xsistema")), QStringLiteral("Courier New,10,B"));
    EXPECT_EQ(b.e->g.c_fuente, QStringLiteral("Courier New"));
    EXPECT_EQ(dato(b, QStringLiteral("SELECT tiquera FROM xsistema")), QStringLiteral("EPSON TM"));
    EXPECT_EQ(dato(b, QStringLiteral("SELECT f_precio FROM xsistema")), admin::formula_precio_estandar());
    EXPECT_EQ(b.e->g.c_formulaprecio, admin::formula_precio_estandar());
    EXPECT_EQ(dato(b, QStringLiteral("SELECT salida FROM xsistema")), QStringLiteral("/srv/fiscal/*.txt"));
    // With 1 as the second argument the file name is fixed. The folder is used as given, with its
    // own backslashes.
    EXPECT_EQ(admin::archivo_salida_fiscal(QStringLiteral("C:\\f\\"), 1), QStringLiteral("C:\\f\\factura.txt"));
}

// The make list shows the box of its make; only a change of make or of the
// 32-bit flag raises the exit switch, which the closing never clears.
TEST(para_fiscal, modelo_de_impresora) {
    struct caso {
        const char* nombre;
        int modelo;  // item chosen, -1: none
        bool bits32;
        bool pie;
        bool salida_previa;
        bool salida;
    };
    // Every case starts from make 2, which is item 1 of the list, as the field holds the item plus
    // one. Item 0 is thus a change and item 1 is not. The last case has the switch up beforehand
    // and no change of make, to show that the closing leaves it up.
    const caso casos[] = {
        {"solo el pie", -1, false, true, false, false},
        {"otra marca", 0, false, false, false, true},
        {"la misma marca", 1, false, false, false, false},
        {"32 bits", 2, true, false, false, true},
        {"interruptor ya alzado", -1, false, true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // The row and the global agree from the start, so a switch raised at the closing comes
        // from what the case did.
        ejecuta(b, QStringLiteral("ximpresora"), QStringLiteral("UPDATE ximpresora SET modelo = '2'"));
        b.e->g.c_modelo = QStringLiteral("2");
        b.e->g.swsalida = c.salida_previa;
        ventana w(b);
        w.v.paginas->setCurrentIndex(1);
        EXPECT_EQ(w.v.modelo_impresora->currentIndex(), 1);
        EXPECT_TRUE(w.v.caja_modelo2->isVisible());
        EXPECT_FALSE(w.v.caja_modelo3->isVisible());
        // This case passes through make 3, whose box holds bits32, and then returns to make 2, so
        // the flag alone is left to raise the switch.
        if (c.modelo == 2 && c.bits32) {
            w.v.modelo_impresora->setCurrentIndex(2);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the test emits it.
            emit w.v.modelo_impresora->activated(2);
            EXPECT_FALSE(w.v.caja_modelo2->isVisible());
            ASSERT_TRUE(w.v.caja_modelo3->isVisible());
            EXPECT_EQ(b.e->g.c_nomimpre, QStringLiteral("NetSoft"));
            marca(w.v.bits32);
            marca(w.v.bits32);  // it cannot be cleared
            EXPECT_TRUE(w.v.bits32->isChecked());
            // Back to make 2 in the same visit: the make is as before, the flag is not.
            w.v.modelo_impresora->setCurrentIndex(1);
            emit w.v.modelo_impresora->activated(1);
        } else if (c.modelo >= 0) {
            w.v.modelo_impresora->setCurrentIndex(c.modelo);
            emit w.v.modelo_impresora->activated(c.modelo);
            // Each box belongs to one make; with item 0 both expectations are false and neither
            // box shows.
            EXPECT_EQ(w.v.caja_modelo2->isVisible(), c.modelo == 1);
            EXPECT_EQ(w.v.caja_modelo3->isVisible(), c.modelo == 2);
        }
        if (c.pie) w.teclea(1, w.v.pie2, QStringLiteral("VUELVA PRONTO"));
        w.cierra();
        EXPECT_EQ(b.e->g.swsalida, c.salida);
        // The flag set under make 3 stays stored after the return to make 2.
        EXPECT_EQ(dato(b, QStringLiteral("SELECT bits32 FROM ximpresora")), c.bits32 ? QStringLiteral("1") : QStringLiteral("0"));
        if (c.pie) {
            EXPECT_EQ(b.e->g.c_pie2, QStringLiteral("VUELVA PRONTO"));
        }
        if (c.modelo == 0) {
            EXPECT_EQ(dato(b, QStringLiteral("SELECT modelo FROM ximpresora")), QStringLiteral("1"));
            EXPECT_EQ(b.e->g.c_modelo, QStringLiteral("1"));
        }
    }
}

// The station's boxes follow the check box at once; the server folder
// must hold an installation and keeps the focus until it does.
TEST(para_fiscal, estacion_y_carpeta_del_servidor) {
    banco b;
    // The backgrounds folder is filled beforehand, so the end of the test can show that clearing
    // the station does not erase it.
    ejecuta(b, QStringLiteral("xsistema"), QStringLiteral("UPDATE xsistema SET fondos = 'mis_fondos/'"));
    ventana w(b);
    w.v.paginas->setCurrentIndex(4);
    // The station page is already current, so a hidden box here is hidden by the station setting
    // and not by its page.
    EXPECT_FALSE(w.v.caja_estacion->isVisible());
    marca(w.v.estacion);
    EXPECT_TRUE(w.v.caja_estacion->isVisible());
    EXPECT_TRUE(w.v.caja_fondos->isVisible());
    EXPECT_TRUE(w.v.titulo_estacion->isVisible());
    // The type is stored with the click itself, while the window is still open.
    EXPECT_EQ(dato(b, QStringLiteral("SELECT tipo FROM zestacion")), QStringLiteral("1"));

    const QString refusal = QStringLiteral("La carpeta indicada no contiene el Sistema...");
    // The installation's folder with exactly one slash added if it lacks it. sin_barra is the same
    // folder without that slash, and it must be refused although it exists.
    const QString propia = b.inst.carpeta() + (b.inst.carpeta().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"));
    QString sin_barra = propia;
    sin_barra.chop(1);
    struct caso {
        const char* nombre;
        QString texto;
        bool vale;
    };
    // The order matters: the last case leaves propia stored, and the check of the folder button
    // below expects to find it there.
    const caso casos[] = {
        {"sin instalacion", QStringLiteral("/tmp/"), false},
        {"sin barra final", sin_barra, false},
        {"vacia: la propia", QString(), true},
        {"la instalacion", propia, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        b.srv.textos.clear();
        // Taken before typing, because a refused folder must leave the stored value as it was.
        const QString antes = dato(b, QStringLiteral("SELECT carpeta FROM zestacion"));
        w.v.carpeta->setFocus();
        w.v.carpeta->clear();
        // For the empty case nothing is typed, so the Tab leaves a cleared box, which is accepted
        // and stored as empty.
        QTest::keyClicks(w.v.carpeta, c.texto);
        QTest::keyClick(w.v.carpeta, Qt::Key_Tab);
        // Gives pending events time to run, so that the focus has settled before it is compared.
        QTest::qWait(20);
        // A refusal shows in three ways at once: the message, the focus kept in the box and the
        // old value still in the table. An accepted folder must show none of them.
        EXPECT_EQ(b.srv.textos.contains(refusal), !c.vale);
        EXPECT_EQ(QApplication::focusWidget() == w.v.carpeta, !c.vale);
        EXPECT_EQ(dato(b, QStringLiteral("SELECT carpeta FROM zestacion")), c.vale ? c.texto : antes);
    }
    // The folder button is checked the same way.
    b.srv.textos.clear();
    w.carpeta = QStringLiteral("/tmp/");
    QTest::mouseClick(w.v.busca_carpeta, Qt::LeftButton);
    EXPECT_TRUE(b.srv.textos.contains(refusal));
    EXPECT_EQ(dato(b, QStringLiteral("SELECT carpeta FROM zestacion")), propia);
    // The box gets a valid folder again before the focus moves on, since a refused one would hold
    // it.
    w.v.carpeta->setText(propia);

    // Cleared: both boxes hidden at once, the folders kept.
    marca(w.v.estacion);
    EXPECT_FALSE(w.v.caja_estacion->isVisible());
    EXPECT_FALSE(w.v.caja_fondos->isVisible());
    EXPECT_EQ(dato(b, QStringLiteral("SELECT fondos FROM xsistema")), QStringLiteral("mis_fondos/"));
    EXPECT_EQ(dato(b, QStringLiteral("SELECT carpeta FROM zestacion")), propia);
    w.cierra();
    // The station was marked and cleared within one visit, so its global ends down, while the kept
    // backgrounds folder still reaches c_fondos.
    EXPECT_FALSE(b.e->g.c_estacion);
    EXPECT_EQ(b.e->g.c_fondos, QStringLiteral("mis_fondos/"));
}

TEST(para_fiscal, actualizar_contadores) {
    struct caso {
        const char* nombre;
        const char* filas;  // INSERT values of libror (actual, compra, com_fis)
        const char* com_ret;
    };
    // Only rows with both actual and compra at 1 count. In the third case those hold 7 and 12, so
    // the counter becomes 0000000012; 99 fails on actual and 98 on compra. Rows that count but
    // have empty numbers give ten zeros, while no such row at all leaves the counter alone.
    const caso casos[] = {
        {"sin lineas de compra", "", "0000000041"},
        {"numeros vacios", "(1, 1, ''), (1, 1, '')", "0000000000"},
        {"el mayor de las asentadas", "(1, 1, '0000000007'), (1, 1, '0000000012'), (0, 1, '0000000099'), (1, 0, '0000000098')",
         "0000000012"},
        {"solo sin asentar", "(0, 1, '0000000099')", "0000000041"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // Starting at 41 separates a counter left untouched from one set to zero, and shows that
        // the update may also lower it, as from 41 to 12.
        ejecuta(b, QStringLiteral("contador"), QStringLiteral("UPDATE contador SET com_ret = '0000000041'"));
        // Without rows the INSERT would have no values and fail, so it is skipped.
        if (*c.filas)
            ejecuta(b, QStringLiteral("libror"),
                    QStringLiteral("INSERT INTO libror (actual, compra, com_fis) VALUES ") + QString::fromLatin1(c.filas));
        ventana w(b);
        w.v.paginas->setCurrentIndex(3);
        QTest::mouseClick(w.v.actualizar, Qt::LeftButton);
        EXPECT_EQ(w.v.com_ret->text(), QString::fromLatin1(c.com_ret));
        EXPECT_EQ(dato(b, QStringLiteral("SELECT com_ret FROM contador")), QString::fromLatin1(c.com_ret));
        // The button needs libror just for the count; a null alias shows that it is not left open
        // behind the window.
        EXPECT_EQ(b.e->datos.alias(QStringLiteral("libror")), nullptr);
        EXPECT_FALSE(w.v.contadores_fiscales->isVisibleTo(&w.v));
    }
}

// A settings row lost from its table comes back from the template before
// the window binds to it, so the edit lands.
TEST(para_fiscal, fila_perdida_repuesta) {
    banco b;
    ejecuta(b, QStringLiteral("ximpresora"), QStringLiteral("DELETE FROM ximpresora"));
    ventana w(b);
    // The values of the restored row: item 1 is make 2, and the port is COM1.
    EXPECT_EQ(w.v.modelo_impresora->currentIndex(), 1);
    EXPECT_EQ(w.v.puerto->currentText(), QStringLiteral("COM1"));
    w.teclea(1, w.v.maquina, QStringLiteral("Z1B0001"));
    w.cierra();
    // Exactly one row must be there: none would mean the edit was lost, two that the template was
    // added more than once.
    EXPECT_EQ(dato(b, QStringLiteral("SELECT count(*) FROM ximpresora")), QStringLiteral("1"));
    EXPECT_EQ(dato(b, QStringLiteral("SELECT maquina FROM ximpresora")), QStringLiteral("Z1B0001"));
    EXPECT_EQ(b.e->g.c_maquina, QStringLiteral("Z1B0001"));
}

// The second company's flag is its own row's; the hub's profile line
// shows it after the next company load only.
TEST(para_fiscal, contribuyente_de_la_empresa_actual) {
    banco b;
    // Only the name and the flag are given, both as constants; the SELECT with LIMIT 1 serves to
    // add a single row, which becomes record 2.
    ejecuta(b, QStringLiteral("xcontrol"),
            QStringLiteral("INSERT INTO xcontrol (nombre, contribuye) SELECT 'SEGUNDA C.A.', 0 FROM xcontrol LIMIT 1"));
    // Makes the new row the current company before the window opens, so that the check box reads
    // and writes record 2.
    b.e->g.jnum_emp = 2;
    {
        ventana w(b);
        EXPECT_FALSE(w.v.contribuye->isChecked());
        marca(w.v.contribuye);
        w.cierra();
    }
    EXPECT_EQ(dato(b, QStringLiteral("SELECT contribuye FROM xcontrol WHERE recno = 2")), QStringLiteral("1"));
    // The first company's flag is checked too, since a write without the right record would change
    // it as well.
    EXPECT_EQ(dato(b, QStringLiteral("SELECT contribuye FROM xcontrol WHERE recno = 1")), QStringLiteral("0"));
    EXPECT_EQ(admin::opciones_gerencia(b.ctx).perfil->text(), QStringLiteral("C. Ordinario. - Tipo: Unica"));
    core::datos_empresa(*b.e, 2);
    EXPECT_EQ(admin::opciones_gerencia(b.ctx).perfil->text(), QStringLiteral("C. Especial. - Tipo: Unica"));
}

// The roads from the main window's "4. Opciones", option 1.

void por_los_parametros(banco& b, principal& p, std::function<void(admin::para_fiscal&)> cambia) {
    // The waits are nested because the parameters can open only from the hub. cambia is copied
    // into both, as they run later from timers, while b is held by reference and must outlive the
    // call.
    prueba::cuando_abra(QStringLiteral("opciones_gerencia"), [&b, cambia](QWidget* hub) {
        prueba::cuando_abra(QStringLiteral("para_fiscal"), [cambia](QWidget* w) {
            auto* v = static_cast<admin::para_fiscal*>(w);
            cambia(*v);
            QTest::keyClick(v, Qt::Key_Escape);
        });
        // Returns once the parameters window has closed, so the tables checked next must all be
        // closed by then.
        static_cast<admin::opciones_gerencia*>(hub)->elige(1);
        EXPECT_TRUE(b.e->datos.aliases().empty());
        // Without the exit switch the hub is still open.
        if (hub->isVisible()) QTest::keyClick(hub, Qt::Key_Escape);
    });
    // Blocks until the hub is gone, so a caller can check the outcome right after
    // por_los_parametros.
    p.v.elige(shell::inicio::opciones);
}

TEST(para_fiscal, cambio_de_marca_reinicia) {
    banco b;
    principal p(b);
    por_los_parametros(b, p, [](admin::para_fiscal& v) {
        // The make starts at item 1, so item 0 is a real change. The closing then raises the
        // switch, the hub announces the restart and the program ends with no exit question.
        v.paginas->setCurrentIndex(1);
        v.modelo_impresora->setCurrentIndex(0);
        emit v.modelo_impresora->activated(0);
    });
    EXPECT_TRUE(b.srv.vio(admin::aviso_parametros()));
    EXPECT_TRUE(b.srv.vio(admin::aviso_reinicio()));
    EXPECT_TRUE(p.salio);
    EXPECT_FALSE(b.srv.vio(QStringLiteral("DESEA SALIR DEL SISTEMA?")));
}

TEST(para_fiscal, multiempresa_tras_cargar_la_empresa) {
    banco b;
    {
        // This main window lives in its own block, so it is gone before the second one is built
        // after the company load.
        principal p(b);
        por_los_parametros(b, p, [](admin::para_fiscal& v) {
            marca(v.multiempresa);
            v.paginas->setCurrentIndex(1);
            // The footer is left with the focus in it, so its text is written by the closing.
            // Neither this nor the company type is a reason to restart.
            v.pie3->setFocus();
            QTest::keyClicks(v.pie3, QStringLiteral("FIN"));
        });
        EXPECT_FALSE(p.salio);
        EXPECT_FALSE(b.srv.vio(admin::aviso_reinicio()));
        // The new type is stored but not yet in force: the global stays down and the company
        // button hidden until the company is loaded again.
        EXPECT_FALSE(b.e->g.c_multiempresa);
        EXPECT_FALSE(p.v.empresas->isVisible());
    }
    EXPECT_EQ(dato(b, QStringLiteral("SELECT tipo FROM xsistema")), QStringLiteral("2"));
    // Loading the company brings the stored type into the globals, and the main window built next
    // shows the button.
    core::datos_empresa(*b.e, 1);
    principal p(b);
    EXPECT_TRUE(p.v.empresas->isVisible());
}

TEST(para_fiscal, controles) {
    // Each row pairs a page with the first control Tab must reach after the tab bar. The rows
    // follow the order of the pages, because the loop index is also the page index.
    const char* const paginas[][2] = {{"pagina_sistema", "moneda"},    {"pagina_impresora", "modelo"},
                                      {"pagina_ticket", "tiquera"},    {"pagina_contadores", "com_ret"},
                                      {"pagina_estacion", "estacion"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(paginas[i][0]);
        banco b;
        // Marked as a station beforehand, so that the last page is checked with its station boxes
        // showing.
        ejecuta(b, QStringLiteral("zestacion"), QStringLiteral("UPDATE zestacion SET tipo = 1"));
        admin::para_fiscal v(b.ctx);
        v.paginas->setCurrentIndex(i);
        // The page's tab first: Tab goes on into its page.
        prueba::revisa(v,
                       {.orden = {QStringLiteral("qt_tabwidget_tabbar"), QString::fromLatin1(paginas[i][1])},
                        .sin_tab = {QStringLiteral("multiempresa")}},
                       QStringLiteral("-") + QString::fromLatin1(paginas[i][0]));
    }
    // Make 3 shows its 32-bit box in place of the lengths.
    banco b;
    // The make is changed in the row before the window is built, so it opens with the box of make
    // 3 already in place and no choice in the list is needed.
    ejecuta(b, QStringLiteral("ximpresora"), QStringLiteral("UPDATE ximpresora SET modelo = '3'"));
    admin::para_fiscal v(b.ctx);
    v.paginas->setCurrentIndex(1);
    prueba::revisa(v, {.orden = {QStringLiteral("qt_tabwidget_tabbar"), QStringLiteral("modelo"), QStringLiteral("bits32"),
                                QStringLiteral("conexion")}},
                   QStringLiteral("-modelo3"));
}

}  // namespace
