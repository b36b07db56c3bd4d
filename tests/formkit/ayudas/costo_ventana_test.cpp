// The cost build-up window over a product's rows of almacen_costo.
#include <gtest/gtest.h>

#include <QTest>

#include "formkit/ayudas/forma_costocompuesto.h"
#include "tests/formkit/ayudas/apoyo_ayudas.h"

namespace {

using prueba::muestra;
using prueba::programa;

// The sales program's table, which this system ships no template of.
void crea_almacen_costo(core::entorno& e) {
    // The table is created in the emp schema, so the company database has to be attached first. A
    // failed ASSERT here returns only from this helper: the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(e.datos.adjuntar(core::lugar_tabla::empresa).ok());
    // The one seeded row belongs to OTRO, so P-001 starts with no rows and OTRO with one. Its
    // viene, resultado and total stay at the default 0, which later shows whether anything was
    // written over it.
    ASSERT_TRUE(e.datos.db()
                    .ejecuta(QStringLiteral(
                        "CREATE TABLE emp.almacen_costo (recno INTEGER PRIMARY KEY AUTOINCREMENT, codigo CHAR(20) NOT NULL DEFAULT '', "
                        "orden NUMERIC(3,0) NOT NULL DEFAULT 0, concepto CHAR(50) NOT NULL DEFAULT '', monto NUMERIC(17,2) NOT NULL DEFAULT 0, "
                        "porcentaje LOGICAL NOT NULL DEFAULT 0, origen LOGICAL NOT NULL DEFAULT 0, viene NUMERIC(17,2) NOT NULL DEFAULT 0, "
                        "resultado NUMERIC(17,2) NOT NULL DEFAULT 0, total NUMERIC(17,2) NOT NULL DEFAULT 0);"
                        "INSERT INTO emp.almacen_costo (codigo, orden, concepto, monto) VALUES ('OTRO', 1, 'COSTO INICIAL', 7)"))
                    .ok());
}

// Gives one text line per stored row, in orden order. The two flags are joined without a space, so
// "2 GANANCIA 10 11 200 220" is order 2, amount 10, porcentaje and origen both set, 200 coming in
// and 220 going out.
QStringList filas(core::entorno& e, const QString& codigo) {
    auto st = e.datos.db().prepara(QStringLiteral(
        "SELECT orden, concepto, monto, porcentaje, origen, viene, total FROM emp.almacen_costo WHERE codigo = ?1 ORDER BY orden"));
    QStringList l;
    EXPECT_TRUE(st.ok());
    // EXPECT_TRUE records the failure but goes on, so this return keeps valor() from being used on
    // a statement that was not prepared.
    if (!st) return l;
    st.valor().liga(1, codigo);
    while (st.valor().paso())
        l << QStringLiteral("%1 %2 %3 %4%5 %6 %7")
                 .arg(st.valor().entero(0))
                 .arg(st.valor().texto(1))
                 .arg(st.valor().numero(2))
                 .arg(st.valor().entero(3))
                 .arg(st.valor().entero(4))
                 .arg(st.valor().numero(5))
                 .arg(st.valor().numero(6));
    return l;
}

// Fills the two boxes without touching the list; a button click has to follow. The amount is typed
// key by key into an emptied box, and interpretText() makes the spin box parse the typed text at
// once.
void pon(formkit::forma_costocompuesto& v, const QString& concepto, const QString& monto) {
    v.concepto->setText(concepto);
    v.monto->selectAll();
    v.monto->clear();
    QTest::keyClicks(v.monto, monto);
    v.monto->interpretText();
}

// A button missing under that name fails with the name in the message, and the return comes before
// a click on a null pointer.
void clic(formkit::forma_costocompuesto& v, const char* boton) {
    QPushButton* b = v.boton(QString::fromLatin1(boton));
    ASSERT_TRUE(b) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST(forma_costocompuesto, arma_las_etapas_y_guardar_reemplaza_las_filas) {
    programa p;
    crea_almacen_costo(*p.e);
    formkit::forma_costocompuesto v(*p.e, p.srv, QStringLiteral("P-001"));
    ASSERT_TRUE(v.modelo().abierto());
    muestra(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Costo Compuesto"));
    // P-001 has no stored rows, yet the list opens with one stage for the initial cost, which
    // actualizar below fills in.
    ASSERT_EQ(v.lista->rowCount(), 1);
    EXPECT_EQ(v.lista->item(0, 1)->text(), QStringLiteral("COSTO INICIAL"));

    pon(v, QStringLiteral("COSTO INICIAL"), QStringLiteral("200.00"));
    clic(v, "actualizar");
    pon(v, QStringLiteral("FLETE"), QStringLiteral("50"));
    clic(v, "agregar");
    // GANANCIA goes in as an amount of 10; the next button turns it into a rate over the 250 that
    // reaches it.
    pon(v, QStringLiteral("GANANCIA"), QStringLiteral("10"));
    clic(v, "agregar");
    clic(v, "porcentaje");  // 10 % of what comes: 25.00
    EXPECT_EQ(v.costo_total->text(), QStringLiteral("275.00"));
    clic(v, "origen");      // 10 % of the initial cost: 20.00
    EXPECT_EQ(v.costo_total->text(), QStringLiteral("270.00"));
    clic(v, "subir");       // before the freight: 10 % of 200, still
    EXPECT_EQ(v.lista->item(1, 1)->text(), QStringLiteral("GANANCIA"));
    // The selection travels with the moved stage from row 2 to row 1, so a further click would
    // still act on GANANCIA.
    EXPECT_EQ(v.lista->currentRow(), 1);
    EXPECT_EQ(v.lista->item(2, 5)->text(), QStringLiteral("220.00"));  // what comes to the freight

    // Emptied so that the exact comparison after saving sees only the messages of the save.
    p.srv.textos.clear();
    clic(v, "guardar");
    EXPECT_EQ(p.srv.textos, QStringList{QStringLiteral("Datos guardados...")});
    EXPECT_FALSE(v.isVisible());
    // The result carries the total in hundredths: 270.00 comes back as 27000.
    EXPECT_EQ(v.retorno(), 27000);
    // Saving numbers the rows by their place in the list, so FLETE, added second, is stored third.
    // The stages chain: each viene after the first equals the total of the row before it.
    EXPECT_EQ(filas(*p.e, QStringLiteral("P-001")),
              (QStringList{QStringLiteral("1 COSTO INICIAL 200 00 200 200"), QStringLiteral("2 GANANCIA 10 11 200 220"),
                           QStringLiteral("3 FLETE 50 00 220 270")}));
    EXPECT_EQ(filas(*p.e, QStringLiteral("OTRO")).size(), 1);  // other products untouched
}

TEST(forma_costocompuesto, cerrar_pregunta_y_solo_abandona_con_el_consentimiento) {
    programa p;
    crea_almacen_costo(*p.e);
    formkit::forma_costocompuesto v(*p.e, p.srv, QStringLiteral("OTRO"));
    muestra(v);
    // The stored total of this row is 0, so 7.00 is worked out by the window from the amount, not
    // read from the column.
    EXPECT_EQ(v.costo_total->text(), QStringLiteral("7.00"));
    clic(v, "eliminar");
    EXPECT_EQ(v.lista->rowCount(), 0);
    clic(v, "reiniciar");
    EXPECT_EQ(v.lista->rowCount(), 1);
    // Answers to the two questions, in order: the first Escape is refused and the window stays,
    // the second is granted and it closes.
    p.srv.consentir = {false, true};
    QTest::keyClick(v.lista, Qt::Key_Escape);
    EXPECT_TRUE(v.isVisible());
    QTest::keyClick(v.lista, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(p.srv.textos, (QStringList{QStringLiteral("Desdea Abandonar los Cambios?"),
                                         QStringLiteral("Desdea Abandonar los Cambios?")}));
    EXPECT_EQ(v.retorno(), 0);
    // The zeros in viene and total are the seeded ones: the computed 7.00 was never saved, nor was
    // the deletion.
    EXPECT_EQ(filas(*p.e, QStringLiteral("OTRO")), QStringList{QStringLiteral("1 COSTO INICIAL 7 00 0 0")});
}

// crea_almacen_costo is not called here, so opening the table fails. The 0 returned is the same
// value an abandoned window gives; the error text is what tells the two apart.
TEST(forma_costocompuesto, sin_la_tabla_no_abre_y_da_cero) {
    programa p;
    EXPECT_EQ(formkit::f_costocompuesto(*p.e, p.srv, QStringLiteral("P-001")), 0);
    EXPECT_EQ(prueba::abiertas(QStringLiteral("forma_costocompuesto")), 0);
    EXPECT_TRUE(p.guion.vio(QStringLiteral("Error abriendo el archivo")));
}

}  // namespace
