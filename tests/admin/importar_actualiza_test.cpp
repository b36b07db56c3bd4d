// The import run over the chart of accounts: modes, counts, kinds, the
// names checked before the first row, rows that fail alone, and a run
// killed midway that leaves no half-written row.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "admin/importar_actualiza_modelo.h"
#include "core/rutinas/saldos.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

// One source row, in the order the braced lists give it: {"1.", "ACTIVOS", 1, 2} is code, name,
// debit and credit. The row number is left out because origen() assigns it.
struct fila_origen {
    const char* codigo;
    const char* nombre;
    double debe;
    double haber;
};

// gtest builds a new object of this class for each test, so each starts with its own banco and an
// empty src. The usual path is cuenta() and origen() to set up both sides, corre(pedido(...)) to
// import, and plan() to read what is left.
class importa : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is opened through the data layer before plain SQL touches it. The DELETE then
        // drops whatever rows it came with, so that plan() shows nothing but the test's own
        // accounts and what the import did to them.
        ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("cuenta")));
        ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM cuenta")).ok());
        // The source lives in the connection's TEMP schema and goes away with it. Its codigo is
        // far wider than the accounts' one, which the test of the key shortcut relies on for its
        // 23-character code.
        ASSERT_TRUE(b.db()
                        .ejecuta(QStringLiteral("CREATE TEMP TABLE src (recno INTEGER PRIMARY KEY, registro NUMERIC(10,0), "
                                                "CODIGO CHAR(100), NOMBRE CHAR(100), DEBE NUMERIC(16,2), HABER NUMERIC(16,2))"))
                        .ok());
    }
    void cuenta(const char* codigo, const char* nombre, double saldo = 0) {
        auto st = b.db().prepara(QStringLiteral("INSERT INTO cuenta (codigo, nombre, saldo) VALUES (?1, ?2, ?3)"));
        ASSERT_TRUE(st.ok());
        st.valor().liga(1, codigo).liga(2, nombre).liga(3, saldo);
        ASSERT_TRUE(st.valor().ejecuta().ok());
    }
    // Numbers registro from 1 on every call, so a second call in one test needs src emptied first
    // or the numbers repeat. The import's error text names rows by this number ("Registro 1 de
    // origen").
    void origen(std::initializer_list<fila_origen> filas) {
        int n = 0;
        for (const fila_origen& f : filas) {
            auto st = b.db().prepara(QStringLiteral("INSERT INTO src (registro, CODIGO, NOMBRE, DEBE, HABER) VALUES (?1, ?2, ?3, ?4, ?5)"));
            ASSERT_TRUE(st.ok());
            st.valor().liga(1, ++n).liga(2, f.codigo).liga(3, f.nombre).liga(4, f.debe).liga(5, f.haber);
            ASSERT_TRUE(st.valor().ejecuta().ok());
        }
    }
    // The request joins the target table cuenta with the source table src, yet conditions and
    // pairs call the source origen1: that alias, not the SQL name, is what the expressions must
    // use.
    admin::pedido_importacion pedido(admin::modo_importacion m, std::vector<admin::par_importacion> pares,
                                     const char* condicion = "cuenta.CODIGO = origen1.CODIGO") {
        return {m, QStringLiteral("cuenta"), QString::fromUtf8(condicion), std::move(pares), QStringLiteral("src")};
    }
    // Folds success and failure into one string so a test compares a single value. A refused run
    // starts with "FALLA: ", which cannot be confused with a result, since that begins with the
    // counts.
    QString corre(const admin::pedido_importacion& p) {
        auto r = admin::corre_importacion(*b.e, p);
        if (!r) return QStringLiteral("FALLA: ") + r.error().mensaje;
        return admin::texto_cuentas(r.valor());
    }
    // "codigo|nombre|saldo" of every account in record order.
    QStringList plan() {
        QStringList v;
        auto st = b.db().prepara(QStringLiteral("SELECT codigo, nombre, saldo, detalle, nivel FROM cuenta ORDER BY recno"));
        EXPECT_TRUE(st.ok());
        while (st.valor().paso())
            v << QStringLiteral("%1|%2|%3").arg(st.valor().texto(0), st.valor().texto(1)).arg(st.valor().numero(2));
        return v;
    }
    banco b;
};

