// The rights test against denied lists of 21-character pieces.
#include <gtest/gtest.h>

#include "core/rutinas/derechos.h"
#include "tests/apoyo/instalacion_prueba.h"

namespace {

// A stored piece: the key padded to 20 with blanks, then "_".
QString pieza(const char* clave, int blancos) { return QString::fromUtf8(clave) + QString(blancos, QLatin1Char(' ')) + QLatin1Char('_'); }

struct caso {
    const char* nombre;
    const char* clave;
    bool negada;
};

TEST(f_negada, piezas_rellenas_y_cortadas) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // "contab_compro" is 13 characters; "reportes_editor_nombre" (22) is kept cut to 20.
    e->g.c_negadas = pieza("contab_compro", 7) + pieza("reportes_editor_nomb", 0) + pieza("listin", 14);
    // A key is denied only if it matches a whole piece, blanks and "_" included. "contab" only
    // begins one and "compro" only ends one. "reportes_editor_nombre" is cut to 20 characters
    // before comparing, so it is found, while "reportes_editor" needs 5 blanks where the piece
    // goes on with "_nomb". The empty key would need 20 blanks in a row, and the longest run here
    // is 14. Case counts.
    constexpr caso casos[] = {
        {"clave rellenada", "contab_compro", true},
        {"otra pieza", "listin", true},
        {"principio de una clave", "contab", false},
        {"final de una clave", "compro", false},
        {"clave larga cortada a 20", "reportes_editor_nombre", true},
        {"la misma clave ya cortada", "reportes_editor_nomb", true},
        {"prefijo de la cortada", "reportes_editor", false},
        {"mayusculas", "CONTAB_COMPRO", false},
        {"con blancos a la izquierda", " listin", false},
        {"clave vacia", "", false},
        {"no negada", "contabilidad", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(core::f_negada(*e, QString::fromUtf8(c.clave)), c.negada);
    }
}

TEST(f_negada, lista_vacia_no_niega_nada) {
    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    auto e = ins.arrancar(srv);
    // Emptied by hand, so the result does not hang on what the start put there. Even the empty key
    // must not match.
    e->g.c_negadas.clear();
    for (const char* clave : {"contabilidad", "", "usuario"}) EXPECT_FALSE(core::f_negada(*e, QString::fromUtf8(clave)));
}

}  // namespace
