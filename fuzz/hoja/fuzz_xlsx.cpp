// Feeds arbitrary bytes to the XLSX reader, as a whole workbook.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "core/hoja/lector_xlsx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, size_t tam) {
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tam));
    auto h = core::leer_xlsx(b, QStringLiteral("fuzz.xlsx"));
    if (h) (void)h.valor().en(1, 1);
    return 0;
}