// In a pair the left side is the field written and the right side an expression over the source
// row. Without this pair an added account gets a blank code, whatever the condition compared.
const admin::par_importacion codigo{QStringLiteral("cuenta.CODIGO"), QStringLiteral("origen1.CODIGO")};
const admin::par_importacion nombre{QStringLiteral("cuenta.NOMBRE"), QStringLiteral("origen1.NOMBRE")};
// An expression over two columns: debit 5 and credit 0.25 give a balance of 5.25.
const admin::par_importacion suma{QStringLiteral("cuenta.SALDO"), QStringLiteral("origen1.DEBE+origen1.HABER")};

// The balance is replaced, not accumulated: account 1. goes from 7 to 1+2 = 3 and 1.1.01 from 9 to
// 3+4 = 7. The added account lands last because plan() reads in record order.
TEST_F(importa, modo_tres_actualiza_las_que_hay_y_agrega_la_que_falta) {
    cuenta("1.", "ACTIVO", 7);
    cuenta("1.1.01", "CAJA", 9);
    origen({{"1.", "ACTIVOS", 1, 2}, {"1.1.01", "CAJA CHICA", 3, 4}, {"1.1.02", "BANCOS", 5, 0.25}});
    EXPECT_EQ(corre(pedido(admin::modo_importacion::ambos, {codigo, nombre, suma})),
              QStringLiteral("Registros Actualizados: 2\nRegistros Importados: 1"));
    EXPECT_EQ(plan(), (QStringList{"1.|ACTIVOS|3", "1.1.01|CAJA CHICA|7", "1.1.02|BANCOS|5.25"}));

    // The next balance run gives the added account its kind and level.
    ASSERT_TRUE(core::f_saldo_cuentas(*b.e, QStringLiteral("cuenta"), QStringLiteral("codigo")));
    // detalle and nivel are not in the pairs, so the balance run is what fills them. "1/3" is a
    // detail account at the third level, as in 1. / 1.1 / 1.1.02.
    auto k = b.db().escalar(QStringLiteral("SELECT detalle || '/' || nivel FROM cuenta WHERE codigo = '1.1.02'"));
    ASSERT_TRUE(k.ok());
    EXPECT_EQ(k.valor().texto(), QStringLiteral("1/3"));
}

