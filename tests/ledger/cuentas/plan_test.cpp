// The chart's rules on a real installation: kind and level from the code,
// the card's checks and its one-transaction save, deletion, range marking,
// the standard chart import and the copy into the budget chart.
#include <gtest/gtest.h>

#include "core/base/importe.h"
#include "core/rutinas/saldos.h"
#include "ledger/cuentas/contab_cuentas_ficha_modelo.h"
#include "ledger/cuentas/contab_cuentas_modelo.h"
#include "ledger/plan_periodos.h"
#include "tests/ledger/cuentas/apoyo_cuentas.h"

namespace {

using ledger::plan;
using prueba::banco;
using prueba::columna;
using prueba::cuenta_filas;
using prueba::pon_cuenta;
using prueba::pon_linea;

// Creates an account through the card, as record 0 stands for a new one. The result of the save is
// handed back unchecked, so the caller decides whether a refusal is expected.
core::resultado<int> alta(banco& b, plan p, const QString& codigo, const QString& nombre) {
    ledger::contab_cuentas_ficha_modelo m(*b.e, p, 0);
    EXPECT_TRUE(m.abrir().ok());
    m.codigo = codigo;
    m.nombre = nombre;
    return m.grabar();
}

TEST(plan, nivel_y_tipo_de_las_cuentas_creadas) {
    banco b;
    struct caso {
        const char* codigo;
        bool detalle;
        int nivel;
        const char* nombre_guardado;
    };
    const caso casos[] = {
        {"1.", false, 1, "ACTIVO"},
        {"1.1.", false, 2, "ACTIVO"},
        {"1.1.01", true, 3, "Activo"},
        {"1.1.01.001", true, 4, "Activo"},
        {"7", true, 1, "Activo"},
        {"7.", false, 1, "ACTIVO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        auto r = alta(b, plan::contable, QString::fromUtf8(c.codigo), QStringLiteral("Activo"));
        ASSERT_TRUE(r.ok()) << r.error().mensaje.toStdString();
        // A save answers 1 for a new account; saving an existing one answers 2, as the change of
        // code further down expects.
        EXPECT_EQ(r.valor(), 1);
        auto st = b.db().prepara(QStringLiteral("SELECT detalle, nivel, nombre FROM cuenta WHERE codigo = ?1"));
        ASSERT_TRUE(st.ok());
        st.valor().liga(1, QString::fromUtf8(c.codigo));
        ASSERT_TRUE(st.valor().paso());
        EXPECT_EQ(st.valor().logico(0), c.detalle);
        EXPECT_EQ(st.valor().entero(1), c.nivel);
        EXPECT_EQ(st.valor().texto(2), QString::fromUtf8(c.nombre_guardado));
    }
}

TEST(plan, codigo_en_blanco_o_repetido_rechazado_al_salir_y_al_guardar) {
    banco b;
    ASSERT_TRUE(alta(b, plan::contable, QStringLiteral("1.1.01"), QStringLiteral("Caja")).ok());
    // Written straight to the table to get its record number, which the cases use to open an
    // existing account instead of a new one.
    const std::int64_t otra = pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.02"));
    struct caso {
        const char* codigo;
        std::int64_t registro;  // 0: a new account
        const char* mensaje;    // empty: accepted
    };
    const caso casos[] = {
        {"", 0, "el Código no puede estar en blanco..."},
        {"   ", 0, "el Código no puede estar en blanco..."},
        {"1.1.01", 0, "Código de Cuenta ya registrado..."},
        {" 1.1.01  ", 0, "Código de Cuenta ya registrado..."},
        {"1.1.01", otra, "Código de Cuenta ya registrado..."},
        {"1.1.02", otra, ""},  // its own code
        {"1.1.03", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ledger::contab_cuentas_ficha_modelo m(*b.e, plan::contable, c.registro);
        ASSERT_TRUE(m.abrir().ok());
        // Blanks around the code do not count: " 1.1.01  " clashes with "1.1.01", and three blanks
        // are the same as no code. The record being edited is left out of the search for repeats,
        // so 1.1.02 may keep its own code but may not take 1.1.01.
        const auto aviso = m.revisa_codigo(QString::fromUtf8(c.codigo));
        EXPECT_EQ(ledger::texto_de(aviso), QString::fromUtf8(c.mensaje));
        // A save that skipped the box is refused just the same, writing nothing.
        if (aviso) {
            // Code and name are joined into one text per row, so a change in either one, or an
            // added row, makes the two lists differ.
            const auto antes = columna(b, QStringLiteral("SELECT codigo || '|' || nombre FROM cuenta ORDER BY recno"));
            m.codigo = QString::fromUtf8(c.codigo);
            m.nombre = QStringLiteral("Otra");
            auto r = m.grabar();
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().mensaje, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo || '|' || nombre FROM cuenta ORDER BY recno")), antes);
        }
    }
}

TEST(plan, nueva_ficha_propone_el_codigo_mas_alto) {
    banco b;
    ledger::contab_cuentas_ficha_modelo vacio(*b.e, plan::contable, 0);
    ASSERT_TRUE(vacio.abrir().ok());
    EXPECT_EQ(vacio.codigo_propuesto(), QStringLiteral("1."));
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("6.1.02"));
    // Added after 6.1.02 on purpose: the proposal must be the highest code, not the code of the
    // last record.
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("2."));
    ledger::contab_cuentas_ficha_modelo m(*b.e, plan::contable, 0);
    ASSERT_TRUE(m.abrir().ok());
    EXPECT_EQ(m.codigo_propuesto(), QStringLiteral("6.1.02"));
    // The proposal is a starting point to edit and not a free code; saved as it stands it is
    // refused as a repeat.
    EXPECT_EQ(ledger::texto_de(m.revisa_codigo(m.codigo_propuesto())), QStringLiteral("Código de Cuenta ya registrado..."));
}

TEST(plan, cambio_de_codigo_lleva_sus_lineas_y_sus_vinculos_en_una_transaccion) {
    banco b;
    pon_cuenta(b, QStringLiteral("presupuesto"), QStringLiteral("9.01"), QStringLiteral("Gasto A"));
    pon_cuenta(b, QStringLiteral("presupuesto"), QStringLiteral("9.02"), QStringLiteral("Gasto B"));
    // The account exists before its card is opened, so the saves below are edits of this record
    // and the record number stays good after the code changes.
    const std::int64_t reg = pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("Caja"));
    {
        ledger::contab_cuentas_ficha_modelo m(*b.e, plan::contable, reg);
        ASSERT_TRUE(m.abrir().ok());
        EXPECT_TRUE(m.agrega_vinculo(QStringLiteral("9.01")));
        EXPECT_TRUE(m.agrega_vinculo(QStringLiteral("9.02")));
        // A link is taken only when its code exists in the budget chart, and the answer tells
        // whether it was added. The count of 2 links further down confirms that this one was not
        // kept.
        EXPECT_FALSE(m.agrega_vinculo(QStringLiteral("9.99")));  // no such budget account
        auto r = m.grabar();
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.valor(), 2);
    }
    pon_linea(b, QStringLiteral("1.1.01"), QDate(2024, 3, 1), 1000);
    // This line is not posted, yet it has to follow its account to the new code like the posted
    // one.
    pon_linea(b, QStringLiteral("1.1.01"), QDate(2024, 3, 2), -250, false);
    // 1.1.010 only begins with the old code. It must keep its own, which a change made by prefix
    // would break.
    pon_linea(b, QStringLiteral("1.1.010"), QDate(2024, 3, 3), 700);

    ledger::contab_cuentas_ficha_modelo m(*b.e, plan::contable, reg);
    ASSERT_TRUE(m.abrir().ok());
    // The links come back from the table when the card opens; the save that changes the code then
    // has both of them to carry along.
    ASSERT_EQ(m.vinculos.size(), 2u);
    m.codigo = QStringLiteral("1.1.09");
    auto r = m.grabar();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor(), 2);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo FROM libror ORDER BY recno")),
              (QStringList{QStringLiteral("1.1.09"), QStringLiteral("1.1.09"), QStringLiteral("1.1.010")}));
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo || '>' || presupu FROM conta_presu ORDER BY recno")),
              (QStringList{QStringLiteral("1.1.09>9.01"), QStringLiteral("1.1.09>9.02")}));

    // A write that fails half-way leaves every table as it was.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("CREATE TEMP TRIGGER sin_vinculos BEFORE INSERT ON conta_presu "
                                              "BEGIN SELECT RAISE(ABORT, 'no'); END"))
                    .ok());
    // The trigger aborts any insert into conta_presu, and this save fails on it although only the
    // code changes, so a save writes the links again. The trigger lasts as long as the connection,
    // so no later step here could save links.
    ledger::contab_cuentas_ficha_modelo f(*b.e, plan::contable, reg);
    ASSERT_TRUE(f.abrir().ok());
    f.codigo = QStringLiteral("1.1.07");
    EXPECT_FALSE(f.grabar().ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo FROM cuenta")), QStringList{QStringLiteral("1.1.09")});
    // Both lines are still under 1.1.09 and none moved to 1.1.07, so the lines and the account
    // went back together.
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM libror WHERE codigo = '1.1.09'")), 2);
    // Had the old links been removed without being restored, this count would be 0.
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM conta_presu WHERE codigo = '1.1.09'")), 2);
}

