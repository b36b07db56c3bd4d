// The data store on a real installation: where tables live, installing
// them, aliases, work tables and the failure boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <stdexcept>

#include "core/inicio.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// Gives each test its own installation, already started. SetUp insists on a start without boxes,
// so the tests can count the boxes they cause from zero; a failure there keeps the test body from
// running.
class almacen : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(srv.vistos().empty());
    }
    // A failed query gives -1, a value no count can have, so the comparison that uses it fails as
    // well.
    double numero(const QString& sql) {
        auto r = e->datos.db().escalar(sql);
        EXPECT_TRUE(r.ok()) << sql.toStdString() << " " << (r ? "" : r.error().detalle.toStdString());
        return r ? r.valor().numero() : -1;
    }
    // The order of these members matters: they are destroyed from last to first, so the
    // environment goes while the services and the folder it was started with still exist.
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
};

// Asks ubicar for the place and schema of names without opening them. The first two lines prepare
// what the cases rely on: an existing work table and a .dbf file in the program folder.
TEST_F(almacen, regla_de_ubicacion) {
    // Makes t_lib exist, while t_otra never does. Both begin with t_, yet t_lib is placed in main
    // and t_otra in emp, so the prefix alone does not make a work table.
    ASSERT_TRUE(e->datos.duplica(QStringLiteral("libro"), QStringLiteral("t_lib"), 1));
    // One byte is enough, because the place is decided from the file's presence and not from its
    // content.
    ins.escribir(QStringLiteral("fuera.dbf"), QByteArray("x"));
    struct caso {
        const char* nombre;
        // Second argument of ubicar. It moves zotra from main to emp: with it set, a leading z no
        // longer counts.
        bool solo_x;
        core::lugar_tabla lugar;
        const char* esquema;
    };
    const caso casos[] = {
        {"xsistema", false, core::lugar_tabla::sistema, "sis"},
        {"XSISTEMA", false, core::lugar_tabla::sistema, "sis"},
        {"zestacion", false, core::lugar_tabla::programa, "main"},  // found in the program folder first
        {"zotra", false, core::lugar_tabla::instalacion, "main"},
        {"zotra", true, core::lugar_tabla::empresa, "emp"},        // Abrir2 knows only the X case
        {"cuenta", false, core::lugar_tabla::empresa, "emp"},
        {"t_lib", false, core::lugar_tabla::programa, "main"},
        {"t_otra", false, core::lugar_tabla::empresa, "emp"},
        {"fuera", false, core::lugar_tabla::externa, "temp"},      // a .dbf in the program folder wins
        {"/tmp/otra/tabla.DBF", false, core::lugar_tabla::externa, "temp"},
        {"c:\\datos\\tabla.dbf", false, core::lugar_tabla::externa, "temp"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const core::ubicacion u = e->datos.ubicar(QString::fromUtf8(c.nombre), c.solo_x);
        EXPECT_EQ(u.lugar, c.lugar);
        EXPECT_EQ(u.esquema.toStdString(), c.esquema);
    }
    // With this switch off, even a name that starts with x belongs to the company.
    e->g.swsistema = false;
    EXPECT_EQ(e->datos.ubicar(QStringLiteral("xsistema")).lugar, core::lugar_tabla::empresa);
}

// Switches to a second company that has no folder yet and opens one table. That single abrir has
// to create the folder, its database file and the table, without a box.
TEST_F(almacen, empresa_nueva_crea_su_carpeta_y_sus_tablas) {
    e->g.jnum_emp = 2;
    core::la_empresa(*e);
    e->g.zudat = ins.carpeta() + QStringLiteral("datos/emp002/");
    // The folder must still be missing at this point; otherwise the check after abrir would not
    // show that abrir made it.
    ASSERT_FALSE(QFileInfo::exists(e->g.zudat));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    EXPECT_TRUE(QFileInfo::exists(ins.carpeta() + QStringLiteral("datos/emp002/tablas.db")));
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM emp.sqlite_master WHERE name = 'cuenta'")), 1);
    EXPECT_EQ(e->datos.alias(QStringLiteral("cuenta"))->esquema, QStringLiteral("emp"));
    EXPECT_TRUE(srv.vistos().empty());
}

// What abrir does with an alias that is already open. Every call here returns true, but it may
// leave the mode, the order or even the table other than the one asked for.
TEST_F(almacen, alias_abiertos) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    // Already open shared: stays shared whatever the switch says now.
    e->g.swexclusivo = true;
    EXPECT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    EXPECT_FALSE(e->datos.alias(QStringLiteral("cuenta"))->exclusivo);
    e->g.swexclusivo = false;
    // A tag the table lacks: open, no box, order unchanged.
    EXPECT_TRUE(e->datos.abrir(QStringLiteral("cuenta"), QStringLiteral("codigo")));
    // The order is kept as a quoted SQL identifier, so the quotes belong to the expected text.
    EXPECT_EQ(e->datos.alias(QStringLiteral("cuenta"))->orden, QStringLiteral("\"codigo\""));
    EXPECT_TRUE(e->datos.abrir(QStringLiteral("cuenta"), QStringLiteral("no_hay")));
    EXPECT_EQ(e->datos.alias(QStringLiteral("cuenta"))->orden, QStringLiteral("\"codigo\""));
    // An alias in use for another table: selected, nothing opened.
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
    // Opening libro has moved the selection away, so its return to cuenta can be seen. The result
    // is true although periodo was not opened: a caller who names an alias in use gets whatever
    // table that alias already holds.
    EXPECT_TRUE(e->datos.abrir(QStringLiteral("periodo"), {}, {}, QStringLiteral("cuenta")));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("cuenta"));
    EXPECT_EQ(e->datos.alias(QStringLiteral("cuenta"))->tabla, QStringLiteral("cuenta"));
    EXPECT_TRUE(srv.vistos().empty());
}

