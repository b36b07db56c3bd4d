// The shipped table templates: each one builds its table, the catalogue opens
// at start without a word, and shipped rows arrive whole, start after start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/datos/entorno.h"
#include "core/datos/estructura.h"
#include "core/datos/plantilla.h"
#include "core/datos/sqlite.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// The names come from the files themselves, so a new template is tested without touching this
// list. They are put in lower case, like those of catalogo, so that the two can be compared.
QStringList nombres_plantillas() {
    QStringList r;
    const QDir d(prueba::fuente() + QStringLiteral("/origen"));
    for (const QFileInfo& f : d.entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        r << f.completeBaseName().toLower();
    return r;
}

// Reads one template from the source folder. A failure is reported with its detail and gives an
// empty template, so the loop over the tables can go on to the next one.
core::plantilla leer(const QString& tabla) {
    auto p = core::leer_plantilla(prueba::fuente() + QStringLiteral("/origen/") + tabla + QStringLiteral(".sql"), tabla);
    EXPECT_TRUE(p.ok()) << tabla.toStdString() << ": " << (p ? "" : p.error().detalle.toStdString());
    return p ? p.valor() : core::plantilla{};
}

// Counts the rows of a table, or gives -1 if it cannot be opened or counted, which never equals a
// template's number of rows. The table is opened first because nombre_sql is asked about an open
// one.
std::int64_t filas(core::entorno& e, const QString& tabla) {
    if (!e.datos.abrir(tabla)) return -1;
    auto n = e.datos.db().escalar(QStringLiteral("SELECT count(*) FROM ") + e.datos.nombre_sql(tabla));
    return n ? static_cast<std::int64_t>(n.valor().numero()) : -1;
}

// Name and declared type of each column, recno included.
QStringList columnas(core::entorno& e, const QString& tabla) {
    // Any failure gives an empty list, so a caller must check that its reference list is not empty
    // before comparing two of them. An entry looks like "pre_eje NUMERIC(17,2)".
    QStringList r;
    if (!e.datos.abrir(tabla)) return r;
    const core::alias_abierto* a = e.datos.alias(tabla);
    auto c = core::estructura(e.datos.db(), a->esquema, a->tabla);
    if (c)
        for (const core::campo& f : c.valor()) r << f.nombre + QLatin1Char(' ') + f.declarado;
    return r;
}

// Every column but recno is NOT NULL with a default, in a kind the data layer
// reads back; MEMO is refused because its affinity turns "0012" into 12.
void revisa_columnas(core::entorno& e, const QString& tabla) {
    SCOPED_TRACE(tabla.toStdString());
    ASSERT_TRUE(e.datos.abrir(tabla));
    auto st = e.datos.db().prepara(QStringLiteral("PRAGMA %1.table_info(%2)")
                                        .arg(core::ident(e.datos.alias(tabla)->esquema), core::ident(e.datos.alias(tabla)->tabla)));
    ASSERT_TRUE(st.ok());
    static const QStringList tipos = {QStringLiteral("CHAR"), QStringLiteral("NUMERIC"), QStringLiteral("LOGICAL"),
                                      QStringLiteral("DATE"), QStringLiteral("TEXT")};
    int n = 0;
    while (st.valor().paso()) {
        const QString nombre = st.valor().texto(1);
        const QString tipo = st.valor().texto(2);
        // The first column must be recno and is exempt from the rules for the others.
        if (n++ == 0) {
            EXPECT_EQ(nombre, QStringLiteral("recno"));
            EXPECT_EQ(tipo, QStringLiteral("INTEGER"));
            continue;
        }
        SCOPED_TRACE(nombre.toStdString());
        // The size is cut off before comparing: NUMERIC(17,2) is looked up as NUMERIC.
        EXPECT_TRUE(tipos.contains(tipo.section(QLatin1Char('('), 0, 0).trimmed())) << tipo.toStdString();
        EXPECT_EQ(st.valor().entero(3), 1) << "NOT NULL";
        // SQLite gives the default as the text of its expression, so DEFAULT '' is not null here;
        // null means that there is no DEFAULT clause.
        EXPECT_FALSE(st.valor().es_nulo(4)) << "DEFAULT";
    }
    // Fails for a table with nothing but recno, and also if the query gave no rows and the loop
    // checked nothing.
    EXPECT_GT(n, 1);
}

// The tables listed in xdatos, in stored order, trimmed and in lower case. The caller opens xdatos
// first; if the query cannot be prepared the list is empty.
QStringList catalogo(core::entorno& e) {
    QStringList r;
    auto st = e.datos.db().prepara(QStringLiteral("SELECT archivo FROM xdatos ORDER BY recno"));
    if (!st) return r;
    while (st.valor().paso()) r << st.valor().texto(0).trimmed().toLower();
    return r;
}

TEST(plantillas, instalan_y_arrancan_sin_avisos) {
    prueba::instalacion_prueba ins;
    const QStringList nombres = nombres_plantillas();
    ASSERT_FALSE(nombres.isEmpty());
    // Both passes use the same folder: the first builds the tables, the second finds them already
    // there. Each environment ends with its pass, which lets the next start in.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez == 1 ? "first start" : "second start");
        core::servicios_guion srv;
        bool siguio = false;
        auto e = ins.arrancar(srv, &siguio);
        ASSERT_TRUE(siguio);
        EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();

        ASSERT_TRUE(e->datos.abrir(QStringLiteral("xdatos")));
        const QStringList listadas = catalogo(*e);
        // The catalogue does not list itself.
        EXPECT_FALSE(listadas.contains(QStringLiteral("xdatos")));
        for (const QString& t : listadas) {
            EXPECT_TRUE(nombres.contains(t)) << "no template for " << t.toStdString();
            EXPECT_TRUE(e->datos.abrir(t)) << t.toStdString();
        }
        // The refresh at each start must neither lose nor repeat shipped rows.
        for (const QString& t : nombres) {
            SCOPED_TRACE(t.toStdString());
            // The file is the measure for the table: a template with 5 rows must give 5 after both
            // starts. Finding 10 would mean that the refresh repeated them, and fewer that it lost
            // some.
            const core::plantilla p = leer(t);
            ASSERT_TRUE(e->datos.abrir(t));
            // Tables shipped empty are not counted, because a start may fill them itself, as it
            // does with the default period.
            if (!p.filas.isEmpty()) {
                EXPECT_EQ(filas(*e, t), p.filas.size());
            }
            // The columns are checked on the first pass only. An ASSERT that fails in there leaves
            // that function alone, and this loop goes on.
            if (vez == 1) revisa_columnas(*e, t);
        }
        // Checked again because the tables opened since the first check could have raised a box of
        // their own.
        EXPECT_TRUE(srv.vistos().empty()) << srv.textos().join(QStringLiteral(" | ")).toStdString();
    }
}