TEST(plan, rangos_presupuestados_de_una_cuenta_de_detalle) {
    banco b;
    const std::int64_t reg = pon_cuenta(b, QStringLiteral("presupuesto"), QStringLiteral("9.01"));
    ledger::contab_cuentas_ficha_modelo m(*b.e, plan::presupuesto, reg);
    ASSERT_TRUE(m.abrir().ok());
    // The date only picks the year: 1 June 2024 gives a range from 2024-01-01 to 2024-12-31, as
    // the stored row below shows.
    m.agrega_rango(QDate(2024, 6, 1));
    // Ranges hold whole centimos in memory and a decimal in the table, so 1234567 is stored as
    // 12345.67 and must read back as 1234567.
    m.rangos[0].monto = 1234567;
    m.rangos.push_back({QDate(2024, 5, 1), QDate(2024, 4, 1), 100});
    auto malo = m.grabar();
    ASSERT_FALSE(malo.ok());  // a range that ends before it begins
    // The first range is valid, yet it is not written either: one bad range stops the whole save.
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM periodo_pre")), 0);
    // The same card can be saved once the bad range is gone, so a refused save leaves it usable.
    m.rangos.pop_back();
    ASSERT_TRUE(m.grabar().ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT presupu || ' ' || desde || ' ' || hasta || ' ' || monto FROM periodo_pre")),
              QStringList{QStringLiteral("9.01 2024-01-01 2024-12-31 12345.67")});

    // Saved again untouched, the ranges stay as they were; turned into a
    // group code they are left where they are.
    ledger::contab_cuentas_ficha_modelo otra(*b.e, plan::presupuesto, reg);
    ASSERT_TRUE(otra.abrir().ok());
    ASSERT_EQ(otra.rangos.size(), 1u);
    EXPECT_EQ(otra.rangos[0].monto, 1234567);
    // The new code ends in a dot, which turns the detail account into a group. The stored range is
    // still under 9.01 after the save, so unlike entry lines it does not follow the code.
    otra.codigo = QStringLiteral("9.");
    ASSERT_TRUE(otra.grabar().ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT presupu FROM periodo_pre")), QStringList{QStringLiteral("9.01")});
}

TEST(plan, rango_presupuestado_pasado_el_limite_no_se_graba) {
    banco b;
    const std::int64_t reg = pon_cuenta(b, QStringLiteral("presupuesto"), QStringLiteral("9.01"));
    ledger::contab_cuentas_ficha_modelo m(*b.e, plan::presupuesto, reg);
    ASSERT_TRUE(m.abrir().ok());
    m.agrega_rango(QDate(2024, 6, 1));
    // The limit itself is accepted and one centimo more is refused, so the pair marks the exact
    // edge.
    m.rangos[0].monto = core::centimos_maximos;
    m.rangos.push_back({QDate(2024, 5, 1), QDate(2024, 6, 1), core::centimos_maximos + 1});
    // The name is changed as well, so that a save which wrote the account before looking at its
    // ranges would show in the check of presupuesto below.
    m.nombre = QStringLiteral("CAMBIADO");
    auto h = m.grabar();
    ASSERT_FALSE(h.ok());
    EXPECT_TRUE(h.error().mensaje.contains(QStringLiteral("en un monto presupuestado de la cuenta 9.01;")))
        << h.error().mensaje.toStdString();
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM periodo_pre")), 0);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT nombre FROM presupuesto")), QStringList{QStringLiteral("CUENTA 9.01")});
    m.rangos.pop_back();
    ASSERT_TRUE(m.grabar().ok());
    // With only the range at the limit left, the save passes. The stored 70368744177664 is the
    // limit of 7036874417766400 centimos divided by 100.
    EXPECT_EQ(columna(b, QStringLiteral("SELECT monto FROM periodo_pre")), QStringList{QStringLiteral("70368744177664")});
}