// abrir on an unknown name shows two boxes in a fixed order, while Abrir2 shows one. libro is
// opened first to prove that a failed open leaves the selection where it was.
TEST_F(almacen, tabla_sin_plantilla) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("libro")));
    EXPECT_FALSE(e->datos.abrir(QStringLiteral("no_existe")));
    ASSERT_EQ(srv.vistos().size(), 2u);
    EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("Error abriendo el archivo: \nno_existe"));
    EXPECT_EQ(srv.vistos()[1].texto, QStringLiteral("Verifique sus Datos. Error abriendo el archivo: \nno_existe"));
    EXPECT_EQ(srv.vistos()[0].titulo, QStringLiteral("Aviso del Sistema"));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("libro"));
    srv.limpiar();
    // Abrir2 shows the first box only.
    EXPECT_FALSE(e->datos.Abrir2(QStringLiteral("no_existe"), QStringLiteral("<ALIAS otra>")));
    EXPECT_EQ(srv.vistos().size(), 1u);
    // Text that is not a table name never reaches SQL.
    srv.limpiar();
    // The quote in this name would close a quoted identifier and let the DROP run. The call must
    // return false, and libro must still be in the schema afterwards.
    EXPECT_FALSE(e->datos.abrir(QStringLiteral("cuenta\"; DROP TABLE libro; --")));
    EXPECT_TRUE(e->datos.abrir(QStringLiteral("libro")));
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM emp.sqlite_master WHERE name = 'libro'")), 1);
}

// A one-row settings table that lost its row gets the template's row back;
// one that has its row keeps it as it is.
TEST_F(almacen, fila_de_plantilla_repuesta) {
    struct caso {
        const char* tabla;
        const char* campo;
        // Held as text for every field; numbers are turned into text before the comparison.
        const char* plantilla;  // the template's value of campo
    };
    const caso casos[] = {
        {"xsistema", "moneda", "VES"},
        {"ximpresora", "modelo", "2"},
        {"zestacion", "nombre", ""},
        {"contador", "com_ret", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabla);
        const QString t = QString::fromLatin1(c.tabla);
        ASSERT_TRUE(e->datos.abrir(t));
        const QString leer = QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(c.campo), t);
        // No template value in the cases is 9, so this mark separates the two outcomes: it
        // survives reponer_fila while the row exists, and gives way to the template's value once
        // the row has been deleted.
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("UPDATE %1 SET %2 = '9'").arg(t, QString::fromLatin1(c.campo))));
        ASSERT_TRUE(e->datos.reponer_fila(t));
        EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM ") + t), 1);
        EXPECT_EQ(e->datos.db().escalar(leer).valor().texto(), QStringLiteral("9"));
        ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("DELETE FROM ") + t));
        ASSERT_TRUE(e->datos.reponer_fila(t));
        EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM ") + t), 1);
        const core::valor v = e->datos.db().escalar(leer).valor();
        // A numeric field such as modelo comes back as the number 2 and is written as "2"; the
        // other fields are compared as the text they hold.
        EXPECT_EQ(v.es_numero() ? QString::number(v.numero()) : v.texto(), QString::fromLatin1(c.plantilla));
    }
    // Without an open alias the call answers false and shows no box.
    EXPECT_FALSE(e->datos.reponer_fila(QStringLiteral("no_abierta")));
    EXPECT_TRUE(srv.vistos().empty());
}

