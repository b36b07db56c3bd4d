// The designer's model: each step undoes and redoes to the same text, and
// what is saved reads back as the same layout.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "reports/diseno/modelo_diseno.h"

namespace prueba {
namespace {

using namespace reports::diseno;
namespace inf = core::informe;

// Makes a field of 30 by 5 mm. In a detail 6 mm high that leaves 1 mm to move down, which the
// limits in the tests below count on.
inf::elemento campo_de(const char* expresion, double x, double y) {
    inf::elemento e;
    e.tipo = inf::tipo_elemento::campo;
    e.expresion = QString::fromUtf8(expresion);
    e.x = x;
    e.y = y;
    e.ancho = 30;
    e.alto = 5;
    return e;
}

TEST(modelo_diseno, cada_paso_se_deshace_y_rehace_y_lo_guardado_se_lee_igual) {
    modelo_diseno m(inf::diseno_nuevo());
    const ref_banda detalle{clase_banda::detalle};
    const ref_banda titulo{clase_banda::titulo};
    // The steps depend on their order. mueve and redimensiona name no element: they act on the
    // selection, which agrega leaves on the label just added.
    struct paso {
        const char* nombre;
        std::function<core::hecho()> hacer;
    };
    const paso pasos[] = {
        {"banda de título", [&] { return m.alto_banda(titulo, 12.4); }},
        {"campo en el detalle", [&] { return m.agrega(detalle, campo_de("codigo", 10.3, 0)); }},
        {"etiqueta en el título",
         [&] {
             inf::elemento e;
             e.texto = QStringLiteral("Listado");
             e.ancho = 40;
             e.alto = 6;
             return m.agrega(titulo, e);
         }},
        {"mover", [&] { return m.mueve(5, 3); }},
        {"cambiar tamaño", [&] { return m.redimensiona(10, 2); }},
        {"grupo",
         [&] {
             inf::grupo g;
             g.nombre = QStringLiteral("cuenta");
             g.expresion = QStringLiteral("LEFT(codigo, 1)");
             return m.agrega_grupo(g);
         }},
        {"propiedad", [&] { return m.cambia(QStringLiteral("Máscara"), [](inf::diseno& d) {
                                d.detalle.elementos[0].mascara = QStringLiteral("999,999,999,999.99");
                            }); }},
    };
    // textos[0] is the layout before any step and textos[i] the one after step i, so the undo and
    // redo loops can compare by index.
    std::vector<QByteArray> textos{inf::escribir_diseno(m.d())};
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.nombre);
        auto h = p.hacer();
        ASSERT_TRUE(h.ok()) << h.error().mensaje.toStdString();
        textos.push_back(inf::escribir_diseno(m.d()));
        // A step that changed nothing would make its undo check meaningless, so each text must
        // differ from the one before.
        EXPECT_NE(textos.back(), textos[textos.size() - 2]);
    }
    // The label sits on the grid, moved and grown inside its band.
    const auto& e = m.d().titulo.elementos.at(0);
    // The label starts at 0,0 with 40 by 6 mm. Moving by 5 and 3 and growing by 10 and 2 gives 50
    // by 8 at 5,3, whose bottom at 11 fits the band of 12. Values off the grid were rounded to
    // whole millimetres: 12.4 to 12 and 10.3 to 10.
    EXPECT_DOUBLE_EQ(e.x, 5);
    EXPECT_DOUBLE_EQ(e.y, 3);
    EXPECT_DOUBLE_EQ(e.ancho, 50);
    EXPECT_DOUBLE_EQ(e.alto, 8);
    EXPECT_DOUBLE_EQ(m.d().titulo.alto, 12);
    EXPECT_DOUBLE_EQ(m.d().detalle.elementos.at(0).x, 10);
    // One stack entry per step: the move and the resize of the same label are not merged into one.
    ASSERT_EQ(m.pila().count(), static_cast<int>(std::size(pasos)));
    // Undoing step i must give the text from before it, textos[i - 1]. The index runs from the
    // count down to 1 because an unsigned one could not go below zero to end the loop.
    for (size_t i = std::size(pasos); i > 0; --i) {
        m.pila().undo();
        EXPECT_EQ(inf::escribir_diseno(m.d()), textos[i - 1]) << pasos[i - 1].nombre;
    }
    // Back at the starting point the model counts as unmodified, although the stack still holds
    // steps to redo.
    EXPECT_FALSE(m.modificado());
    for (size_t i = 1; i <= std::size(pasos); ++i) {
        m.pila().redo();
        EXPECT_EQ(inf::escribir_diseno(m.d()), textos[i]) << pasos[i - 1].nombre;
    }
    EXPECT_TRUE(m.modificado());

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("rep_prueba.json"));
    ASSERT_TRUE(inf::guardar_diseno(m.d(), ruta).ok());
    auto leido = inf::leer_diseno_archivo(ruta);
    ASSERT_TRUE(leido.ok()) << leido.error().mensaje.toStdString();
    EXPECT_EQ(inf::escribir_diseno(leido.valor()), textos.back());
}

