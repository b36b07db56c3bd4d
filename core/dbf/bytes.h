/*
 * Puts integers together byte by byte, so neither the alignment of p nor the machine's byte order
 * matters; the caller guarantees that the bytes exist.
 */
#pragma once
// Little- and big-endian integers read from bytes of a file.
#include <cstdint>
#include <cstring>

namespace core {

// Through unsigned char, 0xFF gives 255; a signed char would extend its sign over the higher bytes
// of the OR.
inline std::uint32_t byte_en(const char* p, int i) { return static_cast<unsigned char>(p[i]); }
inline std::uint16_t le16(const char* p) { return static_cast<std::uint16_t>(byte_en(p, 0) | byte_en(p, 1) << 8); }
inline std::uint32_t le32(const char* p) {
    return byte_en(p, 0) | byte_en(p, 1) << 8 | byte_en(p, 2) << 16 | byte_en(p, 3) << 24;
}
inline std::uint64_t le64(const char* p) { return le32(p) | static_cast<std::uint64_t>(le32(p + 4)) << 32; }
inline std::uint16_t be16(const char* p) { return static_cast<std::uint16_t>(byte_en(p, 0) << 8 | byte_en(p, 1)); }
inline std::uint32_t be32(const char* p) {
    return byte_en(p, 0) << 24 | byte_en(p, 1) << 16 | byte_en(p, 2) << 8 | byte_en(p, 3);
}
inline double le_doble(const char* p) {
    const std::uint64_t b = le64(p);
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

}  // namespace core
