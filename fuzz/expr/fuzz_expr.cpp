// Any text, parsed and evaluated against a padded row in both comparison
// modes: it must give a value or a typed error, never a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "core/expr/ambito.h"

namespace {

struct fila_fija {
    fila_fija()
        : fila({core::leer_tipo(QStringLiteral("tipo"), QStringLiteral("CHAR(2)")),
                core::leer_tipo(QStringLiteral("monto"), QStringLiteral("NUMERIC(12,2)")),
                core::leer_tipo(QStringLiteral("fecha"), QStringLiteral("DATE")),
                core::leer_tipo(QStringLiteral("activo"), QStringLiteral("LOGICAL"))}) {
        // Positions follow the declaration order above: 0 is tipo, 3 is activo.
        fila.pon(0, core::valor("FA"));
        fila.pon(1, core::valor(12.5));
        fila.pon(2, core::valor(QStringLiteral("2024-03-05")));
        fila.pon(3, core::valor(true));
    }
    core::expr::fila_en_memoria fila;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    // Built on the first input and reused, so later runs skip parsing the four types.
    static fila_fija f;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    // The flag drives the compile option, the text mode and the handling of unknown names
    // together, so two combinations run per input, not eight.
    for (bool mayusculas : {false, true}) {
        auto x = core::expr::expresion::compilar(texto, {mayusculas});
        if (!x) {
            // A refused text is a normal outcome if its error class is expresion; another class
            // traps, which the fuzzer records as a crash.
            if (x.error().clase != core::clase_fallo::expresion) __builtin_trap();
            continue;
        }
        // A fresh scope per pass keeps one mode's settings out of the other.
        core::expr::ambito am;
        am.fuente(QStringLiteral("ori"), f.fila, true);
        am.variable(QStringLiteral("xcosto"), core::valor(3.0));
        am.modo = mayusculas ? core::expr::modo_texto::sin_blancos_finales : core::expr::modo_texto::hasta_el_menor;
        am.desconocidos_sin_valor = mayusculas;
        auto r = am.evaluar(x.valor());
        if (!r && r.error().clase != core::clase_fallo::expresion) __builtin_trap();
    }
    return 0;
}
