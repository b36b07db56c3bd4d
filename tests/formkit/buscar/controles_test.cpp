// The search-and-pick windows show every control whole and Tab reaches
// them, at the designed size and over a main window at its restored size.
#include <gtest/gtest.h>

#include "formkit/buscar/busca.h"
#include "formkit/buscar/buscar3.h"
#include "tests/apoyo/revisa_ventana.h"
#include "tests/formkit/buscar/apoyo_buscar.h"

namespace {

using prueba::etiqueta_cuentas;
using prueba::libro_prueba;

TEST(controles, ventanas_de_busqueda) {
    prueba::revisa_tabla<libro_prueba>({
        {"busca", [](libro_prueba& l) { return std::make_unique<formkit::busca>(*l.e, etiqueta_cuentas); }},
        {"buscar3", [](libro_prueba& l) { return std::make_unique<formkit::buscar3>(*l.e, etiqueta_cuentas); }},
    });
}

}  // namespace
