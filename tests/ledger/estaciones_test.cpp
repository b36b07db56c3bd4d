// The journal written by two processes on one installation folder (two
// stations), and by a process killed in the middle of its writes.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>

#include "core/base/fecha.h"
#include "core/inicio.h"
#include "core/datos/sqlite.h"
#include "ledger/asientos.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

const QDate dia(2024, 3, 5);

// Another station: its own program folder, the server's company.
std::unique_ptr<core::entorno> estacion(const prueba::instalacion_prueba& ins, core::servicios& srv,
                                        const QString& propia) {
    auto e = std::make_unique<core::entorno>(srv);
    e->g.zubica = ins.carpeta() + propia + QLatin1Char('/');
    e->g.c_carpeta = ins.carpeta();
    e->g.zudat = ins.carpeta() + QStringLiteral("datos/emp001/");
    EXPECT_TRUE(e->datos.conectar().ok());
    // Opened before any transaction: a database is attached outside one.
    for (const char* t : {"libro", "libror", "contador"}) EXPECT_TRUE(e->datos.abrir(QString::fromLatin1(t)));
    return e;
}

// The installation with its company made, and no connection left open, so
// that a process forked next starts clean.
void prepara(prueba::instalacion_prueba& ins, const std::function<void(core::entorno&)>& hacer = {}) {
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libror")));
    if (hacer) hacer(*e);
}

ledger::linea renglon(const QString& numero, QDate fecha, std::int64_t centimos) {
    ledger::linea l;
    l.numero = numero;
    l.fecha = fecha;
    l.codigo = QStringLiteral("1.1.01");
    l.concepto = QStringLiteral("RENGLON");
    l.monto = centimos;
    return l;
}

std::int64_t entero(core::entorno& e, const QString& sql) {
    auto r = e.datos.db().escalar(sql);
    EXPECT_TRUE(r.ok()) << sql.toStdString();
    return r ? static_cast<std::int64_t>(r.valor().numero()) : -1;
}

// Headers whose stored totals differ from their lines.
std::int64_t descuadrados(core::entorno& e) {
    EXPECT_TRUE(e.datos.abrir(QStringLiteral("libro")));
    EXPECT_TRUE(e.datos.abrir(QStringLiteral("libror")));
    return entero(e, QStringLiteral(
                         "SELECT count(*) FROM libro h WHERE "
                         "ROUND(h.debitos * 100) <> (SELECT ROUND(COALESCE(SUM(CASE WHEN l.monto < 0 THEN l.monto END), 0) * 100) "
                         "FROM libror l WHERE l.numero = h.numero AND l.fecha = h.fecha) OR "
                         "ROUND(h.creditos * 100) <> (SELECT ROUND(COALESCE(SUM(CASE WHEN l.monto > 0 THEN l.monto END), 0) * 100) "
                         "FROM libror l WHERE l.numero = h.numero AND l.fecha = h.fecha)"));
}

// The first busy wait of the connection tells the other process, which then
// commits; later waits are short sleeps.
struct espera_avisa {
    int aviso = -1;
    bool avisado = false;
    static int llamada(void* p, int veces) {
        auto* y = static_cast<espera_avisa*>(p);
        if (!y->avisado) {
            const char c = 1;
            (void)!write(y->aviso, &c, 1);
            y->avisado = true;
        }
        usleep(2000);
        return veces < 2000;
    }
};

struct caso_recalculo {
    const char* nombre;
    std::function<core::hecho(core::entorno&)> recalcula;
};

