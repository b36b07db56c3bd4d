// The contacts directory: its checks and writes on a real installation,
// then the list, the card and the pick mode driven as a user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ledger/listin/listin.h"
#include "ledger/listin/listin_ficha.h"
#include "ledger/listin/listin_modelo.h"
#include "tests/shell/apoyo_shell.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;

// Both texts are shared by the checks on the model and on the card, so the two ways in must refuse
// with the same words, line break included.
const QString ya_existe = QStringLiteral("EL RIF INDICADO YA EXISTE\nVERIFIQUE LA INFORMACION...");
const QString en_blanco = QStringLiteral("EL RIF NO PUEDE ESTAR EN BLANCO\nVERIFIQUE LA INFORMACION...");

// Saves through graba_contacto with 0 as the row, which means a new contact, and returns the
// number of the row made. A failed save is recorded as a failure but the test goes on with 0, a
// number that the model takes as "no row yet".
std::int64_t alta(banco& b, const char* rif, const char* nombre, const char* telefonos = "") {
    ledger::contacto c;
    c.rif = QString::fromUtf8(rif);
    c.nombre = QString::fromUtf8(nombre);
    c.telefonos = QString::fromUtf8(telefonos);
    auto r = ledger::graba_contacto(*b.e, 0, c);
    EXPECT_TRUE(r.ok()) << (r ? "" : r.error().mensaje.toStdString());
    return r.valor_o(0);
}

// Reads the stored rows straight from the table, in the order they were added, so a test can tell
// what was written from what the list shows. The telephones are left out of the text.
QStringList tabla(banco& b) {
    QStringList v;
    auto st = b.db().prepara(QStringLiteral("SELECT rif, nombre, contacto FROM listin ORDER BY recno"));
    // EXPECT and not ASSERT: the fatal macros of gtest return without a value, so they can't be
    // used in a function that returns one.
    EXPECT_TRUE(st.ok());
    while (st.valor().paso())
        v << st.valor().texto(0) + QLatin1Char('|') + st.valor().texto(1) + QLatin1Char('|') + st.valor().texto(2);
    return v;
}

// The two rows are made once and serve all the cases, since each case asks for a verdict and saves
// nothing. ANA's row number is kept to stand for the row being edited.
TEST(listin_modelo, revisa_el_rif) {
    banco b;
    const auto ana = alta(b, "J123456789", "ANA");
    alta(b, "V12345678", "LUIS");
    struct caso {
        const char* nombre;
        const char* rif;
        // When set, ANA's row goes in as the one being edited, so her own rif is no duplicate
        // while that of LUIS still is. Otherwise the row is 0, as for a new contact.
        bool editando_ana;
        const char* rechazo;  // empty: accepted
    };
    // The cases hold bare pointers into these byte arrays. They must stay named variables that
    // outlive the loop; a temporary would leave the pointers dangling.
    const QByteArray mascara =
        QStringLiteral("EL RIF DEBE SER UN CARACTER SEGUIDO DE HASTA NUEVE DIGITOS\nVERIFIQUE LA INFORMACION...")
            .toUtf8();
    const QByteArray existe = ya_existe.toUtf8(), blanco = en_blanco.toUtf8();
    const caso casos[] = {
        {"en blanco", "   ", false, blanco.constData()},
        {"vacio", "", false, blanco.constData()},
        {"guion fuera de la mascara", "J-12345678", false, mascara.constData()},
        {"letra entre los digitos", "J12A45", false, mascara.constData()},
        {"diez digitos", "J1234567890", false, mascara.constData()},
        {"duplicado nuevo", "J123456789", false, existe.constData()},
        {"duplicado en minusculas", "j123456789", false, existe.constData()},
        {"duplicado con blancos", " V12345678  ", false, existe.constData()},
        {"la propia fila al editar", "J123456789", true, ""},
        {"el de otra fila al editar", "V12345678", true, existe.constData()},
        {"nuevo libre", "G200000001", false, ""},
        {"cedula corta", "E1234567", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A refusal is not an error here: the result is ok and its value carries the verdict,
        // whose text is empty when the rif is accepted. For example " V12345678  " with row 0
        // matches the row of LUIS despite the blanks, and gives the duplicate text.
        auto r = ledger::revisa_rif(*b.e, QString::fromUtf8(c.rif), c.editando_ana ? ana : 0);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(ledger::texto_de(r.valor()), QString::fromUtf8(c.rechazo));
    }
}

TEST(listin_modelo, graba_en_mayusculas_y_nunca_un_duplicado) {
    banco b;
    ledger::contacto c{0, QStringLiteral("j123456789"), QStringLiteral("la casa del pan"), QStringLiteral("pedro"), {}, {}};
    const auto n = ledger::graba_contacto(*b.e, 0, c);
    ASSERT_TRUE(n.ok());
    // The name is changed before the repeated save so that, had the refused write gone through,
    // the final look at the table would show OTRA.
    c.nombre = QStringLiteral("otra");
    auto r = ledger::graba_contacto(*b.e, 0, c);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().mensaje, ya_existe);
    c.nombre = QStringLiteral("la casa del pan, c.a.");
    // The same rif passes now because the call names the row that already holds it: the row is
    // updated and no second one is added.
    ASSERT_TRUE(ledger::graba_contacto(*b.e, n.valor(), c).ok());
    EXPECT_EQ(tabla(b), QStringList{QStringLiteral("J123456789|LA CASA DEL PAN, C.A.|PEDRO")});
}

