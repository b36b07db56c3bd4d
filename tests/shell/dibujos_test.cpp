// The shell's pictures: the drawn backgrounds in the chooser and on the
// main window, the welcome screens' background, and the login's clock and
// count-down strip.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "shell/busca_imagen.h"
#include "shell/fondo.h"
#include "shell/inicio.h"
#include "shell/pantalla.h"
#include "shell/seguridad.h"
#include "tests/apoyo/captura.h"
#include "tests/shell/apoyo_shell.h"

namespace {

using prueba::banco;

const QString dibujos = QStringLiteral(TARVO_DIBUJOS);

// The run command's copy of the drawn backgrounds into the program folder.
void copia_fondos(const QString& programa) {
    QDir().mkpath(programa + QStringLiteral("fondos"));
    for (const QString& n : QDir(dibujos + QStringLiteral("/fondos")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(dibujos + QStringLiteral("/fondos/") + n, programa + QStringLiteral("fondos/") + n));
}

TEST(dibujos, el_selector_lista_los_fondos_dibujados_y_aplica_uno) {
    banco b;
    const QString programa = b.inst.carpeta();
    copia_fondos(programa);
    shell::busca_imagen v(b.ctx, b.e->g.c_fondos + QStringLiteral("fondo_*.jpg"));
    v.show();
    ASSERT_GE(v.lista->count(), 4);
    for (int i = 0; i < v.lista->count(); ++i)
        EXPECT_FALSE(v.lista->item(i)->icon().pixmap(QSize(300, 200)).isNull()) << qPrintable(v.lista->item(i)->text());
    EXPECT_TRUE(shell::fondos_disponibles(programa, b.e->g.c_fondos).contains(shell::fondo_defecto));
    prueba::captura(v, QStringLiteral("busca_imagen"));
    v.lista->setCurrentRow(1);
    const QString elegido = v.lista->item(1)->text();
    QTest::mouseClick(v.graba->Command1, Qt::LeftButton);
    EXPECT_EQ(shell::lee_fondo(programa), programa + elegido);
    EXPECT_FALSE(QImage(shell::lee_fondo(programa)).isNull());
}

TEST(dibujos, las_pantallas_de_entrada_muestran_su_fondo) {
    prueba::kit_prueba kit;
    kit->carpetas_recursos = {dibujos + QStringLiteral("/recursos")};
    banco b;
    QDialog w;
    const QLabel* fondo = shell::pantalla_completa(&w, b.e->g);
    EXPECT_FALSE(fondo->pixmap().isNull());
}

// The date line sits below the digits, never over them, and the strip
// shows its picture.
TEST(dibujos, el_reloj_de_la_entrada_no_se_monta_sobre_la_fecha) {
    prueba::kit_prueba kit;
    kit->carpetas_recursos = {dibujos + QStringLiteral("/recursos")};
    banco b;
    shell::seguridad v(b.ctx);
    v.show();
    QApplication::processEvents();
    const formkit::solohora* r = v.hora;
    for (const QLabel* cifra : r->h) {
        EXPECT_FALSE(cifra->pixmap().isNull());
        EXPECT_LE(cifra->geometry().bottom(), r->lafecha->geometry().top()) << qPrintable(cifra->objectName());
        EXPECT_GE(cifra->height(), 16);
    }
    const QFontMetrics m(r->lafecha->font());
    EXPECT_GE(r->lafecha->height(), m.boundingRect(r->lafecha->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter,
                                                    r->lafecha->text()).height());
    EXPECT_LE(r->lafecha->geometry().bottom(), r->contentsRect().bottom());
    EXPECT_FALSE(v.cuenta->Image1->pixmap().isNull());
    prueba::captura(v, QStringLiteral("seguridad"));
}

// The main window's menu entries and its company button carry their icons,
// its title bar its window buttons, and it shows the default background.
TEST(dibujos, la_ventana_principal_con_sus_iconos_y_su_fondo) {
    banco b;
    copia_fondos(b.inst.carpeta());
    shell::inicio v(b.ctx);
    v.resize(1024, 700);
    v.show();
    QApplication::processEvents();
    for (const QPushButton* e : v.entradas) EXPECT_FALSE(e->icon().isNull()) << qPrintable(e->objectName());
    EXPECT_FALSE(v.empresas->icon().isNull());
    EXPECT_FALSE(v.fondo->pixmap().isNull());
    QTest::qWait(300);
    prueba::captura(v, QStringLiteral("inicio"));
}

}  // namespace