TEST(plan, borrar_una_cuenta) {
    banco b;
    prueba::periodo_2024(b);
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1."));
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"));   // lines not posted
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.02"));   // balance
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.03"));   // clean
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("2."));        // clean group
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("3."));        // a group with a sub-account
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("3.1"));
    // Neither posted nor inside the period, so it adds nothing to the balance but still counts as
    // a movement.
    pon_linea(b, QStringLiteral("1.1.01"), QDate(2019, 1, 5), 500, false);
    pon_linea(b, QStringLiteral("1.1.02"), QDate(2024, 1, 5), 500);
    pon_linea(b, QStringLiteral("1.1.02"), QDate(2024, 1, 6), -100);
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("INSERT INTO conta_presu (codigo, presupu) VALUES ('1.1.03', '9.01')")).ok());
    ledger::contab_cuentas_modelo m(*b.e);
    ASSERT_TRUE(m.cargar({}).ok());
    // Rows come in code order, and the numbers used below depend on it: 0 is 1., 1 is 1.1.01, 2 is
    // 1.1.02, 3 is 1.1.03, 4 is 2., 5 is 3. and 6 is 3.1.
    ASSERT_EQ(m.filas().size(), 7u);
    // 500 - 100 from 1.1.02; the 500 of 1.1.01 is not posted and stays out.
    EXPECT_EQ(m.filas()[0].saldo, 400);  // the group holds its detail's posted lines
    struct caso {
        int fila;
        const char* mensaje;
    };
    const caso casos[] = {
        {0, "La cuenta con Saldo, no se puede eliminar..."},
        {1, "La cuenta posee movimientos, no se puede eliminar..."},
        {2, "La cuenta con Saldo, no se puede eliminar..."},
        {5, "La cuenta posee sub-cuentas, no se puede eliminar..."},
        {7, "Seleccione una Cuenta para eliminar..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        // The order of the reasons matters: row 2 has both a balance and movements and is refused
        // for its balance. Row 7 is one past the end and counts as no selection.
        EXPECT_EQ(ledger::texto_de(m.revisa_borrar(c.fila)), QString::fromUtf8(c.mensaje));
    }
    // Without a balance the group 1. still holds the lines of 1.1.01, posted or not.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM libror WHERE codigo = '1.1.02'")).ok());
    // Loaded again because the balances in the rows are those of the last load; the group now has
    // none.
    ASSERT_TRUE(m.cargar({}).ok());
    // The group has sub-accounts too, so this also shows that movements are reported ahead of
    // them.
    EXPECT_EQ(ledger::texto_de(m.revisa_borrar(0)), QStringLiteral("La cuenta posee movimientos, no se puede eliminar..."));
    EXPECT_EQ(m.revisa_borrar(3), std::nullopt);
    // The deletion takes the record number, not the row.
    ASSERT_TRUE(m.borra(m.filas()[3].registro).ok());
    // A refused account is refused by the write too.
    EXPECT_FALSE(m.borra(m.filas()[1].registro).ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo FROM cuenta ORDER BY codigo")),
              (QStringList{QStringLiteral("1."), QStringLiteral("1.1.01"), QStringLiteral("1.1.02"), QStringLiteral("2."),
                           QStringLiteral("3."), QStringLiteral("3.1")}));
    // Its links stay for an account made later with the same code.
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM conta_presu WHERE codigo = '1.1.03'")), 1);
    // A search that matches nothing leaves the list empty, which has its own message, apart from
    // the one for a row not selected.
    ASSERT_TRUE(m.cargar(QStringLiteral("vacia")).ok());
    EXPECT_EQ(ledger::texto_de(m.revisa_borrar(0)), QStringLiteral("NO hay registros para eliminar..."));
}