TEST_F(importa, modos_y_cuentas) {
    struct caso {
        const char* nombre;
        admin::modo_importacion modo;
        // An initializer_list only points at its rows. They live as long as casos because the
        // array is brace-initialised in place; filling a caso later by assignment would leave it
        // pointing at dead rows.
        std::initializer_list<fila_origen> filas;
        const char* cuentas;
        QStringList plan;
    };
    // Each case starts from the single account 1. ACTIVO. Mode 1 never adds, mode 2 never changes
    // a row it finds, and mode 3 does both: its second "2." finds the row the first one added and
    // renames it to OTRA, so it counts as an update.
    const caso casos[] = {
        {"modo 1 sin pareja", admin::modo_importacion::actualizar, {{"9.", "NUEVA", 0, 0}},
         "Registros Actualizados: 0\nRegistros Importados: 0", {"1.|ACTIVO|0"}},
        {"modo 2 todas con pareja", admin::modo_importacion::importar, {{"1.", "OTRO", 0, 0}},
         "Registros Actualizados: 0\nRegistros Importados: 0", {"1.|ACTIVO|0"}},
        // The first adds the row; the later ones find it.
        {"modo 2 clave repetida", admin::modo_importacion::importar, {{"2.", "PASIVO", 0, 0}, {"2.", "OTRA", 0, 0}},
         "Registros Actualizados: 0\nRegistros Importados: 1", {"1.|ACTIVO|0", "2.|PASIVO|0"}},
        {"modo 3 clave repetida", admin::modo_importacion::ambos, {{"2.", "PASIVO", 0, 0}, {"2.", "OTRA", 0, 0}},
         "Registros Actualizados: 1\nRegistros Importados: 1", {"1.|ACTIVO|0", "2.|OTRA|0"}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both tables are emptied, not just the accounts: rows left in src by the previous case
        // would be imported again and spoil the counts.
        ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM cuenta; DELETE FROM src")).ok());
        cuenta("1.", "ACTIVO");
        origen(c.filas);
        EXPECT_EQ(corre(pedido(c.modo, {codigo, nombre})), QString::fromUtf8(c.cuentas));
        EXPECT_EQ(plan(), c.plan);
    }
}

// The count is of source rows, not of accounts written: the one source row matches both accounts
// and renames both, and still adds 1.
TEST_F(importa, una_pareja_con_varias_filas_cuenta_una_vez) {
    cuenta("1.", "A");
    cuenta("1.", "B");
    origen({{"1.", "C", 0, 0}});
    EXPECT_EQ(corre(pedido(admin::modo_importacion::actualizar, {nombre})),
              QStringLiteral("Registros Actualizados: 1\nRegistros Importados: 0"));
    EXPECT_EQ(plan(), (QStringList{"1.|C|0", "1.|C|0"}));
}

TEST_F(importa, constantes_en_mayusculas_y_valores_de_otro_tipo_fuera) {
    cuenta("1.", "ACTIVO", 5);
    origen({{"1.", "x", 1, 0}, {"2.", "y", 2, 0}});
    // A number for nombre: left out on the update, blank on the insert.
    EXPECT_EQ(corre(pedido(admin::modo_importacion::ambos, {codigo, {QStringLiteral("cuenta.NOMBRE"), QStringLiteral("origen1.DEBE")},
                                                          suma})),
              QStringLiteral("Registros Actualizados: 1\nRegistros Importados: 1"));
    EXPECT_EQ(plan(), (QStringList{"1.|ACTIVO|1", "2.||2"}));

    // A lower-case constant is written, and compared, in capitals.
    EXPECT_EQ(corre(pedido(admin::modo_importacion::actualizar, {{QStringLiteral("cuenta.NOMBRE"), QStringLiteral("'caja ' + origen1.NOMBRE")}},
                           "cuenta.CODIGO = origen1.CODIGO AND cuenta.NOMBRE = 'activo'")),
              QStringLiteral("Registros Actualizados: 1\nRegistros Importados: 0"));
    // Only the constant is raised to capitals; the x read from the source stays as it was. Account
    // 2. is left alone because its blank name does not equal ACTIVO.
    EXPECT_EQ(plan(), (QStringList{"1.|CAJA x|1", "2.||2"}));
}

TEST_F(importa, nombres_revisados_antes_de_la_primera_fila) {
    struct caso {
        const char* nombre;
        admin::par_importacion par;
        const char* condicion;
    };
    const caso casos[] = {
        {"campo ajeno a la tabla", {QStringLiteral("cuenta.NOEXISTE"), QStringLiteral("origen1.NOMBRE")}, "cuenta.CODIGO = origen1.CODIGO"},
        {"otra tabla a la izquierda", {QStringLiteral("usuario.NOMBRE"), QStringLiteral("origen1.NOMBRE")}, "cuenta.CODIGO = origen1.CODIGO"},
        {"campo de origen ausente", {QStringLiteral("cuenta.NOMBRE"), QStringLiteral("origen1.NADA")}, "cuenta.CODIGO = origen1.CODIGO"},
        {"alias ajeno", {QStringLiteral("cuenta.NOMBRE"), QStringLiteral("xcontrol.NOMBRE")}, "cuenta.CODIGO = origen1.CODIGO"},
        {"expresión vacía", {QStringLiteral("cuenta.NOMBRE"), QString()}, "cuenta.CODIGO = origen1.CODIGO"},
        {"condición mal escrita", nombre, "cuenta.CODIGO = = origen1.CODIGO"},
    };
    cuenta("1.", "ACTIVO");
    // One row that would match and one that would be added: had a run got as far as its rows,
    // either would show in plan(). The accounts are not reset between cases, since no case may
    // change them.
    origen({{"1.", "NUEVO", 0, 0}, {"2.", "OTRO", 0, 0}});
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(corre(pedido(admin::modo_importacion::ambos, {c.par}, c.condicion)).startsWith(QStringLiteral("FALLA: ")));
        EXPECT_EQ(plan(), QStringList{"1.|ACTIVO|0"});
    }
}

