// The search-and-pick windows over a real chart of accounts: the list and
// its order, the deferred re-query, clicks, Enter, Esc, expressions of the
// tag string, and options that must never reach SQL.
#include <gtest/gtest.h>

#include <QTest>

#include "formkit/buscar/busca.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/kit.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/formkit/buscar/apoyo_buscar.h"

namespace {

using prueba::clic_fila;
using prueba::codigos;
using prueba::etiqueta_cuentas;
using prueba::libro_prueba;
using prueba::muestra;
using prueba::teclea;

// Opens the search windows busca and buscar3 over a small chart of accounts and works them as a
// user would, by typing, clicking and closing. Some tests hold the window themselves, show it with
// muestra and read its list and retorno() directly. The others go through abre_busca or
// abre_buscar3, which return the picked value once the window has closed, so their steps are
// handed to en_la_ventana before that call. A picked code comes back blank-filled to its field
// width, and ancho20 builds that form for comparison: "1.1." plus sixteen blanks.
QString ancho20(const char* codigo) { return QString::fromUtf8(codigo).leftJustified(20); }

TEST(busca, abre_con_la_lista_entera_en_su_orden) {
    libro_prueba l;
    // The tag string is read while the window is built, and apertura() keeps the outcome. It is
    // asserted before showing, so a refused option stops the test with its own message instead of
    // a row of list mismatches.
    formkit::buscar3 v(*l.e, etiqueta_cuentas);
    ASSERT_TRUE(v.apertura().ok()) << v.apertura().error().mensaje.toStdString();
    muestra(v);
    EXPECT_EQ(v.objectName(), QStringLiteral("buscar3"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Buscar y Seleccionar"));
    EXPECT_EQ(v.barra()->Label1->text(), QStringLiteral("Cuentas de Detalle"));
    EXPECT_EQ(v.Label1->text(), QStringLiteral("Buscar Nombre de la Cuenta"));
    // The order is that of text, where a code comes before the longer ones it begins: "1.", then
    // "1.1.", then "1.1.01".
    EXPECT_EQ(codigos(v), (QStringList{"1.", "1.1.", "1.1.01", "1.1.02", "1.1.03", "2.1.01"}));
    auto* m = v.lista->model();
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nombre de la Cuenta"));
    // Two headers: the third column keeps "Saldo" and no field.
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Saldo"));
    EXPECT_EQ(m->index(2, 1).data().toString(), QStringLiteral("Caja Chica"));
    EXPECT_TRUE(m->index(2, 2).data().toString().isEmpty());
    EXPECT_EQ(v.lista->currentIndex().row(), 0);
    // The first row is current but nothing has been picked. The return value is then an empty
    // text, so a caller can use texto() without first asking whether there was a pick.
    EXPECT_TRUE(v.retorno().es_texto());
    EXPECT_TRUE(v.retorno().texto().isEmpty());
}

TEST(busca, una_rafaga_de_teclas_da_una_consulta_a_los_300_ms) {
    libro_prueba l;
    formkit::busca v(*l.e, etiqueta_cuentas);
    muestra(v);
    // Opening has already filled the list, so later counts are compared with this one and not with
    // zero.
    const int antes = v.modelo().lista().consultas();
    v.cb1->setFocus();
    QTest::keyClicks(v.cb1, QStringLiteral("caja"));
    EXPECT_EQ(v.cb1->text(), QStringLiteral("CAJA"));  // shown in capitals as typed
    EXPECT_TRUE(v.consulta().pendiente());
    EXPECT_EQ(v.consulta().reloj().interval(), formkit::ms(300));
    EXPECT_EQ(v.modelo().lista().consultas(), antes);  // nothing before the timer
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.modelo().lista().consultas() > antes; }));
    EXPECT_EQ(v.modelo().lista().consultas(), antes + 1);
    // Five more intervals pass with no further query. A timer that kept repeating, or one query
    // per key, would raise the count here.
    QTest::qWait(formkit::ms(300) * 5);
    EXPECT_EQ(v.modelo().lista().consultas(), antes + 1);
    EXPECT_EQ(codigos(v), (QStringList{"1.1.01", "1.1.03", "2.1.01"}));
    EXPECT_EQ(l.e->g.leer(QStringLiteral("xcb1"))->texto(), QStringLiteral("CAJA"));
    EXPECT_EQ(v.lista->currentIndex().row(), 0);
    // Back in the field, its whole text is selected, so typing replaces it.
    v.lista->setFocus();
    // The selection is waited for rather than read at once, so one made after the click has been
    // handled also counts.
    QTest::mouseClick(v.cb1, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.cb1->selectedText() == QLatin1String("CAJA"); }));
}