TEST(modelo_diseno, lo_que_no_se_leeria_se_rechaza_sin_cambiar_nada) {
    modelo_diseno m(inf::diseno_nuevo());
    const ref_banda detalle{clase_banda::detalle};
    ASSERT_TRUE(m.agrega(detalle, campo_de("saldo", 0, 0)).ok());
    const QByteArray antes = inf::escribir_diseno(m.d());
    const int pasos = m.pila().count();

    // A move past the band's edges stops at them.
    ASSERT_TRUE(m.mueve(-50, 40).ok());
    // 0 - 50 would be outside the band, so x stops at 0. The move still succeeds and still takes a
    // place on the stack.
    EXPECT_DOUBLE_EQ(m.d().detalle.elementos[0].x, 0);
    EXPECT_DOUBLE_EQ(m.d().detalle.elementos[0].y, 1);  // the band is 6 mm, the field 5
    // A band never gets shorter than what it holds.
    ASSERT_TRUE(m.alto_banda(detalle, 2).ok());
    // The field now sits at y = 1 and is 5 mm high, so the requested 2 becomes 6.
    EXPECT_DOUBLE_EQ(m.d().detalle.alto, 6);
    // The height ended as it was, yet that call was also a step, so two undos are needed to return
    // to the first text.
    m.pila().undo();
    m.pila().undo();
    EXPECT_EQ(inf::escribir_diseno(m.d()), antes);

    // mensaje is a fragment that the refusal must contain, so each case has to fail for its own
    // reason.
    struct caso {
        const char* nombre;
        std::function<core::hecho()> hacer;
        const char* mensaje;
    };
    const caso malos[] = {
        {"banda más alta que la página", [&] { return m.alto_banda(detalle, 400); }, "no cabe en la página"},
        {"campo sin expresión",
         [&] { return m.cambia(QStringLiteral("x"), [](inf::diseno& d) { d.detalle.elementos[0].expresion.clear(); }); },
         "necesita \"expresion\""},
        {"variable de un grupo que no existe",
         [&] {
             return m.cambia(QStringLiteral("x"), [](inf::diseno& d) {
                 inf::variable v;
                 v.nombre = QStringLiteral("total");
                 v.expresion = QStringLiteral("saldo");
                 v.reinicia = inf::reinicio::grupo;
                 v.grupo = QStringLiteral("nada");
                 d.variables.push_back(v);
             });
         },
         "no existe el grupo"},
    };
    for (const auto& c : malos) {
        SCOPED_TRACE(c.nombre);
        auto h = c.hacer();
        ASSERT_FALSE(h.ok());
        EXPECT_TRUE(h.error().mensaje.contains(QString::fromUtf8(c.mensaje))) << h.error().mensaje.toStdString();
        EXPECT_EQ(inf::escribir_diseno(m.d()), antes);
        // Pushing a new step would drop the undone ones and leave pasos + 1, so an unchanged count
        // shows that the refused change never reached the stack.
        EXPECT_EQ(m.pila().count(), pasos + 2);  // the two undone steps stay to redo
    }

    for (int i = 0; i < inf::maximo_grupos; ++i) {
        inf::grupo g;
        g.nombre = QStringLiteral("g%1").arg(i);
        g.expresion = QStringLiteral("saldo");
        ASSERT_TRUE(m.agrega_grupo(g).ok());
    }
    // This group is well formed and its name is new, so the limit is the one thing that can refuse
    // it.
    inf::grupo once;
    once.nombre = QStringLiteral("once");
    once.expresion = QStringLiteral("saldo");
    EXPECT_FALSE(m.agrega_grupo(once).ok());
    EXPECT_EQ(m.d().grupos.size(), static_cast<size_t>(inf::maximo_grupos));
}