TEST_F(almacen, duplica_y_tablas_de_trabajo) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("periodo")));
    // The installed row is number 1 and these get 2 and 3. Deleting number 2 leaves rows 1 and 3,
    // so a position in a copy and a record number in periodo no longer agree.
    ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral(
        "INSERT INTO periodo (desde, hasta) VALUES ('2027-01-01', '2027-12-31');"
        "INSERT INTO periodo (desde, hasta) VALUES ('2028-01-01', '2028-12-31');"
        "DELETE FROM periodo WHERE desde = '2027-01-01'")).ok());
    // One call makes both work tables from the comma list, and the last one named ends up
    // selected. Option 1 copies the structure without rows and adds the field registro.
    ASSERT_TRUE(e->datos.duplica(QStringLiteral("periodo"), QStringLiteral("t_per, t_per2"), 1));
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("t_per2"));
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM t_per")), 0);
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM pragma_table_info('t_per') WHERE name = 'registro'")), 1);
    // duplica also leaves est_periodo, with one row for each field of the source. recno and
    // registro are not among them, hence 3.
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM est_periodo")), 3);
    auto tipo = e->datos.db().escalar(QStringLiteral("SELECT group_concat(campo || ':' || tipo, ',') FROM est_periodo"));
    EXPECT_EQ(tipo.valor().texto(), QStringLiteral("desde:D,hasta:D,cerrado:L"));

    // The list convention: load with record numbers, re-position by them.
    ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral(
        "INSERT INTO t_per (desde, hasta, cerrado, registro) SELECT desde, hasta, cerrado, recno FROM periodo ORDER BY recno")).ok());
    // The argument is the record number in periodo, not the position in t_per. The copy holds
    // registro 1 and 3, so looking for 3 lands on its row 2.
    EXPECT_TRUE(e->datos.f_reubica(QStringLiteral("t_per"), 3));
    EXPECT_EQ(e->datos.alias(QStringLiteral("t_per"))->recno, 2);
    EXPECT_FALSE(e->datos.f_reubica(QStringLiteral("t_per"), 2));  // deleted: first row
    EXPECT_EQ(e->datos.alias(QStringLiteral("t_per"))->recno, 1);
    // Zero is accepted as success, unlike a number that is not found, which gives false and goes
    // to the first row.
    EXPECT_TRUE(e->datos.f_reubica(QStringLiteral("t_per"), 0));

    // Option 2: one empty row, then every row of the source.
    ASSERT_TRUE(e->datos.duplica(QStringLiteral("periodo"), QStringLiteral("d_per"), 2));
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM d_per")), 3);
    EXPECT_EQ(numero(QStringLiteral("SELECT count(*) FROM d_per WHERE recno = 1 AND desde = ''")), 1);

    // A prefix closes the work tables only.
    e->datos.f_cerrar(QStringLiteral("t_*"));
    EXPECT_EQ(e->datos.alias(QStringLiteral("t_per")), nullptr);
    EXPECT_EQ(e->datos.alias(QStringLiteral("t_per2")), nullptr);
    EXPECT_NE(e->datos.alias(QStringLiteral("periodo")), nullptr);
    EXPECT_NE(e->datos.alias(QStringLiteral("d_per")), nullptr);
    // A name in the list that is not open is passed over without a box.
    e->datos.f_cerrar(QStringLiteral("d_per, no_abierta"));
    EXPECT_EQ(e->datos.alias(QStringLiteral("d_per")), nullptr);
    EXPECT_TRUE(srv.vistos().empty());
}

TEST_F(almacen, dbf_sin_lector_muestra_la_caja) {
    EXPECT_FALSE(e->datos.Abrir2(QStringLiteral("/no/hay/tabla.dbf"), QStringLiteral("<ALIAS loscampos>")));
    ASSERT_EQ(srv.vistos().size(), 1u);
    EXPECT_EQ(srv.vistos()[0].texto, QStringLiteral("Error abriendo el archivo: \n/no/hay/tabla.dbf"));
}