TEST(busca, el_texto_tecleado_se_busca_como_valor) {
    libro_prueba l;
    // A seventh account whose name holds quotes, % and _, so a literal search for those characters
    // has something to find.
    l.agrega(QStringLiteral("3.1.01"), QStringLiteral("Cuenta 'rara' % _ de 100%"));
    struct caso {
        const char* nombre;
        const char* texto;
        QStringList esperados;
    };
    // The last cases tell a value from a pattern or SQL. Spliced into the condition, "' OR 1=1 --"
    // could list every account, but as a value it matches no name. With % and _ as wildcards, "%
    // _" would fit any name with a blank followed by another character, such as "Caja Chica";
    // taken literally it fits 3.1.01 alone.
    const caso casos[] = {
        {"vacío: todas", "", {"1.", "1.1.", "1.1.01", "1.1.02", "1.1.03", "2.1.01", "3.1.01"}},
        {"en cualquier parte", "circ", {"1.1."}},
        {"el código también", "1.1.0", {"1.1.01", "1.1.02", "1.1.03"}},
        {"blancos de fuera", "  banco  ", {"1.1.02"}},
        {"acentos en mayúsculas", "caroní", {"1.1.02"}},
        {"sin coincidencia", "zzz", {}},
        {"comillas y SQL", "' OR 1=1 --", {}},
        {"comodines literales", "% _", {"3.1.01"}},
        {"porcentaje final", "100%", {"3.1.01"}},
    };
    formkit::busca v(*l.e, etiqueta_cuentas);
    muestra(v);
    // One window serves all the cases, so each search has to replace the one before, and "% _"
    // also shows that the list fills again after two empty results.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        teclea(v, QString::fromUtf8(c.texto));
        EXPECT_EQ(codigos(v), c.esperados);
    }
    EXPECT_EQ(l.cuenta(QStringLiteral("SELECT COUNT(*) FROM cuenta")), 7);
}

TEST(busca, compara_con_mayusculas_y_minusculas) {
    libro_prueba l;
    // A searched text not put in capitals: the typed text, always in
    // capitals, finds only the names written in capitals.
    formkit::busca v(*l.e, QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS C,N><BUSCANDO nombre><RETORNO codigo>"
                                          "<FILTRO verdad><ORDENADO codigo>"));
    muestra(v);
    teclea(v, QStringLiteral("caja"));
    // "caja" is searched as "CAJA". "Caja Chica" is compared as stored and does not match, though
    // the same typing finds it when the searched text is put in capitals.
    EXPECT_EQ(codigos(v), (QStringList{"1.1.03"}));
}

TEST(busca, dos_clics_en_una_fila_cierran_con_su_valor) {
    libro_prueba l;
    // Declared outside the steps because the window is gone by the time abre_buscar3 returns and
    // the value is checked.
    int abiertas_tras_el_primero = 0;
    prueba::en_la_ventana(QStringLiteral("buscar3"), [&](formkit::busca& v) {
        teclea(v, QStringLiteral("caja"));
        // After the search the rows are 1.1.01, 1.1.03 and 2.1.01, so row 1 is 1.1.03. The first
        // click stores its value and leaves the window open; the second finds that same value
        // stored and closes.
        clic_fila(v, 1);
        abiertas_tras_el_primero = v.isVisible();
        EXPECT_EQ(v.retorno(), core::valor(ancho20("1.1.03")));
        clic_fila(v, 1);
    });
    const core::valor r = formkit::abre_buscar3(*l.e, etiqueta_cuentas);
    EXPECT_TRUE(abiertas_tras_el_primero);
    // The code at its stored width, as the field reads it.
    EXPECT_EQ(r, core::valor(ancho20("1.1.03")));
}

