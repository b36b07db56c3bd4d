// The start-up on a real installation folder: settings into globals, the
// default period, the single-instance guard and the station cases.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <csignal>

#include "core/inicio.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Runs a query that gives one value. If it fails, the test is marked as failed with the SQL text
// and the result is -1, which no count or setting compared here can equal, so the caller's own
// check fails too instead of reading an absent value.
double numero(core::entorno& e, const QString& sql) {
    auto r = e.datos.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString();
    return r ? r.valor().numero() : -1;
}

// The same for a text value; a failed query is reported and gives an empty string.
QString texto(core::entorno& e, const QString& sql) {
    auto r = e.datos.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString();
    return r ? r.valor().texto() : QString();
}

TEST(inicio, instalacion_nueva) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    bool siguio = false;
    auto e = ins.arrancar(srv, &siguio);
    // The globals checked below are filled only when start-up runs to its end, so nothing after
    // this would mean much without it.
    ASSERT_TRUE(siguio);
    // A clean start shows no box at all; if one appears, its text is printed with the failure.
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(QFileInfo::exists(ins.carpeta() + QStringLiteral("sistema/tablas.db")));
    EXPECT_TRUE(QFileInfo::exists(ins.carpeta() + QStringLiteral("datos/emp001/tablas.db")));
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    EXPECT_EQ(e->g.c_num_rif, QStringLiteral("000000000"));
    EXPECT_EQ(e->g.jreg_emp, QStringLiteral("001"));
    EXPECT_EQ(e->g.zudat, ins.carpeta() + QStringLiteral("datos/emp001/"));
    // An installation working on its own tables has no server folder. A station keeps the server's
    // path here, as the unreachable server case below shows.
    EXPECT_TRUE(e->g.c_carpeta.isEmpty());
    // An empty period table gets this year, open, and it is selected.
    EXPECT_EQ(e->g.c_periodo_inicio, QDate(2026, 1, 1));
    // The year is written out, so the day the start works with has to fall in 2026.
    EXPECT_EQ(e->g.c_periodo_final, QDate(2026, 12, 31));
    EXPECT_FALSE(e->g.c_periodo_cerrado);
    // One row covers the whole year; a second one would mean that the default period was added
    // twice.
    EXPECT_EQ(numero(*e, QStringLiteral("SELECT count(*) FROM periodo")), 1);
    EXPECT_EQ(e->g.c_monedalocal, QStringLiteral("VES"));
    // Without rates loaded by the test the day's rate comes out as 1. The test with two dated
    // rates below expects 36.5 instead.
    EXPECT_EQ(e->g.c_cambiodeldia, 1.0);
    EXPECT_EQ(e->g.c_nomimpre, QStringLiteral("THE FACTORY"));
    EXPECT_EQ(e->g.mi_version, QStringLiteral("v1.89 - 07.Nov.2023"));
    // Only the beginning is fixed; what follows the last dash is left open.
    EXPECT_TRUE(e->g.mireporte.startsWith(QStringLiteral("Tarvo v1.89 - 07.Nov.2023 - ")));
    // The scratch table is made anew at every start.
    EXPECT_EQ(numero(*e, QStringLiteral("SELECT count(*) FROM main.fiscal")), 0);
}

// The program started again after a first start wrote the system settings.
std::unique_ptr<core::entorno> con_sistema(prueba::instalacion_prueba& ins, core::servicios_guion& srv,
                                           const QString& sql) {
    {
        // The first start has a block of its own because its environment must be gone before the
        // second one begins, or the single-instance guard would refuse it. The services are
        // declared before the environment so that they outlive it.
        core::servicios_guion primero;
        auto e = ins.arrancar(primero);
        // The table is opened through the data layer before raw SQL names it.
        e->datos.abrir(QStringLiteral("xsistema"));
        EXPECT_TRUE(e->datos.db().ejecuta(sql).ok()) << sql.toStdString();
    }
    // Settings are read at start, so the change shows only in this second environment. Boxes
    // raised through it land in srv, which the caller must therefore keep alive longer than the
    // result.
    return ins.arrancar(srv);
}

