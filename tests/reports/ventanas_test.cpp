// The reports hub and the layout registry window, driven as a user would,
// and every report window checked as a user meets it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "ledger/sentencias.h"
#include "reports/rep_balance.h"
#include "reports/rep_cuentas.h"
#include "reports/rep_libro_diario.h"
#include "reports/rep_edo_resu.h"
#include "reports/rep_edo_si_fi.h"
#include "reports/rep_mayor.h"
#include "reports/reportes.h"
#include "reports/reportes_editor.h"
#include "tests/apoyo/espera.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {
namespace {

// Drives the report windows over a fresh banco, a started program whose boxes are answered from a
// script. A child window is modal, so its handler is registered with cuando_abra, or its opener
// replaced, before the click that opens it, and the results are read once that click returns.
// Denied entries are set in c_negadas before the click, each as a key cut or padded to twenty
// characters and closed by an underscore. The last cases check the controls of every window, then
// the hub again with each panel unfolded.
QString negada(const char* clave) { return QString::fromLatin1(clave).leftJustified(20, QLatin1Char(' '), true) + QLatin1Char('_'); }

TEST(hub, una_entrada_negada_avisa_y_las_demas_abren) {
    banco b;
    b.e->g.c_negadas = negada("rep_mayor");
    reports::reportes v(b.ctx);
    // The constructor alone must raise this flag; the hub has not been shown yet.
    EXPECT_TRUE(b.e->g.swseleimpre);
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Reportes del Sistema"));
    // Taken before any click, as the height each return from a child must restore.
    const int alto = v.height();
    QStringList abiertas;
    // Every opener becomes a stub, so no real report window runs. The key is copied into the
    // lambda and stays with it after the loop moves on.
    for (auto& [clave, abre] : v.abre)
        abre = [&, clave = clave](QWidget*) {
            abiertas << clave;
            // While a child is up only the title bar shows; it may open tables.
            EXPECT_EQ(v.height(), v.barra()->height());
            EXPECT_TRUE(b.e->datos.abrir(QStringLiteral("cuenta")));
        };
    for (const reports::entrada_hub& x : reports::entradas_hub()) {
        SCOPED_TRACE(x.clave);
        // The entry's panel has to be unfolded first, or its button would not be visible to click.
        v.muestramenu(QString::fromLatin1(x.panel));
        QPushButton* entrada = v.entradas[QString::fromLatin1(x.clave)];
        // Looking up an unknown key yields a null pointer, so this stops the case before the click
        // would dereference it.
        ASSERT_TRUE(entrada && entrada->isVisible());
        entrada->click();
        // Back whole, every table closed, after a denial too.
        EXPECT_EQ(v.height(), alto);
        // The stub leaves "cuenta" open on purpose; closing it is the hub's job.
        EXPECT_TRUE(b.e->datos.aliases().empty());
    }
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No autorizado...")));
    EXPECT_EQ(b.srv.textos.count(QStringLiteral("No autorizado...")), 1);
    EXPECT_FALSE(abiertas.contains(QStringLiteral("rep_mayor")));
    // Counted before the "misreportes" button adds its own key: every entry but the denied one
    // opened.
    EXPECT_EQ(abiertas.size(), static_cast<int>(reports::entradas_hub().size()) - 1);
    v.botones[QStringLiteral("misreportes")]->click();
    EXPECT_TRUE(abiertas.contains(QStringLiteral("misreportes")));
    v.muestramenu(QStringLiteral("contables"));
    v.grab().save(QStringLiteral("/tmp/reportes_hub.png"));
}

TEST(hub, las_entradas_abren_sus_ventanas) {
    banco b;
    reports::reportes v(b.ctx);
    v.show();
    v.muestramenu(QStringLiteral("contables"));
    // Each opens with its caption; a window of a later stage says it has nothing to generate yet.
    const struct {
        const char* clave;
        const char* leyenda;
        bool pendiente;
    } casos[] = {{"rep_cuentas", "Plan de Cuentas", false},
                 {"rep_libro_diario", "Libro Diario", false},
                 {"rep_mayor", "Mayor Analítico", false},
                 {"rep_edo_si_fi", "Estado de Situación Financiera (Balance Gral.)", false},
                 {"rep_edo_resu", "Estado de Resultados", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        QString leyenda;
        bool pendiente = false;
        // The handler must close the window, or the click below would never return. If no window
        // opens, leyenda stays empty and the caption check fails; pendiente alone would not show
        // it, since it starts as false.
        cuando_abra(QString::fromLatin1(c.clave), [&](QWidget* w) {
            leyenda = w->windowTitle();
            pendiente = w->findChild<QWidget*>(QStringLiteral("pendiente")) != nullptr;
            static_cast<QDialog*>(w)->reject();
        });
        v.entradas[QString::fromLatin1(c.clave)]->click();
        EXPECT_EQ(leyenda, QString::fromUtf8(c.leyenda));
        EXPECT_EQ(pendiente, c.pendiente);
    }
    bool balance = false;
    cuando_abra(QStringLiteral("rep_balance"), [&](QWidget* w) {
        balance = w->windowTitle() == QStringLiteral("Balance de Comprobación");
        // Esc here must close the child and leave the hub open; the second Esc, sent to the hub
        // itself, closes it.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    v.entradas[QStringLiteral("rep_balance")]->click();
    EXPECT_TRUE(balance);
    EXPECT_TRUE(v.isVisible());
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
}

TEST(hub, pasar_a_otro_boton_despliega_su_panel_desde_cero) {
    // With animations off, as the tests' main leaves them, a panel would not be caught part way.
    // Declared first, it outlives the hub and turns them off again at the end.
    con_animacion animada;
    banco b;
    reports::reportes v(b.ctx);
    v.show();
    // The pointer is put onto "Reportes Contables" once, just after opening.
    QTest::qWait(100);
    v.muestramenu(QStringLiteral("contables"));
    // Two milliseconds leave the first panel still unfolding when the second is asked for.
    QTest::qWait(2);
    v.muestramenu(QStringLiteral("admon"));
    EXPECT_FALSE(v.paneles[QStringLiteral("contables")]->isVisible());
    // Checked at once, while the new panel is still growing; the next line then polls until it
    // reaches its full height.
    EXPECT_LT(v.paneles[QStringLiteral("admon")]->height(), v.xaltoventana);
    QTRY_COMPARE(v.paneles[QStringLiteral("admon")]->height(), v.xaltoventana);
    EXPECT_TRUE(v.entradas[QStringLiteral("rep_resu_iva")]->isVisible());
    EXPECT_FALSE(v.barra_panel->isVisible());
}

// Each case gets its own fixture and so its own installation: rows deleted or renamed in one case
// don't reach the next.
class registro : public ::testing::Test {
protected:
    QString carpeta() { return b.e->datos.carpeta_reportes(); }
    // Reads the registry again instead of asking the window, so it proves what was stored. A
    // failed read counts as an empty list, and the null string returned then fails the caller's
    // comparison.
    QString reporte_de(const char* modulo) {
        for (const auto& f : reports::lee_registro(*b.e).valor_o({}))
            if (f.modulo == QLatin1String(modulo)) return f.reporte;
        return {};
    }
    banco b;
};

TEST_F(registro, lista_y_disena_ocultando_las_ventanas) {
    reports::reportes_editor v(b.ctx);
    v.show();
    // Asserted because the rows selected below by position depend on it; selectRow counts from 0,
    // so row 4 is the fifth.
    ASSERT_EQ(v.lista->model()->rowCount(), 14);
    EXPECT_EQ(v.actual().modulo, QStringLiteral("RA01"));
    v.lista->selectRow(4);
    ASSERT_EQ(v.actual().modulo, QStringLiteral("RB01"));
    QString titulo, ruta;
    bool oculta = true;
    // disenador() hands out a shared function by reference, so the one in place is kept here. It
    // must go back before the second click, which expects the built-in window, and before the
    // locals the stub refers to are gone.
    auto antes = reports::disenador();
    reports::disenador() = [&](const QString& r, const QString& t, QWidget*) {
        ruta = r;
        titulo = t;
        // Visibility is noted while the designer runs, since the window is shown again by the time
        // the click returns.
        oculta = !v.isVisible();
    };
    v.b_disenar->click();
    reports::disenador() = antes;
    EXPECT_EQ(titulo, QStringLiteral("Diseño de Reporte - ( rep_balance )"));
    EXPECT_EQ(ruta, carpeta() + QStringLiteral("rep_balance.json"));
    EXPECT_TRUE(oculta);
    EXPECT_TRUE(v.isVisible());
    v.grab().save(QStringLiteral("/tmp/reportes_editor.png"));

    // Until the designer is built, a window of its title.
    QString visto;
    cuando_abra(QStringLiteral("diseno_reporte"), [&](QWidget* w) {
        visto = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    // The list was filled again on regaining the focus: the first row.
    v.b_disenar->click();
    EXPECT_EQ(visto, QStringLiteral("Diseño de Reporte - ( rep_libro_diario )"));
    EXPECT_TRUE(v.isVisible());
}

TEST_F(registro, sin_filas_disenar_pide_un_registro) {
    // The table has to be open under this alias before the DELETE can name it.
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("elrepo")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM elrepo")).ok());
    reports::reportes_editor v(b.ctx);
    v.show();
    EXPECT_EQ(v.lista->model()->rowCount(), 0);
    v.b_disenar->click();
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Seleccione un registro...")));
    bool abierto = false;
    // Unlike the design button, the name button still opens with no row selected, and passes a row
    // whose registro is 0.
    v.abre_nombre = [&](const reports::fila_elrepo& f) { abierto = f.registro == 0; };
    v.b_nombre->click();
    EXPECT_TRUE(abierto);
}

TEST_F(registro, editar_nombre_negado) {
    // The key has 22 characters, so it is cut to twenty and the mark becomes
    // "reportes_editor_nomb_".
    b.e->g.c_negadas = negada("reportes_editor_nombre");
    reports::reportes_editor v(b.ctx);
    v.show();
    bool abierto = false;
    // The stub would set the flag if reached; the denial has to come before the opener is called.
    v.abre_nombre = [&](const reports::fila_elrepo&) { abierto = true; };
    v.b_nombre->click();
    EXPECT_FALSE(abierto);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("No autorizado...")));
}

TEST_F(registro, el_dialogo_apunta_la_clave_a_un_formato_nuevo) {
    reports::reportes_editor v(b.ctx);
    v.show();
    v.lista->selectRow(5);
    ASSERT_EQ(v.actual().modulo, QStringLiteral("RMA1"));
    // Gives the report that RMA1 names now a file on disk before the dialog saves a new name.
    b.inst.escribir(QStringLiteral("reportes/rep_mayor.json"), QByteArrayLiteral("{}"));
    // These steps run inside the modal dialog. The second save has to close it, or the click on
    // b_nombre would not return.
    cuando_abra(QStringLiteral("reportes_editor_nombre"), [&](QWidget* w) {
        auto& d = *static_cast<reports::reportes_editor_nombre*>(w);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Archivo Reporte"));
        EXPECT_EQ(d.nombre->text(), QStringLiteral("rep_mayor"));
        d.grab().save(QStringLiteral("/tmp/reportes_editor_nombre.png"));
        // A name that leaves the folder is refused; the dialog stays.
        d.nombre->setText(QStringLiteral("../x"));
        d.b_guardar->click();
        EXPECT_TRUE(d.isVisible());
        // The registry keeps the name as typed, while the file is expected in lower case: MiMayor
        // goes with mimayor.json.
        d.nombre->setText(QStringLiteral("MiMayor"));
        d.b_guardar->click();
    });
    v.b_nombre->click();
    EXPECT_TRUE(b.srv.vio(QStringLiteral("no puede llevar carpetas")));
    EXPECT_EQ(reporte_de("RMA1"), QStringLiteral("MiMayor"));
    EXPECT_TRUE(QFile::exists(carpeta() + QStringLiteral("mimayor.json")));
    // The list is filled again on regaining the focus.
    EXPECT_EQ(v.lista->model()->index(5, 1).data().toString(), QStringLiteral("MiMayor"));

    // "Buscar" picks from the reports folder; "Recuperar Origen" points back.
    v.lista->selectRow(5);
    cuando_abra(QStringLiteral("reportes_editor_nombre"), [&](QWidget* w) {
        auto& d = *static_cast<reports::reportes_editor_nombre*>(w);
        QString en;
        // Stands in for the file picker and notes the folder it is started in. The name it returns
        // differs from rep_balance.json just in case, so it counts as absent where file names are
        // case sensitive.
        d.elige_archivo = [&](const QString& c, QWidget*) {
            en = c;
            return c + QStringLiteral("REP_Balance.json");
        };
        d.b_buscar->click();
        EXPECT_EQ(en, carpeta());
        // A file that does not exist leaves the box unchanged.
        EXPECT_EQ(d.nombre->text(), QStringLiteral("MiMayor"));
        // Now the file exists, and the box takes its name without folder or extension.
        d.elige_archivo = [&](const QString& c, QWidget*) { return c + QStringLiteral("rep_balance.json"); };
        d.b_buscar->click();
        EXPECT_EQ(d.nombre->text(), QStringLiteral("rep_balance"));
        // Restoring the origin also ends the dialog, with no separate save.
        d.b_origen->click();
    });
    v.b_nombre->click();
    EXPECT_EQ(reporte_de("RMA1"), QStringLiteral("rep_mayor"));
    // Pointing the key back leaves the new layout's file in place.
    EXPECT_TRUE(QFile::exists(carpeta() + QStringLiteral("mimayor.json")));
}

TEST(controles, ventanas_de_reportes) {
    // Each row gives a name, a factory and what to expect: orden is the Tab order, and omitir
    // names controls to leave out. The hub leaves out its entry buttons, hidden while the panels
    // are folded; the next case covers them.
    revisa_tabla<banco>({
        {"reportes",
         [](banco& b) {
             auto v = std::make_unique<reports::reportes>(b.ctx);
             return v;
         },
         {.omitir = {"rep_cuentas", "rep_libro_diario", "rep_balance", "rep_mayor", "rep_edo_si_fi", "rep_edo_resu",
                     "rep_libro_compras", "rep_libro_ventas", "rep_retencion", "rep_resu_iva", "misreportes_editor",
                     "reportes_editor"}}},
        {"rep_balance", [](banco& b) { return std::make_unique<reports::rep_balance>(b.ctx); },
         {.orden = {"rango2", "cuenta1", "cuenta2", "generar"}}},
        {"rep_cuentas", [](banco& b) { return std::make_unique<reports::rep_cuentas>(b.ctx); },
         {.orden = {"filtro", "ordenado_1", "seleccion_1", "muestra_1", "generar"}}},
        {"rep_libro_diario", [](banco& b) { return std::make_unique<reports::rep_libro_diario>(b.ctx); },
         {.orden = {"rango1", "rango2", "rango_fechas", "seleccion_1", "generar"}}},
        {"rep_mayor", [](banco& b) { return std::make_unique<reports::rep_mayor>(b.ctx); },
         {.orden = {"rango1", "rango2", "rango_fechas", "cuenta1", "cuenta2", "generar"}}},
        {"rep_edo_si_fi", [](banco& b) { return std::make_unique<reports::rep_edo_si_fi>(b.ctx); },
         {.orden = {"rango2", "cuenta1", "cuenta2", "cuenta3", "cuenta4", "cuenta5", "cuenta6", "cuenta7", "nivel", "generar"}}},
        {"rep_edo_resu", [](banco& b) { return std::make_unique<reports::rep_edo_resu>(b.ctx); },
         {.orden = {"rango2", "cuenta1", "cuenta2", "cuenta3", "cuenta4", "nivel", "rango1", "generar"}}},
        {"reportes_editor", [](banco& b) { return std::make_unique<reports::reportes_editor>(b.ctx); }, {}},
        {"reportes_editor_nombre",
         [](banco& b) {
             // A hand-made row is enough here, as this check is about the dialog's controls and
             // not the stored registry.
             return std::make_unique<reports::reportes_editor_nombre>(b.ctx, reports::fila_elrepo{1, "RA01", "", "rep_x", "rep_x"});
         },
         {.orden = {"nombre", "buscar", "guardar", "recuperar"}}},
    });
}

TEST(controles, paneles_del_hub_desplegados) {
    banco b;
    for (const char* panel : {"contables", "admon", "misreportes"}) {
        SCOPED_TRACE(panel);
        // A new hub for each panel, so none starts with another panel already unfolded.
        reports::reportes v(b.ctx);
        v.show();
        v.muestramenu(QString::fromLatin1(panel));
        QStringList fuera;
        // Entries of the other panels stay hidden, so they are left out: with "admon" open, the
        // "contables" buttons are skipped.
        for (const auto& x : reports::entradas_hub())
            if (QLatin1String(x.panel) != QLatin1String(panel)) fuera << QString::fromLatin1(x.clave);
        // The suffix, such as "-admon", tells the three runs over the same window apart.
        revisa(v, {.omitir = fuera}, QStringLiteral("-") + QString::fromLatin1(panel));
    }
}

}  // namespace
}  // namespace prueba