TEST(modelo_diseno, cortar_pegar_y_borrar_varios_a_la_vez) {
    modelo_diseno m(inf::diseno_nuevo());
    const ref_banda detalle{clase_banda::detalle};
    ASSERT_TRUE(m.agrega(detalle, campo_de("a", 0, 0)).ok());
    ASSERT_TRUE(m.agrega(detalle, campo_de("b", 40, 0)).ok());
    ASSERT_TRUE(m.agrega(detalle, campo_de("c", 80, 0)).ok());
    // The elements at the two ends are chosen and the middle one is not, so a mistake in the
    // indexes would show on b.
    m.selecciona({{detalle, 0}, {detalle, 2}});
    ASSERT_TRUE(m.mueve(0, 1).ok());
    EXPECT_DOUBLE_EQ(m.d().detalle.elementos[0].y, 1);
    EXPECT_DOUBLE_EQ(m.d().detalle.elementos[1].y, 0);
    EXPECT_DOUBLE_EQ(m.d().detalle.elementos[2].y, 1);
    // Removing one element shifts the indexes after it. Cutting 0 and 2 together must still leave
    // b.
    ASSERT_TRUE(m.corta().ok());
    ASSERT_EQ(m.d().detalle.elementos.size(), 1u);
    EXPECT_EQ(m.d().detalle.elementos[0].expresion, QStringLiteral("b"));
    m.selecciona({});
    ASSERT_TRUE(m.pega().ok());
    ASSERT_EQ(m.d().detalle.elementos.size(), 3u);
    // Pasted elements go after those already there and keep their order, so the band now holds b,
    // a, c, with a and c selected.
    EXPECT_EQ(m.d().detalle.elementos[2].expresion, QStringLiteral("c"));
    EXPECT_EQ(m.seleccion().size(), 2u);
    ASSERT_TRUE(m.borra().ok());
    EXPECT_EQ(m.d().detalle.elementos.size(), 1u);
    EXPECT_TRUE(m.seleccion().empty());
    m.pila().undo();
    EXPECT_EQ(m.d().detalle.elementos.size(), 3u);
    // Undo brings back the selection as well as the elements, so the next command acts on the same
    // two.
    EXPECT_EQ(m.seleccion().size(), 2u);

    // Carried into another band, keeping their places to each other.
    const ref_banda pie{clase_banda::pie_pagina};
    // c is named before a on purpose: that order decides their places in the new band and in the
    // selection.
    m.selecciona({{detalle, 2}, {detalle, 1}});
    // The 2 shifts x, from 80 to 82 and from 0 to 2, while the 4 is the height at which they land
    // in the footer: both were at 1 and both arrive at 4.
    ASSERT_TRUE(m.pasa(pie, 2, 4).ok());
    ASSERT_EQ(m.d().detalle.elementos.size(), 1u);
    ASSERT_EQ(m.d().pie_pagina.elementos.size(), 2u);
    EXPECT_EQ(m.d().pie_pagina.elementos[0].expresion, QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(m.d().pie_pagina.elementos[0].y, 4);
    EXPECT_DOUBLE_EQ(m.d().pie_pagina.elementos[1].y, 4);  // a was 1, as c was
    EXPECT_DOUBLE_EQ(m.d().pie_pagina.elementos[0].x, 82);
    EXPECT_DOUBLE_EQ(m.d().pie_pagina.elementos[1].x, 2);
    EXPECT_EQ(m.seleccion(), (std::vector<ref_elemento>{{pie, 0}, {pie, 1}}));
    // The move touches two bands but is one step, so a single undo restores both.
    m.pila().undo();
    EXPECT_EQ(m.d().detalle.elementos.size(), 3u);
    EXPECT_TRUE(m.d().pie_pagina.elementos.empty());
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

TEST(modelo_diseno, las_imagenes_quedan_dentro_de_la_instalacion) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("dibujos"));
    // The file is created empty, so the accepted cases depend on its place and existence and not
    // on picture data.
    QFile f(dir.filePath(QStringLiteral("dibujos/logo.png")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct caso {
        const char* nombre;
        QString ruta;
        const char* relativa;  // nullptr: refused
    };
    // The relative and the absolute form of the same file must give the same relative path. A path
    // that leaves the folder, one to a file that is not there and an empty one are refused alike.
    const caso casos[] = {
        {"relativa", QStringLiteral("dibujos/logo.png"), "dibujos/logo.png"},
        {"absoluta dentro", dir.filePath(QStringLiteral("dibujos/logo.png")), "dibujos/logo.png"},
        {"sale de la carpeta", QStringLiteral("../../etc/passwd"), nullptr},
        {"absoluta fuera", QStringLiteral("/etc/passwd"), nullptr},
        {"no existe", QStringLiteral("dibujos/otro.png"), nullptr},
        {"vacía", QString(), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The folder is passed with its final separator, in the same form as the reports folder.
        auto r = reports::diseno::imagen_en(dir.path() + QLatin1Char('/'), c.ruta);
        ASSERT_EQ(r.ok(), c.relativa != nullptr);
        if (r) EXPECT_EQ(r.valor(), QLatin1String(c.relativa));
        else EXPECT_EQ(r.error().mensaje, QStringLiteral("La imagen debe estar dentro de la carpeta del sistema"));
    }
}

}  // namespace
}  // namespace prueba