TEST(busca, doble_clic_cierra_con_el_valor) {
    libro_prueba l;
    prueba::en_la_ventana(QStringLiteral("busca"), [&](formkit::busca& v) {
        // Through the window system, as a real double click comes: press,
        // release, press (a double click), release.
        const QRect r = v.lista->visualRect(v.lista->model()->index(3, 0));
        // Row 3 of the full list is 1.1.02. visualRect answers in viewport coordinates while the
        // event goes to the window handle, hence the mapping to the window.
        QTest::mouseDClick(v.windowHandle(), Qt::LeftButton, {}, v.lista->viewport()->mapTo(&v, r.center()));
    });
    EXPECT_EQ(formkit::abre_busca(*l.e, etiqueta_cuentas), core::valor(ancho20("1.1.02")));
}

TEST(busca, con_el_teclado_enter_elige) {
    libro_prueba l;
    prueba::en_la_ventana(QStringLiteral("busca"), [&](formkit::busca& v) {
        v.cb1->setFocus();
        QTest::keyClicks(v.cb1, QStringLiteral("caja"));
        // Enter in the search field takes the list as typed, without waiting.
        QTest::keyClick(v.cb1, Qt::Key_Return);
        EXPECT_TRUE(v.lista->hasFocus());
        EXPECT_EQ(codigos(v), (QStringList{"1.1.01", "1.1.03", "2.1.01"}));
        // Down goes from row 0, 1.1.01, to row 1, 1.1.03. The value is stored by the Enter that
        // follows, which also closes the window.
        QTest::keyClick(v.lista, Qt::Key_Down);
        EXPECT_TRUE(v.retorno().texto().isEmpty());  // moving stores nothing
        QTest::keyClick(v.lista, Qt::Key_Return);
    });
    EXPECT_EQ(formkit::abre_busca(*l.e, etiqueta_cuentas), core::valor(ancho20("1.1.03")));
}

TEST(busca, al_cerrar_devuelve_lo_guardado) {
    struct caso {
        const char* nombre;
        bool clic;
        std::function<void(formkit::busca&)> cierra;
        const char* esperado;
    };
    const auto esc = [](formkit::busca& v) { QTest::keyClick(v.lista, Qt::Key_Escape); };
    const auto boton_cerrar = [](formkit::busca& v) { QTest::mouseClick(v.barra()->salida, Qt::LeftButton); };
    const auto seleccionar = [](formkit::busca& v) { QTest::mouseClick(v.seleccionar, Qt::LeftButton); };
    // The key goes to the window and not to the button, so it has to work as a shortcut wherever
    // the focus is.
    const auto tecla_s = [](formkit::busca& v) { QTest::keyClick(&v, Qt::Key_S, Qt::AltModifier); };
    const caso casos[] = {
        {"Esc sin clic", false, esc, ""},
        {"Esc tras un clic", true, esc, "1.1."},
        {"cerrar sin clic", false, boton_cerrar, ""},
        {"cerrar tras un clic", true, boton_cerrar, "1.1."},
        {"Seleccionar tras un clic", true, seleccionar, "1.1."},
        {"Alt+S tras un clic", true, tecla_s, "1.1."},
    };
    libro_prueba l;
    // The cases share one book but open a window each. "cerrar sin clic" runs right after a case
    // that picked "1.1." and still expects nothing, so a pick must not outlive its window.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::en_la_ventana(QStringLiteral("busca"), [&](formkit::busca& v) {
            if (c.clic) clic_fila(v, 1);
            c.cierra(v);
        });
        const core::valor r = formkit::abre_busca(*l.e, etiqueta_cuentas);
        // Esc and the close button do not discard a clicked row: the stored value is returned.
        // Without a click the result is an empty text, which ancho20 could not express, since it
        // would turn "" into twenty blanks.
        EXPECT_EQ(r, core::valor(*c.esperado ? ancho20(c.esperado) : QString()));
    }
}

