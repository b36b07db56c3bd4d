// The error box: its nine lines, its two choices, and the guard that turns
// what an event handler throws into it.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "core/rutinas/errores.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Keeps the buttons and the icon of each question as well.
class servicios_con_botones : public core::servicios_guion {
public:
    // Notes what the base class is not asked about here and hands the call on, so scripted answers
    // and the list of boxes work as before.
    core::respuesta pregunta(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto) override {
        ultimos_botones = b;
        ultimo_icono = i;
        return servicios_guion::pregunta(titulo, texto, b, i, defecto);
    }
    // Both begin with values other than those the error box uses, so a question that never came
    // cannot pass the check.
    core::botones ultimos_botones = core::botones::ok;
    core::icono ultimo_icono = core::icono::ninguno;
};

class errores : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(e);
        // Counts calls to the exit hook instead of closing anything.
        e->al_salida = [this] { ++salidas; };
        // Start-up is not under test here; each test counts boxes from zero.
        srv.limpiar();
    }
    prueba::instalacion_prueba ins;
    servicios_con_botones srv;
    // Declared after srv and ins, so it is destroyed before them.
    std::unique_ptr<core::entorno> e;
    int salidas = 0;
};

TEST_F(errores, caja_de_nueve_lineas) {
    const core::error_ejecucion err{12, QStringLiteral("Variable no encontrada"), QStringLiteral("x = y + 1"),
                                    QStringLiteral("contab_compro.al_grabar"), 41};
    // The error carries its number, message, source line, place and line number, in that order;
    // the area in use is passed separately.
    core::errHandler(*e, err, QStringLiteral("libror"));
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("TOME NOTA POR FAVOR"));
    // Contact details from the shipped instalacion.ini.
    EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("COMUNIQUESE CON SOPORTE AL 0212-000-0000 Y\r"
                                                    "TOME NOTA DE LA SIGUIENTE INFORMACION\r"
                                                    "Nro. de Error: 12\r"
                                                    "Mensage del Error: Variable no encontrada\r"
                                                    "Linea con el error: x = y + 1\r"
                                                    "Nro de Linea del error: 41\r"
                                                    "Error ubicado en: contab_compro.al_grabar\r"
                                                    "Area en uso: libror\r"
                                                    "Puede tomar un Capture y enviarlo al WS 0414-000-0000"));
    // Cancel is offered because it is the way out of the program, as the next test shows.
    EXPECT_EQ(srv.ultimos_botones, core::botones::ok_cancelar);
    EXPECT_EQ(srv.ultimo_icono, core::icono::alto);
}