TEST(inicio, ajustes_vacios_o_mal_formados) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    // Each value is unusable in its own way: a zero type, zero stations, an empty folder, and a
    // font setting with two parts where name, size and style are needed.
    auto e = con_sistema(ins, srv,
                         QStringLiteral("UPDATE xsistema SET tipo = 0, estaciones = 0, fondos = '', fuente = 'Arial,10'"));
    EXPECT_FALSE(e->g.c_multiempresa);
    EXPECT_EQ(e->g.c_nestacion, 1);
    // The type is put right in the table as well as in the globals: 0 went in and 1 is read back.
    EXPECT_EQ(numero(*e, QStringLiteral("SELECT tipo FROM xsistema")), 1);
    EXPECT_EQ(e->g.c_fondos, QStringLiteral("fondos/"));
    // An incomplete font setting is dropped whole. 'Arial,10' does not give Arial at size 10 with
    // a default style, but Courier, 8 and N together.
    EXPECT_EQ(e->g.c_fuente, QStringLiteral("Courier"));
    EXPECT_EQ(e->g.c_tamano, 8);
    EXPECT_EQ(e->g.c_estilo, QStringLiteral("N"));
}

// The sales program's text settings are read as texts, trimmed where they
// are names.
TEST(inicio, ajustes_de_texto) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    // The blanks in front of D, COCINA and fiscal.txt are there to be trimmed. SQLite gives a
    // backslash in a literal no special meaning, so the path is stored as it is written.
    auto e = con_sistema(ins, srv,
                         QStringLiteral("UPDATE xsistema SET fpcredi = 'C', fpdivisa = ' D', "
                                        "salida = 'C:\\fiscal\\factura.txt', tiquera = ' COCINA', archifis = ' fiscal.txt'"));
    EXPECT_EQ(e->g.c_fpcredi, QStringLiteral("C"));
    EXPECT_EQ(e->g.c_fpdivisa, QStringLiteral("D"));
    // The path must keep its backslashes; they are not turned into slashes as a station's server
    // folder is.
    EXPECT_EQ(e->g.c_salida, QStringLiteral("C:\\fiscal\\factura.txt"));
    EXPECT_EQ(e->g.c_tiquera, QStringLiteral("COCINA"));
    EXPECT_EQ(e->g.c_archifis, QStringLiteral("fiscal.txt"));
}

TEST(inicio, varias_empresas_y_cambio_del_dia) {
    prueba::instalacion_prueba ins;
    {
        core::servicios_guion srv;
        // This environment ends with the block, which frees the installation for the second start.
        auto e = ins.arrancar(srv);
        e->datos.abrir(QStringLiteral("xsistema"));
        e->datos.abrir(QStringLiteral("moneda"));
        // The two rates lie on either side of the test's day. The latest one not after today must
        // win: taking the newest row whatever its date would give 40, and ignoring the table would
        // give 1.
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral(
            "UPDATE xsistema SET tipo = 2;"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-06-01', 'USD', 'VES', 36.5, '');"
            "INSERT INTO moneda (fecha, moneda, cambio, factor, operacion) VALUES ('2026-07-01', 'USD', 'VES', 40, '')")).ok());
    }
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // Type 2 switches several companies on; the test above shows that type 0 leaves it off.
    EXPECT_TRUE(e->g.c_multiempresa);
    // Today is 15 June: the rate of 1 June is in force.
    EXPECT_DOUBLE_EQ(e->g.c_cambiodeldia, 36.5);
}

TEST(inicio, una_sola_instancia) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv1, srv2;
    // Each flag begins as the opposite of what is expected, so a start that never set it would
    // fail the check.
    bool primera = false, segunda = true;
    auto e1 = ins.arrancar(srv1, &primera);
    // The first environment is still alive here, and that is what makes this start stop.
    auto e2 = ins.arrancar(srv2, &segunda);
    EXPECT_TRUE(primera);
    EXPECT_FALSE(segunda);
    EXPECT_TRUE(srv2.vistos().empty());  // quietly
    // Letting go of the refused environment must not disturb the first one, which still has to
    // answer afterwards.
    e2.reset();
    EXPECT_EQ(e1->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    // Destroying the environment that holds the installation releases it, so a third start in the
    // same process can go on.
    e1.reset();
    core::servicios_guion srv3;
    bool tercera = false;
    auto e3 = ins.arrancar(srv3, &tercera);
    EXPECT_TRUE(tercera);
}

