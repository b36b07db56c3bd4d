// Feeds arbitrary bytes to the XLS reader, as a whole compound file.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "core/hoja/lector_xls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, size_t tam) {
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tam));
    auto h = core::leer_xls(b, QStringLiteral("fuzz.xls"));
    if (h) (void)h.valor().en(1, 1);
    return 0;
}
