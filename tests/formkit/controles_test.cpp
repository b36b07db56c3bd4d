// The kit's messages, confirmation and date picker show every control
// whole and Tab reaches it, at the designed size and over a main window at
// its restored size.
#include <gtest/gtest.h>

#include "formkit/calendario.h"
#include "formkit/mensaje.h"
#include "formkit/mensaje01.h"
#include "formkit/opcion.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/formkit/apoyo_kit.h"

namespace {

// The kit's windows need no started program: only the globals it reads.
struct solo_globales {
    struct globales_de {
        core::globales g;
    };
    std::unique_ptr<globales_de> e = std::make_unique<globales_de>();
};

TEST(controles, ventanas_del_kit) {
    prueba::kit_prueba kit;
    prueba::revisa_tabla<solo_globales>({
        {"mensaje02",
         [](solo_globales&) { return std::make_unique<formkit::mensaje02>(QStringLiteral("Datos guardados...")); }},
        {"mensaje_amplio",
         [](solo_globales&) {
             return std::make_unique<formkit::mensaje_amplio>(
                 QStringLiteral("El asiento no está actualizado: no se pueden agregar renglones..."));
         }},
        {"mensaje01",
         [](solo_globales&) { return std::make_unique<formkit::mensaje01>(QStringLiteral("Tome nota por favor")); }},
        {"opcion",
         [](solo_globales&) {
             return std::make_unique<formkit::opcion>(QStringLiteral("DESEA SALIR DEL SISTEMA?"),
                                                      QStringLiteral("Si, Salir!"));
         }},
        {"calendario", [](solo_globales&) { return std::make_unique<formkit::calendario>(QDate(2024, 3, 5)); }},
    });
}

}  // namespace