// The lock names xsistema while cuenta is selected. Code that goes on working with the selected
// table must find it unchanged after the lock is taken.
TEST_F(almacen, bloqueo_de_un_alias_no_cambia_la_seleccion) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xsistema")));
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("cuenta")));
    auto cerrojo = e->datos.j_bloqueo(QStringLiteral("xsistema"));
    ASSERT_TRUE(cerrojo);
    EXPECT_EQ(e->datos.seleccionado(), QStringLiteral("cuenta"));
    ASSERT_TRUE(e->datos.db().ejecuta(QStringLiteral("UPDATE xsistema SET monedadia = 'EUR'")).ok());
    ASSERT_TRUE(cerrojo.confirma().ok());
    // No outer transaction was open, so confirming the lock ends the one it began.
    EXPECT_FALSE(e->datos.db().en_transaccion());
    auto r = e->datos.db().escalar(QStringLiteral("SELECT monedadia FROM xsistema"));
    EXPECT_EQ(r.valor().texto(), QStringLiteral("EUR"));
}

// The lock guard commits what it began and nothing else: every other way out
// of its scope rolls its writes back, and an outer transaction stays open.
TEST_F(almacen, bloqueo_confirma_solo_lo_que_empezo) {
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xsistema")));
    core::conexion& db = e->datos.db();
    auto moneda = [&] { return db.escalar(QStringLiteral("SELECT monedadia FROM xsistema")).valor().texto(); };
    // ASSERT_TRUE can be used here because the lambda returns nothing. A failure leaves only the
    // lambda, not the test.
    auto pon = [&](const char* m) {
        ASSERT_TRUE(db.ejecuta(QStringLiteral("UPDATE xsistema SET monedadia = '%1'").arg(QLatin1String(m))).ok());
    };
    pon("VES");
    enum class salida { confirma, retorno, excepcion };
    struct caso {
        const char* nombre;
        bool dentro;  // under a transaction the test opened
        salida como;
        const char* queda;  // monedadia once everything is closed
    };
    // Nested and left early, the value is USD: the guard's EUR is undone back to the point where
    // it was taken, and the outer write made before that stays. With no outer transaction the
    // value falls back to VES.
    const caso casos[] = {
        {"propio_confirmado", false, salida::confirma, "EUR"},
        {"propio_retorno_temprano", false, salida::retorno, "VES"},
        {"propio_excepcion", false, salida::excepcion, "VES"},
        {"anidado_confirmado", true, salida::confirma, "EUR"},
        {"anidado_retorno_temprano", true, salida::retorno, "USD"},
        {"anidado_excepcion", true, salida::excepcion, "USD"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Written before any transaction is opened, so each case starts from the same stored
        // value.
        pon("VES");
        // Returns bool, so it uses plain ifs in place of ASSERT. The guard is local to it and has
        // been destroyed by the time the caller goes on, whichever way it is left.
        auto escribe = [&] {
            auto cerrojo = e->datos.j_bloqueo();
            if (!cerrojo) return false;
            pon("EUR");
            if (c.como == salida::excepcion) throw std::runtime_error("falla");
            if (c.como == salida::retorno) return false;
            return cerrojo.confirma().ok();
        };
        // A pointer because just half of the cases need an outer transaction, and because it has
        // to outlive the call to escribe.
        std::unique_ptr<core::transaccion> fuera;
        if (c.dentro) {
            fuera = std::make_unique<core::transaccion>(db);
            ASSERT_TRUE(fuera->valida());
            pon("USD");
        }
        bool bien = false;
        try {
            bien = escribe();
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(bien, c.como == salida::confirma);
        EXPECT_EQ(db.en_transaccion(), c.dentro);  // the outer one is not the guard's to end
        // The outer transaction is committed in every nested case, so what is read afterwards
        // shows what the guard left inside it.
        if (fuera) {
            ASSERT_TRUE(fuera->confirma().ok());
        }
        EXPECT_FALSE(db.en_transaccion());
        EXPECT_EQ(moneda(), QString::fromLatin1(c.queda));
    }
    // Nested and confirmed, its writes still go with the outer rollback.
    pon("VES");
    {
        // Never confirmed, so it rolls back at the end of the block. cerrojo is declared later and
        // is destroyed first, while the outer transaction is still open.
        core::transaccion fuera(db);
        auto cerrojo = e->datos.j_bloqueo();
        ASSERT_TRUE(cerrojo);
        pon("EUR");
        ASSERT_TRUE(cerrojo.confirma().ok());
        EXPECT_TRUE(db.en_transaccion());
    }
    EXPECT_EQ(moneda(), QStringLiteral("VES"));
}

}  // namespace
