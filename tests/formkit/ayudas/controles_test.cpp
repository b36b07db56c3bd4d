// Every control of the calculator and the help windows is shown whole
// inside its window and Tab reaches it, at the designed size and over a
// main window at its restored size.
#include <gtest/gtest.h>

#include <QTest>

#include "formkit/ayudas/calculadora.h"
#include "formkit/ayudas/contacto.h"
#include "formkit/ayudas/forma_eldetalle.h"
#include "formkit/ayudas/his_calculo.h"
#include "formkit/ayudas/manual.h"
#include "formkit/ayudas/menu_cambio.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/formkit/ayudas/apoyo_ayudas.h"

namespace {

using prueba::programa;

TEST(controles, ventanas_de_ayuda) {
    prueba::revisa_tabla<programa>({
        {"calculadora",
         [](programa& p) {
             auto c = std::make_unique<formkit::calculadora>(*p.e, p.srv);
             // The widest result the amount format gives.
             for (const QChar t : QStringLiteral("999999999999=*-1"))
                 c->boton(formkit::calculadora_modelo::boton_de_tecla(t))->click();
             return c;
         },
         {.orden = {"igual"}, .sin_tab = {"historial"}}},
        {"contacto", [](programa& p) { return std::make_unique<formkit::contacto>(p.e->inst); }, {}},
        {"forma_eldetalle",
         [](programa&) {
             return std::make_unique<formkit::forma_eldetalle>(QStringLiteral("Detalle"), QStringLiteral("texto"));
         },
         {}},
        {"forma_campomemo",
         [](programa&) {
             return std::make_unique<formkit::forma_campomemo>(QStringLiteral("Memo"), QStringLiteral("texto"));
         },
         {}},
        {"manual", [](programa& p) { return std::make_unique<formkit::manual>(*p.e); }, {}},
    });
}

TEST(controles, menu_de_cambio) {
    formkit::ventana origen(QStringLiteral("origen_prueba"), QStringLiteral("Origen"));
    prueba::revisa_tabla<programa>({
        {"menu_cambio", [&](programa& p) { return std::make_unique<formkit::menu_cambio>(*p.e, p.srv, &origen); }},
    });
}

TEST(controles, historial_de_la_calculadora) {
    programa p;
    formkit::calculadora_modelo m(*p.e);
    for (const char* t : {"1+1", "2*3"}) {
        for (const QChar ch : QString::fromLatin1(t)) m.pulsa(formkit::calculadora_modelo::boton_de_tecla(ch));
        m.pulsa(QStringLiteral("igual"));
    }
    // The waste bin is a picture for the mouse.
    prueba::revisa_en_tamanos(p.e->g, [&] { return std::make_unique<formkit::his_calculo>(*p.e, m, p.srv); },
                              {.sin_tab = {"papelera"}});
}

}  // namespace
