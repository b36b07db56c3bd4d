// Feeds arbitrary bytes to the dBase reader: a table file and, after the
// split its first two bytes name, a memo file. Every record is decoded.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/dbf/lector_dbf.h"
#include "core/dbf/memo_dbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, size_t tam) {
    if (tam < 2) return 0;
    const size_t corte = std::min<size_t>(tam - 2, static_cast<size_t>(datos[0] | datos[1] << 8) * 4);
    const std::string_view todo(reinterpret_cast<const char*>(datos) + 2, tam - 2);
    const std::string_view tabla = todo.substr(0, corte == 0 ? todo.size() : corte);
    const std::string_view memo = corte == 0 ? std::string_view() : todo.substr(corte);
    auto l = core::lector_dbf::abrir(tabla, QStringLiteral("fuzz.dbf"));
    if (!l) return 0;
    const core::cabecera_dbf& cab = l.valor().cabecera();
    if (cab.tiene_memos() && !memo.empty())
        if (auto m = core::memo_dbf::abrir(memo, cab.memo(), QStringLiteral("fuzz.fpt"))) l.valor().pon_memo(std::move(m.valor()));
    std::vector<core::dato> fila;
    for (std::uint32_t i = 0; i < cab.registros; ++i) {
        (void)l.valor().borrado(i);
        if (!l.valor().lee(i, fila)) continue;
        for (const core::dato& d : fila) {
            // Touch every byte a value points at, so a bad view shows.
            volatile char x = 0;
            for (const char c : d.bytes) x = static_cast<char>(x ^ c);
        }
    }
    return 0;
}