// The other station holds a saved line not yet committed; the recompute
// starts, meets its lock, and the line is committed while it waits. The
// stored totals must count that line.
TEST(estaciones, recalculo_mientras_otra_estacion_graba) {
    const caso_recalculo casos[] = {
        {"todos", [](core::entorno& e) -> core::hecho {
             auto r = ledger::recalcula_todos(e);
             if (!r) return r.error();
             return {};
         }},
        {"uno", [](core::entorno& e) { return ledger::recalcula_totales(e, QStringLiteral("1"), dia); }},
    };
    for (const caso_recalculo& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::instalacion_prueba ins;
        prepara(ins, [](core::entorno& e) {
            ASSERT_TRUE(ledger::inserta_cabecera(e, {QStringLiteral("1"), dia, {}, {}, true, false, false}).ok());
            ASSERT_TRUE(ledger::inserta_linea(e, renglon(QStringLiteral("1"), dia, 10000)).ok());
        });
        const QByteArray ruta = (ins.carpeta() + QStringLiteral("datos/emp001/tablas.db")).toUtf8();
        int listo[2], sigue[2];
        ASSERT_EQ(pipe(listo), 0);
        ASSERT_EQ(pipe(sigue), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(listo[0]);
            close(sigue[1]);
            sqlite3* db = nullptr;
            sqlite3_open(ruta.constData(), &db);
            sqlite3_exec(db,
                         "BEGIN IMMEDIATE; INSERT INTO libror (numero, fecha, codigo, monto) "
                         "VALUES ('1', '2024-03-05', '1.1.01', 50);",
                         nullptr, nullptr, nullptr);
            char b = 1;
            (void)!write(listo[1], &b, 1);
            (void)!read(sigue[0], &b, 1);  // the recompute waits on the lock (or has ended)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(listo[1]);
        close(sigue[0]);
        char b = 0;
        ASSERT_EQ(read(listo[0], &b, 1), 1);
        close(listo[0]);

        core::servicios_guion srv;
        auto e = ins.arrancar(srv);
        ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
        espera_avisa y{sigue[1]};
        sqlite3_busy_handler(e->datos.db().crudo(), &espera_avisa::llamada, &y);
        EXPECT_TRUE(c.recalcula(*e).ok());
        close(sigue[1]);
        e->datos.db().espera_ocupado(2000);
        int st = 0;
        waitpid(pid, &st, 0);
        EXPECT_TRUE(y.avisado);
        EXPECT_EQ(entero(*e, QStringLiteral("SELECT ROUND(creditos * 100) FROM libro")), 15000);
        EXPECT_EQ(descuadrados(*e), 0);
    }
}

// The same meeting at random moments: in each round the headers' totals are
// stale, the other station saves a line and its entry's totals in one
// transaction that it holds for a while, and this one recomputes every
// entry at some moment of it. After
// each round every header's totals equal its lines.
TEST(estaciones, dos_estaciones_al_azar) {
    prueba::instalacion_prueba ins;
    constexpr int asientos = 3;
    prepara(ins, [](core::entorno& e) {
        for (int i = 1; i <= asientos; ++i)
            ASSERT_TRUE(ledger::inserta_cabecera(e, {QString::number(i), dia, {}, {}, true, false, false}).ok());
    });
    const unsigned semilla = std::random_device{}();
    SCOPED_TRACE(semilla);
    std::mt19937 azar(semilla);
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    constexpr int rondas = 30;
    for (int k = 0; k < rondas; ++k) {
        const QString n = QString::number(1 + static_cast<int>(azar() % asientos));
        const std::int64_t monto = static_cast<std::int64_t>(azar() % 20001) - 10000;
        const auto antes = static_cast<useconds_t>(azar() % 8000);
        const auto durante = static_cast<useconds_t>(azar() % 8000);
        // Stored totals gone stale (a recompute is what mends them).
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("UPDATE libro SET debitos = 0, creditos = 0.01")).ok());
        const pid_t pid = fork();
        if (pid == 0) {
            core::servicios_guion srv2;
            auto otra = estacion(ins, srv2, QStringLiteral("otra"));
            usleep(antes);
            core::transaccion tx(otra->datos.db());
            if (!tx.valida()) _exit(2);
            if (auto r = ledger::inserta_linea(*otra, renglon(n, dia, monto)); !r) {
                fprintf(stderr, "%s %s\n", qPrintable(r.error().mensaje), qPrintable(r.error().detalle));
                _exit(3);
            }
            if (!ledger::recalcula_totales(*otra, n, dia)) _exit(4);
            usleep(durante);
            _exit(tx.confirma() ? 0 : 5);
        }
        usleep(static_cast<useconds_t>(azar() % 12000));
        EXPECT_TRUE(ledger::recalcula_todos(*e).ok());
        int st = 0;
        waitpid(pid, &st, 0);
        ASSERT_TRUE(WIFEXITED(st));
        ASSERT_EQ(WEXITSTATUS(st), 0);
        ASSERT_EQ(descuadrados(*e), 0) << "round " << k;
    }
    EXPECT_EQ(entero(*e, QStringLiteral("SELECT count(*) FROM libror")), rondas);
}

