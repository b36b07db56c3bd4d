// Feeds arbitrary bytes to the layout reader: a layout that loads must save
// and load again unchanged, so the designer never alters what it did not touch.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/informe/diseno.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, size_t tam) {
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tam));
    auto d = core::informe::leer_diseno(b);
    if (!d) return 0;
    const QByteArray escrito = core::informe::escribir_diseno(d.valor());
    auto otra = core::informe::leer_diseno(escrito);
    if (!otra) {
        std::fprintf(stderr, "a saved layout does not load again: %s\n", qPrintable(otra.error().mensaje));
        std::abort();
    }
    if (core::informe::escribir_diseno(otra.valor()) != escrito) {
        std::fprintf(stderr, "a layout changed between two saves\n");
        std::abort();
    }
    return 0;
}
