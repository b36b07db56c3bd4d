// Two processes on one installation folder stand in for two stations.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/catalogo.h"
#include "core/inicio.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Another process: it sets itself up, says it is ready through esperar(),
// and stays there until the test lets it end.
class otro_proceso {
public:
    template <class F>
    explicit otro_proceso(F&& hacer) {
        int listo[2], fin[2];
        if (pipe(listo) != 0 || pipe(fin) != 0) ADD_FAILURE() << "pipe";
        pid_ = fork();
        if (pid_ == 0) {
            close(listo[0]);
            close(fin[1]);
            hacer([&] {
                char c = 1;
                (void)!write(listo[1], &c, 1);
                (void)!read(fin[0], &c, 1);
            });
            _exit(0);
        }
        close(listo[1]);
        close(fin[0]);
        fin_ = fin[1];
        char c = 0;
        (void)!read(listo[0], &c, 1);
        close(listo[0]);
    }
    ~otro_proceso() { terminar(); }
    void terminar() {
        if (pid_ <= 0) return;
        close(fin_);
        int st = 0;
        waitpid(pid_, &st, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int fin_ = -1;
};

TEST(procesos, bloqueo_ocupado_pregunta_tras_cada_serie) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    const QByteArray ruta = (ins.carpeta() + QStringLiteral("datos/emp001/tablas.db")).toUtf8();
    otro_proceso otro([&](auto esperar) {
        sqlite3* db = nullptr;
        sqlite3_open(ruta.constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        esperar();
    });
    srv.responder(core::respuesta::si);  // one more series
    srv.responder(core::respuesta::no);  // then give up
    EXPECT_FALSE(e->datos.j_bloqueo());
    ASSERT_EQ(srv.vistos().size(), 2u);
    EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("Tengo problemas para bloquear el registro, continuo los intentos?"));
    EXPECT_TRUE(srv.vistos()[1].fue_pregunta);
    otro.terminar();
    // Free again: taken at once.
    srv.limpiar();
    auto cerrojo = e->datos.j_bloqueo();
    EXPECT_TRUE(cerrojo);
    EXPECT_TRUE(cerrojo.confirma().ok());
    EXPECT_TRUE(srv.vistos().empty());
}

TEST(procesos, organizar_con_la_empresa_abierta_en_otra_estacion) {
    prueba::instalacion_prueba ins;
    {
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
    }
    // The other station works in company 1 from its own program folder.
    otro_proceso otro([&](auto esperar) {
        core::servicios_guion srv;
        core::entorno e(srv);
        e.g.zubica = ins.carpeta() + QStringLiteral("otra/");
        e.g.c_carpeta = ins.carpeta();
        e.g.zudat = ins.carpeta() + QStringLiteral("datos/emp001/");
        (void)e.datos.conectar();
        e.datos.abrir(QStringLiteral("cuenta"));
        esperar();
    });
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    srv.limpiar();
    srv.responder(core::respuesta::si);
    const QStringList omitidas = core::indices(*e);
    // Every company table was refused and is listed; the system tables were packed.
    EXPECT_TRUE(omitidas.contains(QStringLiteral("cuenta")));
    EXPECT_TRUE(omitidas.contains(QStringLiteral("periodo")));
    EXPECT_FALSE(omitidas.contains(QStringLiteral("xsistema")));
    ASSERT_FALSE(srv.vistos().empty());
    EXPECT_TRUE(srv.vistos().back().texto.startsWith(QStringLiteral("Proceso Culminado\nNo se pudieron organizar: ")));
    otro.terminar();
    srv.limpiar();
    srv.responder(core::respuesta::si);
    EXPECT_TRUE(core::indices(*e).isEmpty());
    EXPECT_EQ(srv.vistos().back().texto, QStringLiteral("Proceso Culminado"));
    EXPECT_FALSE(e->g.swexclusivo);
}

// The start-up refresh killed in the middle of a table: the next start finds
// every row, with its record number.
TEST(procesos, refresco_interrumpido) {
    prueba::instalacion_prueba ins;
    {
        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        e->datos.abrir(QStringLiteral("xcontrol"));
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral(
            "INSERT INTO xcontrol (rif, nombre) VALUES ('J-1', 'SEGUNDA');"
            "INSERT INTO xcontrol (rif, nombre) VALUES ('J-2', 'TERCERA');"
            "INSERT INTO xcontrol (rif, nombre) VALUES ('J-3', 'CUARTA');"
            "DELETE FROM xcontrol WHERE nombre = 'TERCERA'")).ok());
    }
    const pid_t pid = fork();
    if (pid == 0) {
        core::servicios_guion srv;
        core::entorno e(srv);
        e.g.zubica = ins.carpeta();
        e.g.c_carpeta = ins.carpeta();
        (void)e.datos.conectar();
        core::reconstruir3(e, [](const QString& tabla) {
            if (tabla == QLatin1String("xcontrol")) raise(SIGKILL);
            return true;
        });
        _exit(3);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));

    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    auto filas = e->datos.db().escalar(QStringLiteral(
        "SELECT group_concat(recno || ':' || nombre, ',') FROM (SELECT recno, nombre FROM xcontrol ORDER BY recno)"));
    EXPECT_EQ(filas.valor().texto(), QStringLiteral("1:EMPRESA DE DEMOSTRACION,2:SEGUNDA,4:CUARTA"));
    // A failure before the end of a table leaves it as it was, in this process too.
    core::reconstruir3(*e, [](const QString& tabla) { return tabla != QLatin1String("xcontrol"); });
    e->datos.abrir(QStringLiteral("xcontrol"));
    auto otra = e->datos.db().escalar(QStringLiteral("SELECT count(*) FROM xcontrol"));
    EXPECT_EQ(otra.valor().numero(), 3);
    // Numbers are not handed out again.
    ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("INSERT INTO xcontrol (nombre) VALUES ('QUINTA')")).ok());
    EXPECT_EQ(e->datos.db().ultimo_id(), 5);
}

}  // namespace