// A station saving whole entries (header, four lines, totals: one
// transaction each) is killed at random moments, dozens of times. The files
// stay sound and hold only whole entries.
TEST(estaciones, muerta_a_mitad_de_grabar) {
    prueba::instalacion_prueba ins;
    prepara(ins);
    const unsigned semilla = std::random_device{}();
    SCOPED_TRACE(semilla);
    std::mt19937 azar(semilla);
    constexpr int muertes = 40;
    for (int k = 0; k < muertes; ++k) {
        const pid_t pid = fork();
        if (pid == 0) {
            core::servicios_guion srv;
            auto e = estacion(ins, srv, QStringLiteral("otra"));
            for (;;) {
                core::transaccion tx(e->datos.db());
                if (!tx.valida()) continue;
                auto n = ledger::proximo_numero(*e, dia);
                if (!n) _exit(2);
                if (!ledger::inserta_cabecera(*e, {n.valor(), dia, QStringLiteral("ENTERO"), {}, true, false, false}))
                    _exit(3);
                for (std::int64_t m : {12345, -2345, 999, -10999})
                    if (!ledger::inserta_linea(*e, renglon(n.valor(), dia, m))) _exit(4);
                if (!ledger::recalcula_totales(*e, n.valor(), dia)) _exit(5);
                if (!tx.confirma()) _exit(6);
            }
        }
        usleep(static_cast<useconds_t>(20000 + azar() % 60000));
        kill(pid, SIGKILL);
        int st = 0;
        waitpid(pid, &st, 0);
        ASSERT_TRUE(WIFSIGNALED(st)) << "the station ended by itself: " << WEXITSTATUS(st);
    }
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libror")));
    // Every database the program has attached.
    auto lista = e->datos.db().prepara(QStringLiteral("PRAGMA database_list"));
    ASSERT_TRUE(lista.ok());
    while (lista.valor().paso()) {
        const QString esquema = lista.valor().texto(1);
        auto st = e->datos.db().prepara(QStringLiteral("PRAGMA %1.integrity_check").arg(core::ident(esquema)));
        ASSERT_TRUE(st.ok());
        ASSERT_TRUE(st.valor().paso());
        EXPECT_EQ(st.valor().texto(0), QStringLiteral("ok")) << esquema.toStdString();
    }
    const std::int64_t guardados = entero(*e, QStringLiteral("SELECT count(*) FROM libro"));
    EXPECT_GT(guardados, 0);
    // No line without its header, no key twice, every entry whole.
    EXPECT_EQ(entero(*e, QStringLiteral("SELECT count(*) FROM libror l WHERE NOT EXISTS "
                                        "(SELECT 1 FROM libro h WHERE h.numero = l.numero AND h.fecha = l.fecha)")),
              0);
    EXPECT_EQ(entero(*e, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM libro GROUP BY numero, fecha "
                                        "HAVING count(*) > 1)")),
              0);
    EXPECT_EQ(entero(*e, QStringLiteral("SELECT count(*) FROM libro h WHERE nombre <> 'ENTERO' OR "
                                        "(SELECT count(*) FROM libror l WHERE l.numero = h.numero AND l.fecha = h.fecha) <> 4")),
              0);
    EXPECT_EQ(entero(*e, QStringLiteral("SELECT count(*) FROM libror")), 4 * guardados);
    EXPECT_EQ(descuadrados(*e), 0);
    EXPECT_EQ(entero(*e, QStringLiteral("SELECT count(*) FROM libro WHERE ROUND(creditos * 100) <> 13344")), 0);
}

}  // namespace