TEST_F(errores, las_dos_respuestas) {
    struct caso {
        const char* nombre;
        core::respuesta r;
        bool swsalida;
        int salidas;
    };
    constexpr caso casos[] = {
        {"OK sigue", core::respuesta::ok, false, 0},
        {"Cancelar lleva a la salida", core::respuesta::cancelar, true, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both cases share one environment, so the mark and the count go back to their starting
        // values each time.
        e->g.swsalida = false;
        salidas = 0;
        srv.responder(c.r);
        core::errHandler(*e, {1, QStringLiteral("m"), {}, QStringLiteral("r"), 1}, {});
        EXPECT_EQ(e->g.swsalida, c.swsalida);
        EXPECT_EQ(salidas, c.salidas);
    }
}

// The shell may not have set the exit hook yet: Cancel still marks the way out.
TEST_F(errores, cancelar_sin_ventana_de_salida) {
    // An empty hook must be skipped, not called, and the mark must be set all the same.
    e->al_salida = nullptr;
    srv.responder(core::respuesta::cancelar);
    core::errHandler(*e, {1, QStringLiteral("m"), {}, QStringLiteral("r"), 1}, {});
    EXPECT_TRUE(e->g.swsalida);
}

TEST_F(errores, guarda_lo_que_se_lanza) {
    struct caso {
        const char* nombre;
        void (*lanza)();
        const char* numero;
        const char* mensaje;
    };
    // The kind thrown decides the number: 1 for lack of memory, 2 for other standard exceptions, 3
    // for anything else. std::bad_alloc is itself a std::exception, so it has to be told apart
    // before the general case; its own text is replaced by a fixed message.
    const caso casos[] = {
        {"excepcion", [] { throw std::runtime_error("fallo de prueba"); }, "Nro. de Error: 2", "Mensage del Error: fallo de prueba"},
        {"memoria", [] { throw std::bad_alloc(); }, "Nro. de Error: 1", "Mensage del Error: Memoria insuficiente"},
        {"cualquier cosa", [] { throw 42; }, "Nro. de Error: 3", "Mensage del Error: Error no identificado"},
    };
    // Gives the box a table to name as the area in use.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.limpiar();
        bool despues = false;
        // The box must name the line where guarda is called, so the call has to stay on the very
        // next line; even a comment between the two would break the check.
        const int linea = __LINE__ + 1;
        const bool completo = core::guarda(*e, QStringLiteral("prueba.al_pulsar"), [&] { c.lanza(); despues = true; });
        EXPECT_FALSE(completo);
        // What follows the throw inside the guarded code must not run.
        EXPECT_FALSE(despues);
        ASSERT_EQ(srv.vistos().size(), 1u);
        const QStringList l = srv.vistos()[0].texto.split(QLatin1Char('\r'));
        // The lines are read by position below, so there must be nine of them.
        ASSERT_EQ(l.size(), 9);
        EXPECT_EQ(l[2], QString::fromUtf8(c.numero));
        EXPECT_EQ(l[3], QString::fromUtf8(c.mensaje));
        // The file is named without its folder.
        EXPECT_EQ(l[4], QStringLiteral("Linea con el error: errores_test.cpp"));
        EXPECT_EQ(l[5], QStringLiteral("Nro de Linea del error: %1").arg(linea));
        EXPECT_EQ(l[6], QStringLiteral("Error ubicado en: prueba.al_pulsar"));
        EXPECT_EQ(l[7], QStringLiteral("Area en uso: cuenta"));
    }
    // No answer was scripted, and the default one does not mark the way out.
    EXPECT_FALSE(e->g.swsalida);
}

// Code that ends normally runs once, gives true and raises no box.
TEST_F(errores, guarda_sin_falla_no_muestra_nada) {
    int veces = 0;
    EXPECT_TRUE(core::guarda(*e, QStringLiteral("r"), [&] { ++veces; }));
    EXPECT_EQ(veces, 1);
    EXPECT_TRUE(srv.vistos().empty());
}

TEST_F(errores, sin_tabla_seleccionada) {
    // With every table closed there is no area to name; its line stays in the box with nothing
    // after the colon.
    e->datos.cerrar_todo();
    core::guarda(*e, QStringLiteral("r"), [] { throw std::runtime_error("x"); });
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_EQ(srv.vistos()[0].texto.split(QLatin1Char('\r')).value(7), QStringLiteral("Area en uso: "));
}

// A routine with a guard of its own speaks for itself; the error box stays shut.
TEST_F(errores, la_guarda_propia_habla_primero) {
    // Opening an unknown table shows its own message and returns false without throwing, so for
    // the guard the code ran to its end.
    EXPECT_TRUE(core::guarda(*e, QStringLiteral("r"), [&] { EXPECT_FALSE(e->datos.abrir(QStringLiteral("no_hay_tal"))); }));
    EXPECT_FALSE(srv.vistos().empty());
    for (const auto& v : srv.vistos()) EXPECT_NE(v.titulo, QStringLiteral("TOME NOTA POR FAVOR"));
}

// The arguments are number, place, line and process, and the text puts them in that order on four
// lines parted by carriage returns, with place and line sharing the third.
TEST(f_mensaje_error, texto) {
    EXPECT_EQ(core::f_mensaje_error(1234, QStringLiteral("init"), 7, QStringLiteral("contab_periodo")),
              QStringLiteral("Hay un problema, por favor tome nota.\rNumero de error: 1234\r"
                             "Ubicado en: init linea: 7\rProceso: contab_periodo"));
}

}  // namespace