// A marker that no live process holds is taken over, whatever it holds:
// left empty by a run killed at once, or naming a process that is alive.
TEST(inicio, testigo_abandonado_no_impide_arrancar) {
    // The second content names this very process on this very host, in lines for number, program
    // and machine. A guard that believed the text would find a live owner and refuse to start; the
    // text must not decide.
    const QByteArray contenidos[] = {
        QByteArray(),
        QByteArray::number(getpid()) + "\nprueba_inicio\n" + QSysInfo::machineHostName().toUtf8() + "\n",
        QByteArray("basura"),
    };
    for (const QByteArray& c : contenidos) {
        SCOPED_TRACE(c.toStdString());
        // Each content gets a fresh folder, so a marker taken over in one pass cannot help the
        // next.
        prueba::instalacion_prueba ins;
        // The marker has to be in place before the start, because the guard is tried inside
        // arrancar.
        ins.escribir(QStringLiteral("_Testigo_TARVO.lck"), c);
        core::servicios_guion srv;
        bool siguio = false;
        auto e = ins.arrancar(srv, &siguio);
        EXPECT_TRUE(siguio);
        EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
    }
}

// Another process really running keeps a second one out, quietly; once it
// is killed, the next start goes on.
TEST(inicio, otra_instancia_viva_y_luego_muerta) {
    prueba::instalacion_prueba ins;
    // The child reports through this pipe, so the parent does not try its own start before the
    // child's has finished.
    int listo[2];
    ASSERT_EQ(pipe(listo), 0);
    // The child gets a copy of ins and so starts on the same folder, as a second copy of the
    // program would.
    const pid_t pid = fork();
    if (pid == 0) {
        close(listo[0]);
        core::servicios_guion srv;
        bool siguio = false;
        auto e = ins.arrancar(srv, &siguio);
        // One byte carries the child's outcome: 1 if its start went on, 0 if it was refused.
        const char c = siguio ? 1 : 0;
        (void)!write(listo[1], &c, 1);
        // The child must never leave this loop. Returning would destroy its environment and its
        // copy of ins, and would run the remaining tests a second time; it is ended by the signal
        // below.
        for (;;) pause();
    }
    // With its own write end closed, the parent's read returns 0 if the child dies before writing,
    // and the test fails instead of waiting for ever.
    close(listo[1]);
    char c = 0;
    // Blocks until the child has finished starting.
    ASSERT_EQ(read(listo[0], &c, 1), 1);
    close(listo[0]);
    ASSERT_EQ(c, 1);
    {
        core::servicios_guion srv;
        bool siguio = true;
        auto e = ins.arrancar(srv, &siguio);
        EXPECT_FALSE(siguio);
        EXPECT_TRUE(srv.vistos().empty());
    }
    // SIGKILL cannot be caught and runs no destructor, so the child has no chance to clear its
    // marker away.
    kill(pid, SIGKILL);
    int st = 0;
    // Once this returns the process is gone and the system has closed its files, so the next start
    // does not race with a dying owner.
    waitpid(pid, &st, 0);
    // The marker has to be still there; otherwise the start below would prove only that a folder
    // without one is free.
    ASSERT_TRUE(QFileInfo::exists(ins.carpeta() + QStringLiteral("_Testigo_TARVO.lck")));
    core::servicios_guion srv;
    bool siguio = false;
    auto e = ins.arrancar(srv, &siguio);
    EXPECT_TRUE(siguio);
}

// Numbers and numeric texts are padded with zeros to three digits: 7 gives 007 and "12" gives 012.
// Text that is not a number falls back to company 001, and 999 already fills the width.
TEST(inicio, empresa_de_tres_cifras) {
    EXPECT_EQ(core::f_regempresa(core::valor(7)), QStringLiteral("007"));
    EXPECT_EQ(core::f_regempresa(core::valor(QStringLiteral("12"))), QStringLiteral("012"));
    EXPECT_EQ(core::f_regempresa(core::valor(QStringLiteral("xx"))), QStringLiteral("001"));
    EXPECT_EQ(core::f_regempresa(core::valor(999)), QStringLiteral("999"));
}

