// The report frame and the trial balance window, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/base/fecha.h"
#include "reports/rep_balance.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// A frame with every kind of control, as the later report windows build it.
class marco_completo : public reports::marco_reporte {
public:
    // The date boxes come before agrega_rangos, which takes both pointers so that picking a range
    // can fill them. Strings such as rango1 and cuenta1 name the controls; the test looks up the
    // account's button by that name.
    explicit marco_completo(shell::contexto& ctx) : marco_reporte(ctx, QStringLiteral("rep_prueba"), QStringLiteral("Prueba")) {
        desde = agrega_fecha(QStringLiteral("Desde el:"), QStringLiteral("rango1"));
        hasta = agrega_fecha(QStringLiteral("Hasta el:"), QStringLiteral("rango2"));
        rangos = agrega_rangos(desde, hasta, true);
        cuenta = agrega_cuenta(QStringLiteral("Desde la Cuenta:"), QStringLiteral("cuenta1"));
        interruptor = agrega_interruptor(QStringLiteral("Mostrar Cuentas Presupuestarias?"), QStringLiteral("Check1"));
        opciones = agrega_opciones(QStringLiteral("Selección de Asientos"), QStringLiteral("opcion"),
                                   {QStringLiteral("Todos"), QStringLiteral("Diferidos")});
        agrega_generar();
        resize(460, 400);
    }
    formkit::caja_fecha *desde, *hasta;
    QLineEdit* cuenta;
    QComboBox* rangos;
    QCheckBox* interruptor;
    QButtonGroup* opciones;
    int generados = 0;

protected:
    // Counts calls instead of building a report, so the test can see how often the button got
    // through.
    void generar() override { ++generados; }
};

TEST(marco, fechas_rangos_y_cuentas) {
    banco b;
    // Set before the frame is built, since both boxes take today's date at construction.
    b.e->hoy_fijo = QDate(2028, 3, 15);
    marco_completo v(b.ctx);
    EXPECT_EQ(v.desde->text(), QStringLiteral("15/03/2028"));
    EXPECT_EQ(v.hasta->text(), QStringLiteral("15/03/2028"));
    EXPECT_EQ(v.rangos->currentText(), QStringLiteral("Hoy"));
    EXPECT_FALSE(v.interruptor->isChecked());
    EXPECT_EQ(v.opciones->checkedId(), 1);

    // The clock moves on: the list reads today when picked.
    b.e->hoy_fijo = QDate(2028, 3, 10);
    // Index 2 goes back seven days from the new today: 10 March gives 3 to 10 March. A date kept
    // from construction would give 8 to 15 March.
    v.elige_rango(2);
    EXPECT_EQ(v.desde->text(), QStringLiteral("03/03/2028"));
    EXPECT_EQ(v.hasta->text(), QStringLiteral("10/03/2028"));

    // The calendar: a date fills the box, Esc keeps it.
    QDate pedida;
    // Takes the place of the calendar so that no dialog opens, and records the date it is offered,
    // which must be the one in the box.
    v.elige_fecha = [&](QDate actual, QWidget*) {
        pedida = actual;
        return QDate(2028, 1, 31);
    };
    v.pulsa_calendario(v.hasta);
    EXPECT_EQ(pedida, QDate(2028, 3, 10));
    EXPECT_EQ(v.hasta->text(), QStringLiteral("31/01/2028"));
    // An invalid QDate is how the calendar reports Esc.
    v.elige_fecha = [](QDate, QWidget*) { return QDate(); };
    v.pulsa_calendario(v.hasta);
    EXPECT_EQ(v.hasta->text(), QStringLiteral("31/01/2028"));

    // The picker returns the code at its 20 characters; closing it empties the box.
    v.elige_cuenta = [](QWidget*) { return QStringLiteral("1.1.                "); };
    // boton_de finds the button by its control's name; the cast is unchecked, so the object found
    // has to be a button.
    static_cast<QAbstractButton*>(v.boton_de(QStringLiteral("cuenta1")))->click();
    EXPECT_EQ(v.cuenta->text(), QStringLiteral("1.1.                "));
    // An empty code overwrites the box, unlike an empty date from the calendar.
    v.elige_cuenta = [](QWidget*) { return QString(); };
    static_cast<QAbstractButton*>(v.boton_de(QStringLiteral("cuenta1")))->click();
    EXPECT_TRUE(v.cuenta->text().isEmpty());

    // "Generar Reporte" twice: the window stays open.
    v.show();
    auto* generar = v.findChild<QPushButton*>(QStringLiteral("generar"));
    ASSERT_TRUE(generar);
    generar->click();
    generar->click();
    EXPECT_EQ(v.generados, 2);
    EXPECT_TRUE(v.isVisible());
    v.grab().save(QStringLiteral("/tmp/rep_marco.png"));
    // Esc cancels.
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
}