TEST_F(importa, una_fila_que_falla_se_deshace_sola_y_se_dice) {
    // SQLite takes the schema on the index name, not on the table. It is created while the table
    // is empty, so no earlier row can break it.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE UNIQUE INDEX emp.cuenta_nombre_unico ON cuenta (nombre)")).ok());
    cuenta("1.", "ACTIVO");
    origen({{"2.", "ACTIVO", 0, 0}, {"3.", "PASIVO", 1, 0}, {"4.", "CAPITAL", 0, 0}});
    // Row 1 breaks the unique key; row 3 divides by zero.
    const QString t = corre(pedido(admin::modo_importacion::ambos,
                                   {codigo, nombre, {QStringLiteral("cuenta.SALDO"), QStringLiteral("1 / origen1.DEBE")}}));
    // Only the start is compared: what follows the row number is the reason for the failure, whose
    // wording is left free. The good row between the two bad ones still goes in, with 1 / 1 = 1.
    EXPECT_TRUE(t.startsWith(QStringLiteral("Registros Actualizados: 0\nRegistros Importados: 1\n"
                                            "Registros no Procesados por error: 2\nRegistro 1 de origen: ")))
        << t.toStdString();
    EXPECT_EQ(plan(), (QStringList{"1.|ACTIVO|0", "3.|PASIVO|1"}));
}

TEST_F(importa, el_atajo_por_clave_da_lo_mismo_que_la_condicion) {
    // The second condition is no plain equality, so every row is tried.
    const char* condiciones[] = {"cuenta.CODIGO = origen1.CODIGO", "origen1.CODIGO = cuenta.CODIGO AND 1 = 1"};
    QStringList vistos;
    for (const char* c : condiciones) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM cuenta; DELETE FROM src")).ok());
        cuenta("1.1.01", "CAJA");
        cuenta("1.1", "GRUPO");
        cuenta("12345678901234567890", "LARGA");
        // Padded values compare as far as the shorter: 20 characters here.
        origen({{"1.1", "A", 0, 0}, {"1.1.01", "B", 0, 0}, {"12345678901234567890XYZ", "C", 0, 0}, {"1.1.0", "D", 0, 0}});
        const QString t = corre(pedido(admin::modo_importacion::ambos, {nombre}, c));
        vistos << t + QLatin1Char('\n') + plan().join(QLatin1Char(','));
    }
    EXPECT_EQ(vistos[0], vistos[1]);
    // Pinned as well, so that two equal but wrong results do not pass. "1.1.0" matches neither 1.1
    // nor 1.1.01 and is added; its code is blank because only nombre is paired.
    EXPECT_EQ(vistos[0], QStringLiteral("Registros Actualizados: 3\nRegistros Importados: 1\n"
                                        "1.1.01|B|0,1.1|A|0,12345678901234567890|C|0,|D|0"));
}

TEST_F(importa, una_corrida_cortada_no_deja_filas_a_medias) {
    for (int i = 0; i < 8; ++i) cuenta(QStringLiteral("%1.").arg(i).toUtf8().constData(), "VIEJO", 0);
    origen({{"0.", "NUEVO", 1, 0}, {"1.", "NUEVO", 1, 0}, {"2.", "NUEVO", 1, 0}, {"3.", "NUEVO", 1, 0},
            {"4.", "NUEVO", 1, 0}, {"5.", "NUEVO", 1, 0}, {"6.", "NUEVO", 1, 0}, {"7.", "NUEVO", 1, 0}});
    const auto p = pedido(admin::modo_importacion::actualizar, {nombre, suma});
    // The child runs the import and dies in it; the parent waits for it and then reads the table
    // through its own copy of the connection.
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        int filas = 0;
        // A pause past the commit interval lands the first rows, then the process dies.
        (void)admin::corre_importacion(*b.e, p, [&](int) {
            if (++filas == 3) usleep(300 * 1000);
            // _exit ends the process at once, with no destructors, so no open transaction is
            // closed in an orderly way. Status 0 means the sixth call was reached; the _exit(1)
            // below tells the parent that the run ended too soon.
            if (filas == 6) _exit(0);
        });
        _exit(1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0);
    const QStringList v = plan();
    int nuevas = 0;
    for (const QString& f : v) {
        SCOPED_TRACE(f.toStdString());
        // Name and balance change together or not at all: "NUEVO|0" or "VIEJO|1" would be a
        // half-written row.
        EXPECT_TRUE(f.endsWith(QStringLiteral("|VIEJO|0")) || f.endsWith(QStringLiteral("|NUEVO|1")));
        nuevas += f.endsWith(QStringLiteral("|NUEVO|1"));
    }
    // The lower bound shows that something was committed before the death, the upper one that the
    // run really was cut.
    EXPECT_GE(nuevas, 2);
    EXPECT_LT(nuevas, 8);
}

}  // namespace