// A station works on a server's installation folder.
class estacion : public ::testing::Test {
protected:
    // Starting the server once creates its tables. Its company is then renamed, so a test can tell
    // whose tables it reads: a local installation still says EMPRESA DE DEMOSTRACION. The
    // environment ends here and leaves the server free.
    void SetUp() override {
        core::servicios_guion srv;
        auto e = servidor.arrancar(srv);
        e->datos.abrir(QStringLiteral("xcontrol"));
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("UPDATE xcontrol SET nombre = 'EMPRESA DEL SERVIDOR'")).ok());
    }
    // Turns the local installation into a station by changing its own zestacion row. This only
    // prepares the data: the environment used here closes on return, and the settings take effect
    // at the next local.arrancar. The name is stored with blanks around it so that trimming can be
    // seen.
    void hacer_estacion(const QString& carpeta, const QString& numero = QStringLiteral("0")) {
        core::servicios_guion srv;
        auto e = local.arrancar(srv);
        e->datos.abrir(QStringLiteral("zestacion"));
        auto st = e->datos.db().prepara(
            QStringLiteral("UPDATE zestacion SET tipo = 1, carpeta = ?1, numero = ?2, nombre = ' CAJA 1 '"));
        // The default number "0" is bound as 0, which stands for a station without a number and is
        // read back as 1.
        st.valor().liga(1, carpeta).liga(2, numero.toInt());
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    // Two separate folders, made afresh for each test.
    prueba::instalacion_prueba servidor;
    prueba::instalacion_prueba local;
};

TEST_F(estacion, usa_las_tablas_del_servidor) {
    QString carpeta = servidor.carpeta();
    carpeta.replace(QLatin1Char('/'), QLatin1Char('\\'));  // stored the old way still works
    hacer_estacion(carpeta);
    core::servicios_guion srv;
    auto e = local.arrancar(srv);
    EXPECT_TRUE(e->g.c_estacion);
    EXPECT_EQ(e->g.c_numesta, 1);  // empty number
    EXPECT_EQ(e->g.c_nomesta, QStringLiteral("CAJA 1"));
    // The company and the data folder come from the server, while the station's number and name
    // come from the local row.
    EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DEL SERVIDOR"));
    // The folder was stored with backslashes, yet the path comes out with forward slashes only.
    EXPECT_EQ(e->g.zudat, servidor.carpeta() + QStringLiteral("datos/emp001/"));
    EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
}