class ventana_balance : public ::testing::Test {
protected:
    void SetUp() override {
        l.e->hoy_fijo = QDate(2028, 3, 15);
        l.cuenta(QStringLiteral("1."), QStringLiteral("ACTIVO"));
        l.cuenta(QStringLiteral("1.1.01.001"), QStringLiteral("CAJA"));
        l.linea(QStringLiteral("1.1.01.001"), QDate(2028, 3, 3), 500.00);
        // This code has no row in cuenta, yet the report has to list it by its code.
        l.linea(QStringLiteral("2.1.01.001"), QDate(2028, 3, 3), -500.00);
    }
    libro_prueba l;
    previas_guion d;
};

TEST_F(ventana_balance, genera_e_imprime_con_el_formato_del_registro) {
    reports::rep_balance v(l.ctx);
    v.dispositivos = &d;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Balance de Comprobación"));
    EXPECT_EQ(v.rango2->text(), QStringLiteral("15/03/2028"));
    v.grab().save(QStringLiteral("/tmp/rep_balance_ventana.png"));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 1u) << l.srv.textos.join(QLatin1Char('|')).toStdString();
    const QStringList t = textos_doc(d.docs[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Reporte Balance de Comprobación")));
    // The window is left at 15 March, and the printed period starts at the first of that month.
    EXPECT_TRUE(t.contains(QStringLiteral("Desde el 01/03/2028 hasta el 15/03/2028")));
    EXPECT_TRUE(t.contains(QStringLiteral("CAJA")));

    // Typed bound "2" with "Hasta" empty lists 2.1.01.001 only.
    v.cuenta1->setText(QStringLiteral("2"));
    v.generar_boton->click();
    ASSERT_EQ(d.docs.size(), 2u);
    EXPECT_FALSE(textos_doc(d.docs[1]).contains(QStringLiteral("CAJA")));
    EXPECT_TRUE(textos_doc(d.docs[1]).contains(QStringLiteral("2.1.01.001")));
}

TEST_F(ventana_balance, sin_fecha_no_hay_informacion) {
    reports::rep_balance v(l.ctx);
    v.dispositivos = &d;
    // Without an end date there is no period: the run ends in the notice, with no document.
    v.rango2->clear();
    v.generar_boton->click();
    EXPECT_TRUE(d.docs.empty());
    EXPECT_TRUE(l.srv.vio(QStringLiteral("No existe información...")));
}

TEST_F(ventana_balance, un_formato_que_falta_se_avisa) {
    ASSERT_TRUE(l.e->datos.abrir(QStringLiteral("elrepo")));
    // Points module RB01 at a layout that doesn't exist. The window takes its layout's name from
    // this table, so the change has to come before the click.
    ASSERT_TRUE(l.db().ejecuta(QStringLiteral("UPDATE elrepo SET reporte = 'NoExiste' WHERE modulo = 'RB01'")).ok());
    reports::rep_balance v(l.ctx);
    v.dispositivos = &d;
    v.generar_boton->click();
    EXPECT_TRUE(d.docs.empty());
    // The notice may come through either of the two channels, so both are searched.
    EXPECT_TRUE(l.guion.vio(QStringLiteral("No se encuentra el formato")) || l.srv.vio(QStringLiteral("No se encuentra el formato")));
}

}  // namespace
}  // namespace prueba