// The search matches a piece of the name in any position, after trimming the blanks around what
// was asked. " CASA " with its blanks kept would find LA CASA DEL PAN but miss CASAS Y MAS.
TEST(listin_modelo, busca_dentro_del_nombre) {
    banco b;
    alta(b, "J1", "LA CASA DEL PAN");
    alta(b, "J2", "FERRETERIA");
    alta(b, "J3", "CASAS Y MAS");
    struct caso {
        const char* nombre;
        const char* buscado;
        QStringList nombres;
        // False for the filler row, which a search without matches returns in place of an empty
        // list and which has 0 as its registro.
        bool real;
    };
    const caso casos[] = {
        {"todo", "", {"LA CASA DEL PAN", "FERRETERIA", "CASAS Y MAS"}, true},
        {"en medio del nombre", " CASA ", {"LA CASA DEL PAN", "CASAS Y MAS"}, true},
        {"nada", "ZAPATOS", {"No hay registros..."}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto r = ledger::carga_listin(*b.e, QString::fromUtf8(c.buscado));
        ASSERT_TRUE(r.ok());
        QStringList nombres;
        for (const auto& f : r.valor()) nombres << f.nombre;
        EXPECT_EQ(nombres, c.nombres);
        EXPECT_EQ(r.valor().front().registro != 0, c.real);
    }
}

// The tests type keys and check the focus, and a Qt widget has the keyboard focus only while its
// window is the active one, so showing the window is not enough.
void activa(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The list is reloaded apart from the call that asks for it. The short wait lets the event loop
// run first, then the pending flag is polled for up to three seconds; rows read before that could
// be those of the previous load.
void espera(ledger::listin& v) {
    QTest::qWait(5);
    QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 3000);
}

TEST(listin_ficha, la_mascara_y_el_rif_al_salir_de_la_caja) {
    banco b;
    alta(b, "J123456789", "ANA");
    ledger::listin_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
    activa(f);
    f.rif->setFocus();
    // The box filters while typing: the first letter goes to upper case, and the "a", the hyphen
    // and the "x" are dropped. What is left is J and the nine digits 1 to 9, which is ANA's rif
    // and sets up the duplicate below.
    QTest::keyClicks(f.rif, QStringLiteral("j12a3-456789x"));
    EXPECT_EQ(f.rif->text(), QStringLiteral("J123456789"));
    QTest::keyClick(f.rif, Qt::Key_Tab);
    EXPECT_TRUE(b.srv.vio(ya_existe));
    // Polled and not checked at once, because the focus may come back to the box only after the
    // event loop has run.
    QTRY_VERIFY_WITH_TIMEOUT(f.rif->hasFocus(), 1000);
    f.rif->selectAll();
    QTest::keyClick(f.rif, Qt::Key_Backspace);
    QTest::keyClick(f.rif, Qt::Key_Tab);
    EXPECT_TRUE(b.srv.vio(en_blanco));
    // Scripted answer to the question that Escape raises on a card with changes. With a no the
    // card must stay open; with a yes, below, it closes with result 0 and ANA is still the one row
    // stored.
    b.srv.consentir = {false};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea abandonar los cambios?")));
    b.srv.consentir = {true};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(tabla(b).size(), 1);
}

TEST(listin_ficha, guardar_rechaza_y_la_ficha_queda_llena) {
    struct caso {
        const char* nombre;
        const char* rif;
        QString aviso;
    };
    // The blank rif has its own text on saving, different from the one given on leaving the box;
    // the duplicate uses the same text in both places.
    const caso casos[] = {
        {"rif en blanco", "", QStringLiteral("EL Código o el RIF, no pueden estar en blanco...")},
        {"rif de otro", "J123456789", ya_existe},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        alta(b, "J123456789", "ANA");
        ledger::listin_ficha f(b.ctx, QStringLiteral("NUEVO"), {});
        activa(f);
        f.nombre->setFocus();
        QTest::keyClicks(f.nombre, QStringLiteral("pedro perez"));
        // The rif is set by code while the focus is on the name, so the refusal has to come from
        // the save button and not from leaving the rif box.
        f.rif->setText(QString::fromLatin1(c.rif));
        QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
        EXPECT_TRUE(b.srv.vio(c.aviso));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.nombre->text(), QStringLiteral("PEDRO PEREZ"));
        EXPECT_EQ(f.rif->text(), QString::fromLatin1(c.rif));
        EXPECT_EQ(tabla(b).size(), 1);
    }
}