TEST(plan, borrar_un_rango_deja_el_grupo_y_las_cuentas_con_movimientos) {
    banco b;
    prueba::periodo_2024(b);
    for (const char* c : {"1.", "1.1.", "1.1.01", "1.1.02", "1.1.03", "2."}) pon_cuenta(b, QStringLiteral("cuenta"), QString::fromUtf8(c));
    // An amount of 0 on a line not posted still makes the account one with movements, so 1.1.02
    // must outlive the deletion of the range.
    pon_linea(b, QStringLiteral("1.1.02"), QDate(2024, 2, 1), 0, false);
    ledger::contab_cuentas_modelo m(*b.e);
    ASSERT_TRUE(m.cargar({}).ok());
    // The marks run from 1.1. to 1.1.03 and cover four accounts. The group and 1.1.02 stay, so
    // 1.1.01 and 1.1.03 make up the 2 deleted.
    m.marca(QStringLiteral("1.1."));
    m.marca(QStringLiteral("1.1.03"));
    auto n = m.borra_rango();
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n.valor(), 2);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo FROM cuenta ORDER BY codigo")),
              (QStringList{QStringLiteral("1."), QStringLiteral("1.1."), QStringLiteral("1.1.02"), QStringLiteral("2.")}));
}

TEST(plan, marcar_un_rango_de_codigos) {
    banco b;
    ledger::contab_cuentas_modelo m(*b.e);
    struct paso {
        const char* clic;
        const char* desde;
        const char* hasta;
    };
    // The steps build on one another, so their order matters. The first click sets the lower end,
    // and a click below it moves it down: 1.3 then 1.1 gives 1.1 to 1.3. A click above the lower
    // end sets the upper one, even inside the range: 1.2 turns 1.0 to 1.3 into 1.0 to 1.2.
    // Clicking the upper end again drops it, and clicking a lone lower end clears the range.
    const paso pasos[] = {
        {"1.3", "1.3", ""},  {"1.3", "", ""},      {"1.3", "1.3", ""},   {"1.1", "1.1", "1.3"},
        {"1.0", "1.0", "1.3"}, {"1.2", "1.0", "1.2"}, {"1.5", "1.0", "1.5"}, {"1.5", "1.0", ""},
        {"1.0", "", ""},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.clic);
        m.marca(QString::fromUtf8(p.clic));
        EXPECT_EQ(m.desde(), QString::fromUtf8(p.desde));
        EXPECT_EQ(m.hasta(), QString::fromUtf8(p.hasta));
    }
    m.marca(QStringLiteral("1.4"));
    m.marca(QStringLiteral("1.2"));
    // The two clicks came in falling order and give 1.2 to 1.4. 1.3 was not clicked but lies
    // between them, and the upper end itself counts as marked.
    EXPECT_TRUE(m.marcada(QStringLiteral("1.3")));
    EXPECT_TRUE(m.marcada(QStringLiteral("1.4")));
    EXPECT_FALSE(m.marcada(QStringLiteral("1.5")));
    // The marks hold codes of one chart, so changing to the other chart drops them.
    m.pon_plan(plan::presupuesto);
    EXPECT_TRUE(m.desde().isEmpty() && m.hasta().isEmpty());
}