// Rows are copied column for column between the charts.
TEST(plantillas, columnas_de_los_planes) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    const QStringList cuenta = columnas(*e, QStringLiteral("cuenta"));
    // Without this, two failed reads would compare as equal empty lists.
    ASSERT_FALSE(cuenta.isEmpty());
    EXPECT_EQ(columnas(*e, QStringLiteral("zmodelo")), cuenta);
    // The budget has the columns of cuenta in the same order and then two of its own. A column
    // added to cuenta therefore has to be added to zmodelo too, and to presupuesto ahead of
    // pre_eje.
    const QStringList presupuesto =
        cuenta + QStringList{QStringLiteral("pre_eje NUMERIC(17,2)"), QStringLiteral("pre_ini NUMERIC(17,2)")};
    EXPECT_EQ(columnas(*e, QStringLiteral("presupuesto")), presupuesto);
}

// The standard chart: kind and level follow the code, and every account sits
// under groups that exist.
TEST(plantillas, plan_modelo) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("zmodelo")));
    auto st = e->datos.db().prepara(QStringLiteral("SELECT codigo, nombre, detalle, nivel FROM zmodelo ORDER BY recno"));
    ASSERT_TRUE(st.ok());
    QSet<QString> grupos;
    QStringList codigos;
    int detalles = 0;
    while (st.valor().paso()) {
        const QString c = st.valor().texto(0).trimmed();
        SCOPED_TRACE(c.toStdString());
        // The final dot is what tells a group from an account: "1.1." is a group and "1.1.01" an
        // account.
        const bool grupo = c.endsWith(QLatin1Char('.'));
        EXPECT_EQ(st.valor().logico(2), !grupo);
        // A group's level is its number of dots, and an account lies one below its group. "1.1."
        // has two dots and level 2; "1.1.01" also has two dots but level 3.
        EXPECT_EQ(st.valor().entero(3), c.count(QLatin1Char('.')) + (grupo ? 0 : 1));
        EXPECT_FALSE(st.valor().texto(1).trimmed().isEmpty());
        if (grupo) {
            // Group names are written in capitals, so they must equal their own upper case.
            EXPECT_EQ(st.valor().texto(1), st.valor().texto(1).toUpper());
            grupos.insert(c);
        } else {
            ++detalles;
        }
        codigos << c;
    }
    // Lower bounds let the chart grow, and they also catch an empty table, for which the loop
    // above would have checked nothing.
    EXPECT_GE(codigos.size(), 80);
    EXPECT_GE(detalles, 60);
    // A second pass, once all groups are known, so the order of the rows does not matter.
    for (const QString& c : codigos) {
        // Each dot ends the code of a group above. "1.1.01" needs "1." and "1.1.". The bound
        // leaves out a final dot, so a group is not taken as its own parent and "1." needs
        // nothing.
        for (int i = c.indexOf(QLatin1Char('.')); i >= 0 && i < c.size() - 1; i = c.indexOf(QLatin1Char('.'), i + 1))
            EXPECT_TRUE(grupos.contains(c.left(i + 1))) << c.toStdString() << " lacks " << c.left(i + 1).toStdString();
    }
    // Top groups have no parent to be missed by, so the six of them are asked for by name.
    for (const char* primero : {"1.", "2.", "3.", "4.", "5.", "6."}) EXPECT_TRUE(grupos.contains(QLatin1String(primero)));
}

// The VAT books find invoices by the codes of purchase and sale lines.
TEST(plantillas, tipos_de_renglon) {
    struct caso {
        const char* modo;
        const char* codigos;
    };
    // One character for each row expected, in order: "12345" means five rows, and a repeated code
    // would show as a longer string.
    constexpr caso casos[] = {{"C", "12345"}, {"V", "12345"}, {"N", "0"}};
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    ASSERT_TRUE(e->datos.abrir(QStringLiteral("xtipos")));
    for (const caso& c : casos) {
        SCOPED_TRACE(c.modo);
        auto st = e->datos.db().prepara(QStringLiteral("SELECT tipo FROM xtipos WHERE modo = ?1 ORDER BY tipo"));
        ASSERT_TRUE(st.ok());
        // Binds the mode to the only parameter before the first step.
        st.valor().liga(1, QString::fromLatin1(c.modo));
        QString codigos;
        while (st.valor().paso()) codigos += st.valor().texto(0).left(1);
        EXPECT_EQ(codigos, QString::fromLatin1(c.codigos));
    }
}

}  // namespace