// The server folder a station names holds an installation when its system
// database is there; the empty folder is this machine's own installation.
TEST_F(estacion, carpeta_con_sistema) {
    core::servicios_guion srv;
    auto e = local.arrancar(srv);
    QString invertida = servidor.carpeta();
    invertida.replace(QLatin1Char('/'), QLatin1Char('\\'));
    struct caso {
        const char* nombre;
        QString carpeta;
        bool vale;
    };
    // The folder datos/ exists inside a real installation but has no system database under it, so
    // existing is not enough. Backslashes and outer blanks are put right before looking.
    const caso casos[] = {
        {"servidor", servidor.carpeta(), true},
        {"con barras invertidas y blancos", QStringLiteral("  ") + invertida + QStringLiteral("  "), true},
        {"vacia: la propia", QString(), true},
        {"sin sistema", servidor.carpeta() + QStringLiteral("datos/"), false},
        {"inexistente", QStringLiteral("/no/existe/servidor/"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(e->datos.contiene_sistema(c.carpeta), c.vale);
    }
}

TEST_F(estacion, servidor_inalcanzable) {
    struct caso {
        const char* nombre;
        core::respuesta r;
        bool queda_estacion;
    };
    // Both answers to the same failure: No keeps the station as it is, Si makes the installation
    // local again.
    for (const caso& c : {caso{"No sigue con el servidor", core::respuesta::no, true},
                          caso{"Si vuelve a ser una instalacion local", core::respuesta::si, false}}) {
        SCOPED_TRACE(c.nombre);
        hacer_estacion(QStringLiteral("/no/existe/servidor/"));
        core::servicios_guion srv;
        // The answer has to be queued before the start, since the question is asked while arrancar
        // runs.
        srv.responder(c.r);
        auto e = local.arrancar(srv);
        // Stops here if there was no box, because the next line reads the first one.
        ASSERT_FALSE(srv.vistos().empty());
        EXPECT_TRUE(srv.vistos()[0].texto.startsWith(QStringLiteral("Ha ocurrido un error con la Conexión al Sistema")));
        EXPECT_EQ(e->g.c_estacion, c.queda_estacion);
        if (!c.queda_estacion) {
            // group_concat joins the types of all rows, so "0" proves at once that there is a
            // single row and that it is local; two rows would give "0,0".
            EXPECT_EQ(texto(*e, QStringLiteral("SELECT group_concat(tipo) FROM zestacion")), QStringLiteral("0"));
            EXPECT_EQ(e->g.zempresa, QStringLiteral("EMPRESA DE DEMOSTRACION"));
        } else {
            // After No the station still points at the folder it could not reach.
            EXPECT_EQ(e->g.c_carpeta, QStringLiteral("/no/existe/servidor/"));
        }
    }
}

// The station row cannot be made local again: the program ends after
// saying so, and start-up goes no further.
TEST_F(estacion, sin_volver_a_local_termina) {
    {
        core::servicios_guion srv;
        auto e = local.arrancar(srv);
        e->datos.abrir(QStringLiteral("zestacion"));
        // The order matters: the row becomes a station first, and only then does the trigger make
        // every later UPDATE of the table fail. Going back to local needs such an UPDATE.
        ASSERT_TRUE(e->datos.db()
                        .ejecuta(QStringLiteral("UPDATE zestacion SET tipo = 1, carpeta = '/no/existe/servidor/';"
                                                "CREATE TRIGGER zestacion_fija BEFORE UPDATE ON zestacion "
                                                "BEGIN SELECT RAISE(ABORT, 'fija'); END"))
                        .ok());
    }
    core::servicios_guion srv;
    srv.responder(core::respuesta::si);
    bool siguio = true;
    auto e = local.arrancar(srv, &siguio);
    EXPECT_FALSE(siguio);
    EXPECT_TRUE(e->salida_pedida);
    // First the question about the lost connection, then the message that the change failed.
    ASSERT_EQ(srv.vistos().size(), 2u) << srv.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(srv.vistos()[1].texto.startsWith(QStringLiteral("Error de Conexión con el Sistema")));
    // The version text is still empty, which shows that start-up stopped before filling it.
    EXPECT_TRUE(e->g.mi_version.isEmpty());
}

}  // namespace

namespace {

TEST(inicio, salida_sistema_pregunta_salvo_con_swsalida) {
    struct caso {
        const char* nombre;
        bool swsalida;
        core::respuesta respuesta;
        bool pregunta;
        bool termina;
    };
    // With swsalida set the queued answer is No, so a question asked by mistake would keep the
    // program open and fail the case.
    const caso casos[] = {
        {"con swsalida: sin pregunta", true, core::respuesta::no, false, true},
        {"Si termina", false, core::respuesta::si, true, true},
        {"No sigue", false, core::respuesta::no, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::instalacion_prueba ins;
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        bool cerrado = false;
        // Stands in for the shell's hook, which must run when the program ends and stay untouched
        // when the user says No.
        e->al_salir_total = [&] { cerrado = true; };
        // Gives the ending a table to close; after No it must still be open.
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
        e->g.swsalida = c.swsalida;
        // Drops what the start may have recorded, so the count below is only about leaving.
        srv.limpiar();
        srv.responder(c.respuesta);
        EXPECT_EQ(core::salida_sistema(*e), c.termina);
        EXPECT_EQ(cerrado, c.termina);
        EXPECT_EQ(e->salida_pedida, c.termina);
        // Ending closes every table.
        EXPECT_EQ(e->datos.alias(QStringLiteral("periodo")) != nullptr, !c.termina);
        // Checked with ASSERT because the first box is read below when a question is due.
        ASSERT_EQ(srv.vistos().size(), c.pregunta ? 1u : 0u);
        if (c.pregunta) {
            EXPECT_TRUE(srv.vistos()[0].fue_pregunta);
            EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral(" ** AVISO **"));
            EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("DESEA SALIR DEL SISTEMA?"));
        }
    }
}

}  // namespace