// Confirmation compares values, not rows. LEFT(codigo, 3) gives "1.1" for both 1.1.01 and 1.1.03,
// so the click on row 2 repeats what row 0 stored.
TEST(busca, dos_filas_con_el_mismo_valor_confirman) {
    libro_prueba l;
    prueba::en_la_ventana(QStringLiteral("busca"), [&](formkit::busca& v) {
        teclea(v, QStringLiteral("1.1.0"));
        clic_fila(v, 0);
        clic_fila(v, 2);  // another row, the same value: it closes
    });
    const core::valor r = formkit::abre_busca(
        *l.e, QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS C,N><BUSCANDO codigo><RETORNO LEFT(codigo, 3)>"
                             "<FILTRO verdad><ORDENADO codigo>"));
    EXPECT_EQ(r, core::valor(QStringLiteral("1.1")));
}

// The return value starts out empty, so a row with an empty code equals it from the first click.
// Equality alone must therefore not close the window; the Seleccionar button still does.
TEST(busca, un_valor_vacio_no_se_confirma_con_clics) {
    libro_prueba l;
    l.agrega(QString(), QStringLiteral("SIN CODIGO"));
    formkit::busca v(*l.e, etiqueta_cuentas);
    muestra(v);
    teclea(v, QStringLiteral("sin codigo"));
    ASSERT_EQ(v.lista->model()->rowCount(), 1);
    clic_fila(v, 0);
    clic_fila(v, 0);
    EXPECT_TRUE(v.isVisible());
    QTest::mouseClick(v.seleccionar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    // Trimmed because an empty code may come back as blanks at the field's width.
    EXPECT_TRUE(v.retorno().texto().trimmed().isEmpty());
}

TEST(busca, buscar_tras_un_clic_conserva_la_eleccion) {
    libro_prueba l;
    formkit::busca v(*l.e, etiqueta_cuentas);
    muestra(v);
    clic_fila(v, 0);
    teclea(v, QStringLiteral("banco"));
    EXPECT_EQ(codigos(v), (QStringList{"1.1.02"}));
    EXPECT_EQ(v.retorno(), core::valor(ancho20("1.")));  // no longer listed, still stored
    // The list now holds one row, 1.1.02, while "1." is still stored. The values differ, so this
    // click replaces the pick and does not confirm it.
    clic_fila(v, 0);  // a different value replaces it
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.retorno(), core::valor(ancho20("1.1.02")));
    teclea(v, QString());
    EXPECT_EQ(codigos(v).size(), 6);
}

TEST(busca, filtro_y_retorno_son_expresiones) {
    libro_prueba l;
    struct caso {
        const char* nombre;
        const char* filtro;
        QStringList esperados;
    };
    // In the prefix case "1." stays out because the field is read at its full width: its first
    // four characters are "1." and two blanks, not "1.1.". The last case needs ALLTRIM for a
    // similar reason, since the last character of a padded code is a blank and never the "." that
    // marks a heading.
    const caso casos[] = {
        {"siempre", "verdad", {"1.", "1.1.", "1.1.01", "1.1.02", "1.1.03", "2.1.01"}},
        // A value ends at the first ">": conditions are written with "<".
        {"por saldo", "100 < saldo", {"1.1.01", "1.1.02"}},
        // Selections compare texts as far as the shorter reaches.
        {"prefijo del código", "codigo = \"1.1.\"", {"1.1.", "1.1.01", "1.1.02", "1.1.03"}},
        {"de detalle", "RIGHT(ALLTRIM(codigo), 1) != \".\" AND saldo != 0", {"1.1.01", "1.1.02", "1.1.03", "2.1.01"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::busca v(*l.e, QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS C,N><BUSCANDO UPPER(nombre)>"
                                              "<RETORNO ALLTRIM(nombre) + \"/\" + STR(saldo, 8, 2)><FILTRO %1><ORDENADO codigo>")
                                   .arg(QString::fromUtf8(c.filtro)));
        ASSERT_TRUE(v.apertura().ok()) << v.apertura().error().mensaje.toStdString();
        muestra(v);
        // Nothing has been typed, so the rows listed are the work of the filter alone.
        EXPECT_EQ(codigos(v), c.esperados);
    }
    formkit::busca v(*l.e, QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS C,N><BUSCANDO UPPER(nombre)>"
                                          "<RETORNO ALLTRIM(nombre) + \"/\" + STR(saldo, 8, 2)><FILTRO verdad><ORDENADO nombre>"));
    muestra(v);
    teclea(v, QStringLiteral("chica"));
    clic_fila(v, 0);
    // STR(saldo, 8, 2) right-aligns 1234.50, seven characters, in eight. That is the blank after
    // the slash.
    EXPECT_EQ(v.retorno(), core::valor(QStringLiteral("Caja Chica/ 1234.50")));
}

