// The confirmation window and the boxes the core asks for: consent and
// refusal, the guard before consent, and a failing action that leaves the
// tables as they were.
#include <gtest/gtest.h>

#include <QTest>

#include "formkit/kit.h"
#include "formkit/mensaje.h"
#include "formkit/opcion.h"
#include "formkit/servicios_ventanas.h"
#include "tests/apoyo/instalacion_prueba.h"
#include "tests/formkit/apoyo_kit.h"
#include "tests/apoyo/espera.h"

namespace {

// A failed query gives -1, a count no table can have, so it is not mistaken for an empty table.
double periodos(core::entorno& e) {
    auto r = e.datos.db().escalar(QStringLiteral("SELECT COUNT(*) FROM periodo"));
    EXPECT_TRUE(r.ok());
    return r ? r.valor().numero() : -1;
}

core::hecho inserta_periodo(core::entorno& e, const QString& desde) {
    auto s = e.datos.db().prepara(QStringLiteral("INSERT INTO periodo (desde, hasta, cerrado) VALUES (?, ?, 0)"));
    if (!s) return s.error();
    // The same date goes into both desde and hasta, so each row is a period of a single day, left
    // open with cerrado at 0.
    s.valor().liga(1, desde).liga(2, desde);
    return s.valor().ejecuta();
}

void consiente(QWidget* w) {
    // The cast is unchecked, so the widget passed in must really be a formkit::opcion.
    auto* o = static_cast<formkit::opcion*>(w);
    // The button is hidden when the window opens and appears on a timer, so the click has to wait
    // for it.
    QTRY_VERIFY(o->consiente->isVisible());
    QTest::mouseClick(o->consiente, Qt::LeftButton);
}

TEST(opcion, sin_acciones_consentir_o_rehusar) {
    struct caso {
        const char* nombre;
        std::function<void(formkit::opcion&)> responde;
        int esperado;
    };
    const caso casos[] = {
        {"consiente", [](formkit::opcion& o) { consiente(&o); }, 1},
        {"esc", [](formkit::opcion& o) { QTest::keyClick(&o, Qt::Key_Escape); }, 0},
        {"cerrar", [](formkit::opcion& o) { QTest::mouseClick(o.barra()->salida, Qt::LeftButton); }, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        formkit::opcion o(QStringLiteral("Desea abandonar los cambios?"), QStringLiteral("Si, Abandonar"));
        o.show();
        EXPECT_EQ(o.barra()->Label1->text(), QStringLiteral("<ESC>=Cancela, indique si..."));
        EXPECT_EQ(o.consiente->text(), QStringLiteral("Si, Abandonar"));
        c.responde(o);
        EXPECT_FALSE(o.isVisible());
        EXPECT_EQ(o.result(), c.esperado);
    }
}

TEST(opcion, el_boton_aparece_tras_100_ms) {
    formkit::opcion o(QStringLiteral("Seguro?"), QStringLiteral("Si"));
    o.show();
    // Checked before the event loop has run again, so the timer cannot have fired yet.
    EXPECT_FALSE(o.consiente->isVisible());
    EXPECT_TRUE(o.entrada->isActive());
    EXPECT_EQ(o.entrada->interval(), formkit::ms(100));
    QTRY_VERIFY(o.consiente->isVisible());
    QTest::keyClick(&o, Qt::Key_Return);  // a stray Enter does not consent
    EXPECT_TRUE(o.isVisible());
}

// Both failing cases break after the first insert has succeeded, so there is a row to undo. The
// error return and the exception must end alike: result 0, the count unchanged and one notice.
TEST(opcion, acciones_en_una_transaccion) {
    prueba::instalacion_prueba ins;
    core::servicios_guion guion;
    auto e = ins.arrancar(guion);
    ASSERT_TRUE(e);
    const double antes = periodos(*e);
    // Kept apart from the services used to start the installation, so that just the boxes asked
    // for by the window are counted.
    core::servicios_guion avisos;

    struct caso {
        const char* nombre;
        bool falla;
        bool lanza;
        bool rehusa;
        int esperado;
        double agregados;
    };
    const caso casos[] = {
        {"todas corren", false, false, false, 1, 2},
        {"la segunda falla: nada queda", true, false, false, 0, 0},
        {"una excepcion: nada queda", false, true, false, 0, 0},
        {"rehusar no corre nada", false, false, true, 0, 0},
    };
    // The total runs across the cases: the first adds 2 and the others 0, so antes + 2 is expected
    // to the end. A row left behind by a failure would show in its own case.
    double esperados = antes;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisos.limpiar();
        int corridas = 0;
        formkit::acciones elmacro = [&]() -> core::hecho {
            ++corridas;
            if (auto h = inserta_periodo(*e, QStringLiteral("2030-01-01")); !h) return h;
            if (c.lanza) throw std::runtime_error("fallo");
            // The table does not exist, so the database reports the fault as an error value; the
            // line above covers the fault that arrives as an exception.
            if (c.falla) return e->datos.db().ejecuta(QStringLiteral("INSERT INTO no_existe VALUES (1)"));
            return inserta_periodo(*e, QStringLiteral("2031-01-01"));
        };
        formkit::opcion o(QStringLiteral("Desea Borrar el registro indicado?"), QStringLiteral("Si, Eliminar"),
                          elmacro, &e->datos.db(), &avisos);
        o.show();
        if (c.rehusa)
            QTest::keyClick(&o, Qt::Key_Escape);
        else
            consiente(&o);
        EXPECT_EQ(o.result(), c.esperado);
        EXPECT_EQ(corridas, c.rehusa ? 0 : 1);
        esperados += c.agregados;
        EXPECT_EQ(periodos(*e), esperados);
        // Result 0 stands for a refusal as well as a failure. Refusing is the user's choice and
        // must raise no notice, so it is excluded here.
        const bool fallo = !c.rehusa && c.esperado == 0;
        EXPECT_EQ(avisos.vio(QStringLiteral("Error en el comando indicado...")), fallo);
        EXPECT_EQ(avisos.vistos().size(), fallo ? 1u : 0u);
        // Checked after every outcome: a transaction still open would take in the statements of
        // the next case.
        EXPECT_FALSE(e->datos.db().en_transaccion());
    }
}

}  // namespace