TEST(plan, plan_estandar_en_un_plan_vacio_y_copia_al_presupuesto) {
    banco b;
    prueba::periodo_2024(b);
    ledger::contab_cuentas_modelo m(*b.e);
    // std::nullopt means that nothing stands in the way, which holds only while the chart is
    // empty.
    ASSERT_EQ(m.revisa_importar(), std::nullopt);
    ASSERT_TRUE(m.importa_modelo().ok());
    const QStringList modelo = columna(b, QStringLiteral("SELECT codigo FROM zmodelo ORDER BY recno"));
    // Without this check two empty lists would compare equal below and the import would seem to
    // work.
    ASSERT_GT(modelo.size(), 50);
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo FROM cuenta ORDER BY recno")), modelo);
    EXPECT_EQ(ledger::texto_de(m.revisa_importar()), QStringLiteral("El plan de cuentas posee información..."));
    // The write refuses a chart in use by itself, not only through the check that comes before it;
    // the count below shows that no account was added twice.
    EXPECT_FALSE(m.importa_modelo().ok());
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM cuenta")), modelo.size());

    // The load that follows sets kind and level from every code.
    ASSERT_TRUE(m.cargar({}).ok());
    auto st = b.db().prepara(QStringLiteral("SELECT codigo, detalle, nivel FROM cuenta"));
    ASSERT_TRUE(st.ok());
    while (st.valor().paso()) {
        SCOPED_TRACE(st.valor().texto(0).toStdString());
        // Kind and level were not given by the test, so they are compared with the same core
        // functions for each stored code.
        EXPECT_EQ(st.valor().logico(1), core::es_detalle(st.valor().texto(0)));
        EXPECT_EQ(st.valor().entero(2), core::nivel_cuenta(st.valor().texto(0)));
    }

    ASSERT_EQ(m.revisa_duplicar(), std::nullopt);
    ASSERT_TRUE(m.duplica_contable().ok());
    EXPECT_EQ(columna(b, QStringLiteral("SELECT codigo || nombre FROM presupuesto ORDER BY recno")),
              columna(b, QStringLiteral("SELECT codigo || nombre FROM cuenta ORDER BY recno")));
    // The copy brings codes and names only; no budget account starts with an amount in pre_eje or
    // pre_ini.
    EXPECT_EQ(cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM presupuesto WHERE pre_eje <> 0 OR pre_ini <> 0")), 0);
    EXPECT_EQ(ledger::texto_de(m.revisa_duplicar()), QStringLiteral("El plan de Presupuesto contiene información..."));
}

TEST(plan, busqueda_por_palabras_del_codigo_y_el_nombre) {
    banco b;
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.01"), QStringLiteral("Caja Principal"));
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("1.1.02"), QStringLiteral("Banco Central"));
    pon_cuenta(b, QStringLiteral("cuenta"), QStringLiteral("2.1.01"), QStringLiteral("Caja Chica"));
    ledger::contab_cuentas_modelo m(*b.e);
    struct caso {
        const char* buscando;
        QStringList codigos;
    };
    // Words are matched without regard to case or order, and all must be found in the code and
    // name together. "1.1. caja" takes one word from each, which leaves out both 1.1.02 (no caja)
    // and 2.1.01 (no 1.1.). An empty search lists the whole chart.
    const caso casos[] = {
        {"caja", {QStringLiteral("1.1.01"), QStringLiteral("2.1.01")}},
        {"principal caja", {QStringLiteral("1.1.01")}},
        {"1.1. caja", {QStringLiteral("1.1.01")}},
        {"nada", {}},
        {"", {QStringLiteral("1.1.01"), QStringLiteral("1.1.02"), QStringLiteral("2.1.01")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.buscando);
        ASSERT_TRUE(m.cargar(QString::fromUtf8(c.buscando)).ok());
        QStringList v;
        for (const auto& f : m.filas()) v << f.codigo;
        EXPECT_EQ(v, c.codigos);
    }
}

TEST(plan, lista_de_periodos_la_mas_nueva_primero) {
    banco b;
    // A fixed day makes the period created below the year 2025, whatever the real date is.
    b.e->hoy_fijo = QDate(2025, 6, 15);
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("periodo")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM periodo")).ok());
    ledger::contab_cuentas_modelo m(*b.e);
    // With the table empty, the load itself writes a period for the current year, as the count of
    // 1 below confirms.
    ASSERT_TRUE(m.carga_periodos().ok());
    ASSERT_EQ(m.periodos().size(), 1u);
    EXPECT_EQ(m.periodos()[0].etiqueta, QStringLiteral("01/01/2025 - 31/12/2025   "));
    EXPECT_EQ(prueba::cuenta_filas(b, QStringLiteral("SELECT COUNT(*) FROM periodo")), 1);
    // Closes 2025 and adds 2026 twice, so the next load has to drop a repeat, put the newer year
    // first and show the closed mark.
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("UPDATE periodo SET cerrado = 1; "
                                              "INSERT INTO periodo (desde, hasta) VALUES ('2026-01-01', '2026-12-31'); "
                                              "INSERT INTO periodo (desde, hasta) VALUES ('2026-01-01', '2026-12-31')"))
                    .ok());
    ASSERT_TRUE(m.carga_periodos().ok());
    ASSERT_EQ(m.periodos().size(), 2u);  // identical rows once
    // The load also selects the newest period: its dates reach the shared g without any call to
    // elige_periodo.
    EXPECT_EQ(b.e->g.c_periodo_inicio, QDate(2026, 1, 1));
    m.elige_periodo(1);
    // The C takes the place of a blank, so open and closed labels have the same length.
    EXPECT_EQ(m.periodos()[1].etiqueta, QStringLiteral("01/01/2025 - 31/12/2025 C "));
    EXPECT_EQ(b.e->g.c_periodo_final, QDate(2025, 12, 31));
    // Choosing a period passes on its closed state together with its dates; other models read that
    // flag to decide whether an entry may be edited.
    EXPECT_TRUE(b.e->g.c_periodo_cerrado);
}

}  // namespace