TEST(busca, opciones_que_no_sirven_se_avisan_y_no_abren) {
    struct caso {
        const char* nombre;
        const char* etiqueta;
        const char* aviso;
    };
    // Names are reported in capitals, even when the option carries SQL. Where only the start of a
    // message is given, as in "El valor de retorno", further detail may follow, so the check
    // compares beginnings.
    const caso casos[] = {
        {"tabla cerrada", "<ALIAS presupuesto><CAMPOS codigo><TITULOS C><RETORNO codigo>", "La tabla PRESUPUESTO no está abierta"},
        {"campo ajeno", "<ALIAS cuenta><CAMPOS codigo,clave><TITULOS C,N><RETORNO codigo>", "El campo CLAVE no existe en la tabla CUENTA"},
        {"orden con SQL", "<ALIAS cuenta><CAMPOS codigo><TITULOS C><ORDENADO codigo; DROP TABLE cuenta><RETORNO codigo>",
         "El campo CODIGO; DROP TABLE CUENTA no existe en la tabla CUENTA"},
        {"campo con SQL", "<ALIAS cuenta><CAMPOS codigo FROM cuenta --><TITULOS C><RETORNO codigo>",
         "El campo CODIGO FROM CUENTA -- no existe en la tabla CUENTA"},
        {"filtro roto", "<ALIAS cuenta><CAMPOS codigo><TITULOS C><FILTRO saldo = = 3><RETORNO codigo>", "La condición de la lista"},
        {"filtro no lógico", "<ALIAS cuenta><CAMPOS codigo><TITULOS C><FILTRO saldo + 1><RETORNO codigo>",
         "La condición de la lista no da un valor lógico"},
        {"búsqueda rota", "<ALIAS cuenta><CAMPOS codigo><TITULOS C><BUSCANDO UPPER(><RETORNO codigo>", "El texto de búsqueda"},
        {"retorno roto", "<ALIAS cuenta><CAMPOS codigo><TITULOS C><RETORNO codigo +>", "El valor de retorno"},
    };
    libro_prueba l;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The messages seen are cleared for each case, so the count of one below belongs to this
        // tag string.
        l.guion.limpiar();
        // No steps are prepared for a window here: the call has to come back by itself, with an
        // empty text and one message.
        const core::valor r = formkit::abre_busca(*l.e, QString::fromUtf8(c.etiqueta));
        EXPECT_TRUE(r.texto().isEmpty());
        ASSERT_EQ(l.guion.vistos().size(), 1u);
        EXPECT_TRUE(l.guion.vistos()[0].texto.startsWith(QString::fromUtf8(c.aviso))) << l.guion.vistos()[0].texto.toStdString();
        EXPECT_EQ(l.cuenta(QStringLiteral("SELECT COUNT(*) FROM cuenta")), 6);
    }
}

