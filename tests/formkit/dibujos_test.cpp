// The program's pictures: every picture of the icon table resolves in the
// installed theme, the kit's controls carry their icons, and the clock
// shows the digit pictures drawn at build time.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "formkit/backtime.h"
#include "formkit/boton_cmd_img.h"
#include "formkit/boton_duda.h"
#include "formkit/boton_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/boton_si_no.h"
#include "formkit/fechahora.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "formkit/progreso.h"
#include "formkit/titulo.h"
#include "formkit/titulo_ventana.h"
#include "formkit/ventana.h"
#include "tests/apoyo/captura.h"
#include "tests/formkit/apoyo_kit.h"

namespace {

// Checks that pictures really reach the controls: theme icons must be found and render, controls
// must hold a non-null icon or pixmap, and the clock must show the exact digit bitmaps. The
// program's main points the resource folder at a path with no pictures, so the tests that need
// bitmaps create a kit_prueba and set carpetas_recursos before building any control. Theme icons
// come by key through formkit::icono instead. Several tests also save a capture of what they
// built.
TEST(iconos, cada_dibujo_de_la_tabla_esta_en_el_tema_instalado) {
    formkit::prepara_tema();
    // Stops the test if another theme is active, since the lookups below would then search the
    // wrong set and fail for reasons unrelated to the table.
    ASSERT_EQ(QIcon::themeName(), QString::fromLatin1(formkit::tema_iconos));
    for (const formkit::dibujo& d : formkit::dibujos()) {
        const QString nombre = QString::fromLatin1(d.icono);
        EXPECT_TRUE(QIcon::hasThemeIcon(nombre)) << d.clave << ": falta " << d.icono;
        // Found is not enough: the theme's SVG files must render.
        EXPECT_FALSE(formkit::icono(QString::fromLatin1(d.clave)).pixmap(QSize(22, 22)).isNull())
            << d.clave << ": " << d.icono << " no se dibuja";
    }
}

TEST(iconos, sin_icono_queda_la_marca_de_texto) {
    // The key no_existe gives neither icon nor text, whereas calendario, checked at the end, has
    // an ellipsis as its mark.
    formkit::cuadro_icono l(nullptr, QStringLiteral("x"), QStringLiteral("no_existe"));
    EXPECT_TRUE(l.icono_actual().isNull());
    EXPECT_TRUE(l.text().isEmpty());
    QToolButton b;
    formkit::pon_icono(&b, QStringLiteral("cerrar"));
    EXPECT_FALSE(b.icon().isNull());
    EXPECT_EQ(formkit::marca(QStringLiteral("calendario")), QStringLiteral("\u2026"));
}

TEST(iconos, los_controles_del_kit_llevan_su_icono) {
    prueba::kit_prueba kit;
    kit->carpetas_recursos = {QStringLiteral(TARVO_DIBUJOS "/recursos")};
    formkit::ventana v(QStringLiteral("ficha"), QStringLiteral("Ficha de Prueba"), QStringLiteral("sin-ayuda"),
                       formkit::clase_barra::fondo);
    auto* guardar = new formkit::boton_guardar(v.cuerpo());
    guardar->setGeometry(10, 40, 120, 60);
    auto* fecha = new formkit::boton_fecha(v.cuerpo(), QStringLiteral("f"));
    fecha->setGeometry(140, 40, 30, 30);
    auto* duda = new formkit::boton_duda(v.cuerpo());
    duda->setGeometry(180, 40, 32, 32);
    v.resize(320, 160);
    v.show();
    auto* barra = static_cast<formkit::titulo_ventana*>(v.barra());
    EXPECT_FALSE(barra->salida->icon().isNull());
    // The downcast is unchecked and holds only because v was built with clase_barra::fondo; with
    // another bar class it would be undefined behaviour.
    EXPECT_FALSE(static_cast<formkit::titulo_ventana_fondo*>(barra)->fondo->pixmap().isNull());
    EXPECT_TRUE(barra->salida->text().isEmpty());
    EXPECT_EQ(guardar->Command1->text(), QStringLiteral("Guardar"));
    EXPECT_FALSE(guardar->Command1->icon().isNull());
    EXPECT_FALSE(fecha->Image1->icono_actual().isNull());
    EXPECT_TRUE(fecha->fecha->text().isEmpty());  // no text mark over the picture
    EXPECT_FALSE(duda->duda1->icono_actual().isNull());
    EXPECT_FALSE(duda->duda2->icono_actual().isNull());
    prueba::captura(v, QStringLiteral("kit_ficha"));

    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Tarvo"));
    formkit::titulo t(&principal, nullptr);
    principal.resize(600, 40);
    t.resize(600, 30);
    for (QToolButton* b : {t.Image1, t.Image2, t.Image3, t.Image4, t.Image5})
        EXPECT_FALSE(b->icon().isNull()) << qPrintable(b->objectName());
}

TEST(iconos, la_descripcion_del_boton_cabe_entera) {
    formkit::boton_cmd_img* b = formkit::boton_comando(QStringLiteral("b_agregar"), QStringLiteral("Agregar"),
                                                       QStringLiteral("Agregar Asiento"), QStringLiteral("nuevo"), 80, 56);
    EXPECT_FALSE(b->Image1->icono_actual().isNull());
    EXPECT_TRUE(b->descripcion_cabe());
    // The event is sent straight to the inner button, so hovering is imitated without moving the
    // pointer; a hover alone leaves accion() at 0.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(b->Command1, &entra);
    EXPECT_EQ(b->accion(), 0);
    prueba::captura(*b, QStringLiteral("boton_descripcion"));
    // A word wider than the button cannot be shown whole.
    b->pon_textos(QStringLiteral("X"), QStringLiteral("Supercalifragilisticoespialidoso"));
    EXPECT_FALSE(b->descripcion_cabe());
    delete b;
}

// The icons are drawn for the screen's pixel ratio and the control's size,
// never blown up from a smaller bitmap: at 200 % a 24-pixel button gets at
// least 48 device pixels, and a 56-pixel toolbar picture (larger than any
// size the theme draws natively) at least 112.
TEST(iconos, nitidos_a_125_y_200_por_ciento) {
    const QIcon i = formkit::icono(QStringLiteral("guardar"));
    for (int lado : {16, 24, 56})
        for (qreal razon : {1.0, 1.25, 2.0}) {
            const QPixmap p = i.pixmap(QSize(lado, lado), razon);
            // The logical size has to stay the requested one within half a pixel, which leaves
            // room for rounding, while the device size grows with the ratio: 56 at 1.25 needs 70
            // device pixels, and 70 / 1.25 is 56 again.
            EXPECT_NEAR(p.width() / p.devicePixelRatio(), lado, 0.5) << lado << " " << razon;
            EXPECT_GE(p.width(), qRound(lado * razon)) << lado << " " << razon;
        }
}

TEST(iconos, el_reloj_muestra_las_cifras_dibujadas) {
    prueba::kit_prueba kit;
    kit->carpetas_recursos = {QStringLiteral(TARVO_DIBUJOS "/recursos")};
    formkit::solohora r;
    QDateTime t(QDate(2026, 12, 21), QTime(10, 59, 59));
    // The clock reads t through a reference, so changing t and calling tic() moves it without
    // waiting for real time.
    r.ahora = [&] { return t; };
    r.resize(240, 90);
    r.tic();
    // Both sides go to RGB32 because QImage comparison also depends on the format, and a bitmap
    // file and a pixmap may come in different ones.
    auto imagen_de = [](const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    auto cifra = [](int d) {
        return QImage(QStringLiteral(TARVO_DIBUJOS "/recursos/numeros/nro-%1a.bmp").arg(d))
            .convertToFormat(QImage::Format_RGB32);
    };
    // The digits of 10:59:59, one per label from the tens of hours to the units of seconds.
    const int antes[] = {1, 0, 5, 9, 5, 9};
    std::array<qint64, 6> claves{};
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_FALSE(r.h[i]->pixmap().isNull()) << i;
        EXPECT_EQ(imagen_de(r.h[i]), cifra(antes[i])) << i;
        // cacheKey identifies the pixmap's contents, so the same key after the next tic() means
        // that the label still holds the same pixmap.
        claves[i] = r.h[i]->pixmap().cacheKey();
    }
    EXPECT_FALSE(r.dospuntos1->pixmap().isNull());
    t = t.addSecs(1);
    r.tic();
    const int despues[] = {1, 1, 0, 0, 0, 0};
    int cambiadas = 0;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(imagen_de(r.h[i]), cifra(despues[i])) << i;
        cambiadas += r.h[i]->pixmap().cacheKey() != claves[i];
    }
    // Going from 10:59:59 to 11:00:00 alters every digit but the first, so five labels change and
    // the tens of hours must keep its pixmap.
    EXPECT_EQ(cambiadas, 5);
    r.show();
    prueba::captura(r, QStringLiteral("reloj"));
}

