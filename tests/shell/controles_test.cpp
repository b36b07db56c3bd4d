// Every control of the shell's windows is shown whole inside its window
// and Tab reaches it in the designed order, at the designed size and over a
// main window at its restored size.
#include <gtest/gtest.h>

#include <QTest>

#include "shell/busca_imagen.h"
#include "shell/empresa_crear.h"
#include "shell/empresas.h"
#include "shell/entra2.h"
#include "shell/inicio.h"
#include "shell/salida2.h"
#include "shell/seguridad.h"
#include "shell/usuario.h"
#include "shell/usuario_ficha.h"
#include "shell/usuario_ventanas.h"
#include "shell/usuarios.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

TEST(controles, ventanas_del_sistema) {
    prueba::revisa_tabla<banco>({
        {"empresas", [](banco& b) { return std::make_unique<shell::empresas>(b.ctx); }, {}},
        {"empresa_crear",
         [](banco& b) { return std::make_unique<shell::empresa_crear>(b.ctx, QStringLiteral("CREAR"), 0); },
         {.orden = {"rif", "nombre", "direccion", "telefonos", "correo", "contribuye", "confirmar", "cancelar"}}},
        {"usuario",
         [](banco& b) {
             EXPECT_TRUE(shell::guarda_usuario(*b.e, 0, QStringLiteral("ANA"), QStringLiteral("UNO"), {}).ok());
             return std::make_unique<shell::usuario>(b.ctx);
         },
         {}},
        {"usuario_ficha",
         [](banco& b) {
             auto f = std::make_unique<shell::usuario_ficha>(
                 b.ctx, QStringLiteral("<NUEVO><ARCHIVO usuario><TEMPORAL t_usu>"), 0);
             // A new password, so its check lets the focus go on.
             f->clave->setText(QStringLiteral("DOS"));
             return f;
         },
         {.orden = {"clave", "nombre", "Command1"}}},
        {"usuario_ventanas", [](banco& b) { return std::make_unique<shell::usuario_ventanas>(b.ctx, QString()); }, {}},
        {"salida2", [](banco& b) { return std::make_unique<shell::salida2>(b.ctx); }, {}},
        {"busca_imagen",
         [](banco& b) {
             return std::make_unique<shell::busca_imagen>(b.ctx, b.e->g.c_fondos + QStringLiteral("fondo_*.jpg"));
         },
         {}},
        {"seguridad", [](banco& b) { return std::make_unique<shell::seguridad>(b.ctx); },
         {.orden = {"usuario", "clave", "confirmar"}}},
    });
}

// The main window fills the screen, and keeps every control in sight
// when the user restores it to its smaller size.
TEST(controles, ventana_principal) {
    banco b;
    b.e->g.c_usuario = QStringLiteral("ANA");
    shell::inicio v(b.ctx);
    prueba::revisa(v);
    QTest::mouseClick(v.tira->Image2, Qt::LeftButton);
    ASSERT_EQ(v.size(), prueba::principal_restaurada);
    prueba::revisa(v, {}, QStringLiteral("-restaurada"));
}

// The loading screen's captions show whole, the product's on two lines.
TEST(controles, pantalla_de_carga) {
    banco b;
    shell::entra2 v(b.ctx);
    EXPECT_EQ(v.producto->text(), QStringLiteral("Tarvo\n") + b.e->g.mi_version);
    EXPECT_EQ(prueba::faltas(v), QStringList());
    v.grab().save(QStringLiteral("/tmp/revision-entra2.png"));
}

}  // namespace
