/*
 * Finds the bytes of one memo by block number in a memo file held in memory. abrir settles the
 * block size from the header; lee turns a block into an offset and takes the length from the fpt
 * block header, the dBase IV block header or the dBase III end mark. The views it returns point
 * into the caller's bytes.
 */
#include "core/dbf/memo_dbf.h"

#include "core/dbf/bytes.h"

namespace core {

namespace {

fallo danado(const QString& nombre, const QString& que) {
    return hacer_fallo(clase_fallo::formato, QStringLiteral("El archivo de memos %1 está dañado: %2").arg(nombre, que),
                       nombre);
}

}  // namespace

resultado<memo_dbf> memo_dbf::abrir(std::string_view datos, clase_memo clase, const QString& nombre) {
    memo_dbf m;
    m.datos_ = datos;
    m.clase_ = clase;
    m.nombre_ = nombre;
    // This minimum also keeps the header reads at offsets 6 and 20 inside the data.
    if (datos.size() < 512) return danado(nombre, QStringLiteral("no tiene cabecera completa"));
    if (clase == clase_memo::fpt) {
        m.bloque_ = be16(datos.data() + 6);
        if (m.bloque_ == 0) return danado(nombre, QStringLiteral("el tamaño de bloque es cero"));
    } else {
        // dBase IV keeps its block size in the header; dBase III always uses 512.
        const std::uint32_t b4 = le16(datos.data() + 20);
        // A value that is no positive multiple of 64 falls back: 1024 is kept, 0 and 100 give 512.
        // So bloque_ is never zero.
        m.bloque_ = (b4 >= 64 && b4 % 64 == 0) ? b4 : 512;
    }
    return m;
}

resultado<std::string_view> memo_dbf::lee(std::uint64_t bloque) const {
    if (bloque == 0) return std::string_view();
    const std::uint64_t inicio = bloque * bloque_;
    // An fpt memo may not start inside the first 512 bytes: with blocks of 64, block 7 (448) is
    // refused and block 8 (512) accepted.
    if (inicio >= datos_.size() || inicio < (clase_ == clase_memo::fpt ? 512u : bloque_))
        return danado(nombre_, QStringLiteral("un memo apunta al bloque %1, fuera del archivo").arg(bloque));
    const char* p = datos_.data() + inicio;
    const std::uint64_t resto = datos_.size() - inicio;
    if (clase_ == clase_memo::fpt) {
        if (resto < 8) return danado(nombre_, QStringLiteral("el bloque %1 está incompleto").arg(bloque));
        const std::uint64_t largo = be32(p + 4);
        // The 8 bytes come off resto, already known to be at least 8, so the subtraction cannot
        // wrap.
        if (largo > resto - 8)
            return danado(nombre_, QStringLiteral("el memo del bloque %1 declara más bytes de los que hay").arg(bloque));
        return std::string_view(p + 8, static_cast<size_t>(largo));
    }
    // dBase IV marks its blocks and gives their length, header included.
    if (resto >= 8 && static_cast<unsigned char>(p[0]) == 0xFF && static_cast<unsigned char>(p[1]) == 0xFF &&
        p[2] == 0x08 && p[3] == 0x00) {
        const std::uint64_t largo = le32(p + 4);
        // A stored length of 20 means 12 bytes of text. Anything under 8 would wrap in the
        // subtraction below, so it is refused first.
        if (largo < 8 || largo - 8 > resto - 8)
            return danado(nombre_, QStringLiteral("el memo del bloque %1 declara más bytes de los que hay").arg(bloque));
        return std::string_view(p + 8, static_cast<size_t>(largo - 8));
    }
    // dBase III: the text runs to its end-of-file mark.
    const std::string_view resto_v(p, static_cast<size_t>(resto));
    // Without a mark the memo takes everything up to the end of the file.
    const size_t fin = resto_v.find('\x1A');
    return resto_v.substr(0, fin == std::string_view::npos ? resto_v.size() : fin);
}

}  // namespace core