TEST(buscar3, la_tercera_columna_y_sus_tipos) {
    libro_prueba l;
    struct caso {
        const char* nombre;
        const char* tipos;
        const char* saldo;
    };
    // The letters go by position. "CCC" reaches the third column and leaves the amount without its
    // thousands comma; "C" speaks for the first column only, so the amount stays formatted.
    const caso casos[] = {
        {"con formato de monto", "", "1,234.50"},
        {"C la deja en texto", "CCC", "1234.50"},
        {"C en otra columna no cuenta", "C", "1,234.50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::buscar3 v(*l.e, QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre,saldo><TITULOS Código,Nombre,Saldo Actual>"
                                                "<RETORNO codigo><FILTRO verdad><ORDENADO codigo><TIPOS DE CAMPO %1>")
                                     .arg(QString::fromUtf8(c.tipos)));
        muestra(v);
        auto* m = v.lista->model();
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Saldo Actual"));
        EXPECT_EQ(m->index(2, 2).data().toString(), QString::fromUtf8(c.saldo));
    }
}

// The assignment runs at the click, with the window still open, and reads its fields from the
// clicked row. A click on another row overwrites the variable.
TEST(busca, otro_valor_guarda_tras_cada_clic) {
    libro_prueba l;
    formkit::busca v(*l.e, etiqueta_cuentas + QStringLiteral("<OTRO VALOR xelegida = ALLTRIM(nombre)>"));
    muestra(v);
    clic_fila(v, 2);
    EXPECT_EQ(l.e->g.leer(QStringLiteral("xelegida"))->texto(), QStringLiteral("Caja Chica"));
    clic_fila(v, 3);
    EXPECT_EQ(l.e->g.leer(QStringLiteral("xelegida"))->texto(), QStringLiteral("Banco Caroní"));
}

TEST(busca, la_lista_se_lee_por_paginas) {
    libro_prueba l;
    // The 450 rows go in under one transaction, which spares a commit for each, and it is
    // confirmed before the window opens.
    core::transaccion t(l.e->datos.db());
    // Four digits with leading zeros make text order agree with number order, so 5.0449 is the
    // last of the 456 rows, at index 455.
    for (int i = 0; i < 450; ++i) l.agrega(QStringLiteral("5.%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("GASTO %1").arg(i));
    ASSERT_TRUE(t.confirma().ok());
    formkit::busca v(*l.e, etiqueta_cuentas);
    muestra(v);
    auto& m = v.modelo().lista();
    EXPECT_EQ(m.rowCount(), formkit::lista_busca::pagina);
    EXPECT_TRUE(m.canFetchMore({}));
    v.lista->scrollToBottom();
    // Reaching the bottom makes the view ask for more rows. The loop after it fetches the rest,
    // because rowCount() counts the rows read so far and not the whole result.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.rowCount() > formkit::lista_busca::pagina; }));
    while (m.canFetchMore({})) m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 456);
    EXPECT_EQ(m.index(455, 0).data().toString(), QStringLiteral("5.0449"));
    // "GASTO 144" does not contain "GASTO 44", so the matches are 44 itself and ten more. The new
    // search also drops the rows already fetched for the old one.
    teclea(v, QStringLiteral("gasto 44"));
    EXPECT_EQ(m.rowCount(), 11);  // 44 and 440..449
}

TEST(busca, al_cerrar_la_fuente_vuelve_a_ser_la_tabla_seleccionada) {
    libro_prueba l;
    // Another table is opened first, so the final check on the selected table cannot pass just
    // because cuenta was the last one opened.
    ASSERT_TRUE(l.e->datos.abrir(QStringLiteral("periodo")));
    prueba::en_la_ventana(QStringLiteral("busca"), [&](formkit::busca& v) {
        // While the window is open its rows are in temp.cuenta_01. Closing has to remove that
        // table, as the last check confirms.
        EXPECT_EQ(l.cuenta(QStringLiteral("SELECT COUNT(*) FROM temp.cuenta_01")), 6);
        QTest::keyClick(&v, Qt::Key_Escape);
    });
    (void)formkit::abre_busca(*l.e, etiqueta_cuentas);
    EXPECT_EQ(l.e->datos.seleccionado(), QStringLiteral("cuenta"));
    EXPECT_FALSE(l.e->datos.existe_tabla(QStringLiteral("temp"), QStringLiteral("cuenta_01")));
}

}  // namespace
