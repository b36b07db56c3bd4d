// The user list, the user card and the denied-windows editor, driven as a
// user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/datos/sqlite.h"
#include "shell/negadas.h"
#include "shell/usuario.h"
#include "shell/usuario_ficha.h"
#include "shell/usuario_ventanas.h"
#include "shell/usuarios.h"
#include "tests/shell/apoyo_shell.h"
#include "tests/apoyo/espera.h"

namespace {

using prueba::banco;

std::int64_t alta(banco& b, const char* nombre, const char* clave, const QString& negadas = {}) {
    auto r = shell::guarda_usuario(*b.e, 0, QString::fromUtf8(nombre), QString::fromUtf8(clave), negadas);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.valor() : 0;
}

QStringList nombres_listados(const shell::usuario& v) {
    QStringList n;
    for (int i = 0; i < v.rejilla->rowCount(); ++i) n << v.rejilla->item(i, 1)->text();
    return n;
}

struct lista {
    explicit lista(banco& b) : v(b.ctx) {
        v.show();
        espera();
    }
    void espera() { QTRY_VERIFY_WITH_TIMEOUT(!v.recarga().pendiente(), 2000); }
    void busca(const QString& t) {
        v.buscar->clear();
        QTest::keyClicks(v.buscar, t);
        espera();
    }
    shell::usuario v;
};

// Fills the card when it opens and presses "Guardar".
void en_la_ficha(const QString& clave, const QString& nombre, bool* quedo_abierta = nullptr) {
    prueba::cuando_abra(QStringLiteral("usuario_ficha"), [=](QWidget* w) {
        auto* f = static_cast<shell::usuario_ficha*>(w);
        QTest::keyClicks(f->clave, clave);
        if (!nombre.isNull()) {
            f->nombre->clear();
            QTest::keyClicks(f->nombre, nombre);
        }
        QTest::mouseClick(f->graba->Command1, Qt::LeftButton);
        if (quedo_abierta) *quedo_abierta = f->isVisible();
        if (f->isVisible()) f->done(0);
    });
}

TEST(usuario, lista_filtrada_por_palabras_sin_mostrar_claves) {
    banco b;
    alta(b, "ANA MARIA PEREZ", "A1");
    alta(b, "MARIA ANA", "A2");
    alta(b, "ANA ANA LOPEZ", "A3");
    alta(b, "LUIS", "A4");
    lista l(b);
    EXPECT_EQ(nombres_listados(l.v).size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.v.rejilla->item(i, 0)->text(), QStringLiteral("**********"));
    struct caso {
        const char* busqueda;
        QStringList nombres;
    };
    const caso casos[] = {
        {"maria ana", {QStringLiteral("ANA MARIA PEREZ"), QStringLiteral("MARIA ANA")}},
        {"ana ana", {QStringLiteral("ANA ANA LOPEZ")}},
        {"", {QStringLiteral("ANA MARIA PEREZ"), QStringLiteral("MARIA ANA"), QStringLiteral("ANA ANA LOPEZ"),
              QStringLiteral("LUIS")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.busqueda);
        l.busca(QString::fromUtf8(c.busqueda));
        EXPECT_EQ(nombres_listados(l.v), c.nombres);
    }
}

TEST(usuario, nuevo_editar_y_borrar) {
    banco b;
    alta(b, "ANA", "UNO");
    lista l(b);
    en_la_ficha(QStringLiteral("dos"), QStringLiteral("luis"));
    QTest::mouseClick(l.v.boton_nuevo, Qt::LeftButton);
    l.espera();
    ASSERT_EQ(nombres_listados(l.v), (QStringList{QStringLiteral("ANA"), QStringLiteral("LUIS")}));
    EXPECT_EQ(l.v.rejilla->currentRow(), 1);  // the new user is selected
    EXPECT_TRUE(shell::ingreso(*b.e, QStringLiteral("LUIS"), QStringLiteral("DOS")).valor().has_value());

    // Editing: his own password again passes, the new name is saved.
    en_la_ficha(QStringLiteral("DOS"), QStringLiteral("LUIS ALBERTO"));
    QTest::mouseClick(l.v.boton_editar, Qt::LeftButton);
    l.espera();
    EXPECT_EQ(nombres_listados(l.v), (QStringList{QStringLiteral("ANA"), QStringLiteral("LUIS ALBERTO")}));
    EXPECT_EQ(l.v.rejilla->currentRow(), 1);

    // Deleting asks; refused, nothing goes.
    b.srv.consentir = {false};
    QTest::mouseClick(l.v.boton_borrar, Qt::LeftButton);
    l.espera();
    EXPECT_EQ(nombres_listados(l.v).size(), 2);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea Eliminar el Usuario seleccionado?")));
    b.srv.consentir = {true};
    QTest::mouseClick(l.v.boton_borrar, Qt::LeftButton);
    l.espera();
    EXPECT_EQ(nombres_listados(l.v), QStringList{QStringLiteral("ANA")});
    EXPECT_EQ(l.v.rejilla->currentRow(), 0);
    b.srv.consentir = {true};
    QTest::mouseClick(l.v.boton_borrar, Qt::LeftButton);
    l.espera();
    EXPECT_TRUE(nombres_listados(l.v).isEmpty());
    EXPECT_TRUE(shell::leer_usuarios(*b.e).valor().empty());
    b.srv.textos.clear();
    QTest::mouseClick(l.v.boton_borrar, Qt::LeftButton);
    EXPECT_EQ(b.srv.textos.size(), 1);  // the notice, no question
}

TEST(usuario, clave_repetida_rechazada_aunque_el_dueno_no_este_listado) {
    banco b;
    alta(b, "ANA", "UNO");
    const auto luis = alta(b, "LUIS", "DOS");
    ASSERT_TRUE(b.db()
                    .ejecuta(QStringLiteral("INSERT INTO %1 (nombre, clave) VALUES ('PEDRO', 'PLANA')")
                                 .arg(shell::tabla_usuarios(*b.e)))
                    .ok());
    lista l(b);
    l.busca(QStringLiteral("LUIS"));
    ASSERT_EQ(nombres_listados(l.v), QStringList{QStringLiteral("LUIS")});
    struct caso {
        const char* nombre;
        bool nuevo;
        const char* clave;
        const char* mensaje;
    };
    const caso casos[] = {
        {"nuevo con la de ana", true, "uno", "LA CLAVE INDICADA, YA EXISTE"},
        {"nuevo con una antigua en claro", true, "plana", "LA CLAVE INDICADA, YA EXISTE"},
        {"editar con la de ana", false, "UNO", "LA CLAVE INDICADA YA EXISTE"},
        {"vacia", true, "", "LA CLAVE NO PUEDE ESTAR VACIA..."},
    };
    const auto antes = shell::leer_usuarios(*b.e).valor().size();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        b.srv.textos.clear();
        bool abierta = false;
        en_la_ficha(QString::fromUtf8(c.clave), QStringLiteral("OTRO"), &abierta);
        QTest::mouseClick(c.nuevo ? l.v.boton_nuevo : l.v.boton_editar, Qt::LeftButton);
        l.espera();
        EXPECT_TRUE(abierta);  // the card stays open with what was typed
        EXPECT_TRUE(b.srv.vio(QString::fromUtf8(c.mensaje))) << b.srv.textos.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(shell::leer_usuarios(*b.e).valor().size(), antes);
    }
    const auto guardados = shell::leer_usuarios(*b.e);
    ASSERT_TRUE(guardados.ok());
    for (const auto& u : guardados.valor())
        if (u.recno == luis) {
            EXPECT_EQ(u.nombre, QStringLiteral("LUIS"));
        }
}

TEST(usuario, la_ficha_revisa_al_salir_de_la_clave_y_esc_pregunta) {
    banco b;
    alta(b, "ANA", "UNO");
    shell::usuario_ficha f(b.ctx, QStringLiteral("<NUEVO><ARCHIVO usuario><TEMPORAL t_usu>"), 0);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.clave->setFocus();
    QTest::keyClicks(f.clave, QStringLiteral("uno"));
    EXPECT_EQ(f.clave->text(), QStringLiteral("UNO"));
    QTest::keyClick(f.clave, Qt::Key_Tab);
    EXPECT_TRUE(b.srv.vio(QStringLiteral("LA CLAVE INDICADA, YA EXISTE\nVERIFIQUE LA INFORMACION...")));
    EXPECT_FALSE(f.seguridad->isVisible());
    EXPECT_FALSE(f.seguridad->isEnabled());
    b.srv.consentir = {false};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(b.srv.vio(QStringLiteral("Desea abandonar los cambios?")));
    b.srv.consentir = {true};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
}

TEST(usuario, solo_la_propia_fila_cambia_los_derechos_en_curso) {
    banco b;
    const QString pieza = shell::pieza_negada(QStringLiteral("reportes"));
    const auto ana = alta(b, "ANA", "UNO", pieza);
    const auto luis = alta(b, "LUIS", "DOS");
    b.ctx.registro_usuario = ana;
    b.e->g.c_negadas = QStringLiteral("antes");
    for (const auto recno : {luis, ana}) {
        shell::usuario_ficha f(b.ctx, QStringLiteral("<EDITAR>"), recno);
        f.show();
        QTest::keyClicks(f.clave, recno == ana ? QStringLiteral("UNO") : QStringLiteral("DOS"));
        QTest::mouseClick(f.graba->Command1, Qt::LeftButton);
        EXPECT_EQ(f.result(), static_cast<int>(recno));
        EXPECT_EQ(b.e->g.c_negadas, recno == ana ? pieza : QStringLiteral("antes"));
    }
    // The denied list was kept as loaded.
    const auto guardados = shell::leer_usuarios(*b.e);
    ASSERT_TRUE(guardados.ok());
    for (const auto& u : guardados.valor()) {
        EXPECT_EQ(u.negadas, u.recno == ana ? pieza : QString());
    }
}

TEST(usuario_ventanas, cambiar_guardar_y_esc) {
    banco b;
    const QString dada = shell::pieza_negada(QStringLiteral("usuario")) + shell::pieza_negada(QStringLiteral("no_hay"));
    auto fila_de = [](const shell::usuario_ventanas& v, const QString& clave) {
        for (int i = 0; i < static_cast<int>(v.filas().size()); ++i)
            if (v.filas()[static_cast<size_t>(i)].ventana.trimmed() == clave) return i;
        return -1;
    };
    {
        shell::usuario_ventanas v(b.ctx, {});
        v.show();
        for (int i = 0; i < v.rejilla->rowCount(); ++i) EXPECT_EQ(v.rejilla->item(i, 1)->text(), QStringLiteral("SI"));
        v.rejilla->selectRow(fila_de(v, QStringLiteral("reportes")));
        QTest::mouseClick(v.boton_cambiar, Qt::LeftButton);
        EXPECT_EQ(v.rejilla->item(v.rejilla->currentRow(), 1)->text(), QStringLiteral("NO"));
        QTest::mouseClick(v.boton_guardar, Qt::LeftButton);
        EXPECT_EQ(v.retorno, QStringLiteral("reportes            _"));
    }
    {
        shell::usuario_ventanas v(b.ctx, dada);
        v.show();
        v.rejilla->selectRow(fila_de(v, QStringLiteral("contabilidad")));
        QTest::mouseClick(v.boton_cambiar, Qt::LeftButton);
        QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_EQ(v.retorno, dada);  // unchanged
    }
    {
        shell::usuario_ventanas v(b.ctx, dada);
        v.show();
        v.rejilla->selectRow(fila_de(v, QStringLiteral("contabilidad")));
        QTest::mouseClick(v.boton_cambiar, Qt::LeftButton);
        QTest::mouseClick(v.boton_guardar, Qt::LeftButton);
        // Table order; the unknown key is dropped.
        EXPECT_EQ(v.retorno, shell::pieza_negada(QStringLiteral("contabilidad")) + shell::pieza_negada(QStringLiteral("usuario")));
    }
}

TEST(usuario_ventanas, sin_ventanas_avisa_y_devuelve_la_lista_dada) {
    banco b;
    ASSERT_TRUE(b.e->datos.abrir(QStringLiteral("ventanas")));
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM ventanas")).ok());
    shell::usuario_ventanas v(b.ctx, QStringLiteral("x"));
    const int r = v.exec();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(v.retorno, QStringLiteral("x"));
    EXPECT_TRUE(b.guion.vio(QStringLiteral("Error en el archivo de Ventanas...")) ||
                b.srv.vio(QStringLiteral("Error en el archivo de Ventanas...")));
}

}  // namespace