TEST(listin, nuevo_guarda_y_la_lista_lo_muestra) {
    banco b;
    ledger::listin v(b.ctx);
    activa(v);
    espera(v);
    ASSERT_EQ(v.rejilla->rowCount(), 1);
    EXPECT_EQ(v.rejilla->item(0, 1)->text(), QStringLiteral("No hay registros..."));
    // Opened without a field to return, the list has nothing to hand back, so the USAR button is
    // off.
    EXPECT_FALSE(v.boton_usar->isEnabled());
    // Must be set before the click on the new button: the card opens during that click, and this
    // function is what fills it in and saves it. The test looks for the saved notice as soon as
    // the click returns.
    prueba::cuando_abra(QStringLiteral("listin_ficha"), [](QWidget* w) {
        auto* f = static_cast<ledger::listin_ficha*>(w);
        QTest::keyClicks(f->rif, QStringLiteral("v12345678"));
        QTest::keyClicks(f->nombre, QStringLiteral("la casa del pan"));
        QTest::keyClicks(f->telefonos, QStringLiteral("0212-5550000"));
        QTest::mouseClick(f->graba->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(v.boton_nuevo, Qt::LeftButton);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Información Guardada correctamente...")));
    espera(v);
    // Still one row, but no longer the same one: the filler has given way to the saved contact.
    ASSERT_EQ(v.rejilla->rowCount(), 1);
    EXPECT_EQ(v.rejilla->item(0, 0)->text(), QStringLiteral("V12345678"));
    EXPECT_EQ(v.rejilla->item(0, 1)->text(), QStringLiteral("LA CASA DEL PAN"));
    EXPECT_EQ(v.rejilla->item(0, 2)->text(), QStringLiteral("0212-5550000"));
    EXPECT_EQ(tabla(b), QStringList{QStringLiteral("V12345678|LA CASA DEL PAN|")});
}

TEST(listin, la_fila_de_relleno_se_rechaza) {
    struct caso {
        const char* nombre;
        // A pointer to member, since each case builds its own window and the button to click
        // exists only then.
        QPushButton* ledger::listin::*boton;
        const char* aviso;
    };
    const caso casos[] = {
        {"editar", &ledger::listin::boton_editar, "No ha seleccionado un registro..."},
        {"borrar", &ledger::listin::boton_borrar, "No hay registro para Eliminar..."},
        {"usar", &ledger::listin::boton_usar, "Debe seleccionar un registro..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        // A field is asked for so that USAR is enabled; in plain mode its click would do nothing
        // and the notice of the third case could not appear.
        ledger::listin v(b.ctx, QStringLiteral("rif"));
        activa(v);
        espera(v);
        QTest::mouseClick(v.*c.boton, Qt::LeftButton);
        EXPECT_TRUE(b.srv.vio(QString::fromUtf8(c.aviso)));
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.retorno().isEmpty());
    }
}

TEST(listin, editar_tras_buscar_vuelve_a_la_fila_editada) {
    banco b;
    alta(b, "J1", "FERRETERIA");
    alta(b, "J2", "PANADERIA");
    const auto pan = alta(b, "J3", "LA CASA DEL PAN");
    ledger::listin v(b.ctx);
    activa(v);
    espera(v);
    // "pan" keeps PANADERIA and LA CASA DEL PAN and drops FERRETERIA, so row 1 of the filtered
    // list is J3, which is row 2 in the full one.
    QTest::keyClicks(v.buscar, QStringLiteral("pan"));
    espera(v);
    ASSERT_EQ(v.rejilla->rowCount(), 2);
    v.rejilla->selectRow(1);
    prueba::cuando_abra(QStringLiteral("listin_ficha"), [](QWidget* w) {
        auto* f = static_cast<ledger::listin_ficha*>(w);
        EXPECT_EQ(f->rif->text(), QStringLiteral("J3"));
        f->contacto_->setFocus();
        QTest::keyClicks(f->contacto_, QStringLiteral("maria"));
        QTest::mouseClick(f->graba->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(v.boton_editar, Qt::LeftButton);
    espera(v);
    ASSERT_NE(v.actual(), nullptr);
    // The reload after saving must find the edited contact again by its registro. Its position is
    // still 1, which shows that the search was kept too: without it J3 would be at 2.
    EXPECT_EQ(v.actual()->registro, pan);
    EXPECT_EQ(v.rejilla->currentRow(), 1);
    EXPECT_EQ(tabla(b).last(), QStringLiteral("J3|LA CASA DEL PAN|MARIA"));
}

TEST(listin, borrar_con_consentimiento) {
    for (const bool si : {true, false}) {
        SCOPED_TRACE(si ? "si" : "no");
        banco b;
        alta(b, "J1", "FERRETERIA");
        alta(b, "J2", "PANADERIA");
        ledger::listin v(b.ctx);
        activa(v);
        espera(v);
        // The row to delete has to be a real one, the second here; on the filler row the window
        // gives a notice and no question.
        v.rejilla->selectRow(1);
        b.srv.consentir = {si};
        QTest::mouseClick(v.boton_borrar, Qt::LeftButton);
        EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea eliminar el Registro Seleccionado?")));
        espera(v);
        EXPECT_EQ(v.rejilla->rowCount(), si ? 1 : 2);
        EXPECT_EQ(tabla(b).size(), si ? 1 : 2);
    }
}

// The value is that of the asked field in the chosen row, or an empty text when the list is closed
// without choosing. In plain mode, with no field asked for, the answer is a text of blanks, which
// is not the same as an empty one.
TEST(abre_listin, devuelve_el_campo_elegido) {
    struct caso {
        const char* nombre;
        const char* campo;
        bool usa;
        const char* devuelto;
    };
    const caso casos[] = {
        {"rif con USAR", "rif", true, "V12345678"},
        {"nombre con USAR", "nombre", true, "LA CASA DEL PAN"},
        {"cerrada sin elegir", "rif", false, ""},
        {"modo simple", "", false, "          "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        banco b;
        alta(b, "J1", "FERRETERIA");
        alta(b, "V12345678", "LA CASA DEL PAN");
        // Leaves periodo as the selected table before the call. The check after it proves that
        // opening the list, which works on another table, puts the caller's selection back.
        ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("periodo")));
        const bool usa = c.usa;
        prueba::cuando_abra(QStringLiteral("listin"), [usa](QWidget* w) {
            auto* v = static_cast<ledger::listin*>(w);
            // Without this wait row 1 might not be loaded yet when it is selected.
            espera(*v);
            if (usa) {
                v->rejilla->selectRow(1);
                QTest::mouseClick(v->boton_usar, Qt::LeftButton);
            } else {
                QTest::keyClick(v, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(ledger::abre_listin(b.ctx, nullptr, QString::fromLatin1(c.campo)), QString::fromLatin1(c.devuelto));
        EXPECT_EQ(b.e->datos.seleccionado(), QStringLiteral("periodo"));
    }
}

}  // namespace