// The switch's track and knobs, the count-down strip and the progress
// ball show the pictures drawn at build time.
TEST(iconos, interruptor_tira_y_bola_con_sus_dibujos) {
    prueba::kit_prueba kit;
    kit->carpetas_recursos = {QStringLiteral(TARVO_DIBUJOS "/recursos")};
    QWidget v;
    auto* caja = new QCheckBox(&v);
    // The switch is given v and this name, not a pointer to the box, so the two names have to
    // match.
    caja->setObjectName(QStringLiteral("Check1"));
    caja->hide();
    auto* si_no = new formkit::boton_si_no(&v, QStringLiteral("Check1"));
    si_no->setGeometry(10, 10, 80, 30);
    auto* tira = new formkit::backtime(&v);
    tira->setGeometry(10, 50, 200, 8);
    auto* barra = new formkit::progreso(&v);
    barra->setGeometry(10, 70, 200, 24);
    v.resize(220, 100);
    v.show();
    EXPECT_FALSE(si_no->fondo->pixmap().isNull());
    EXPECT_FALSE(si_no->elno->pixmap().isNull());
    EXPECT_FALSE(si_no->elsi->pixmap().isNull());
    EXPECT_FALSE(tira->Image1->pixmap().isNull());
    EXPECT_FALSE(barra->bola->pixmap().isNull());
    barra->pon_valor(40);
    tira->pon_eltiempo(30);
    prueba::captura(v, QStringLiteral("interruptor_tira_bola"));
    caja->setChecked(true);
    // The test calls refresca() itself after ticking the box and then looks for elsi; isVisible()
    // can be true only because v was shown before.
    si_no->refresca();
    EXPECT_TRUE(si_no->elsi->isVisible());
    prueba::captura(v, QStringLiteral("interruptor_si"));
}

}  // namespace
