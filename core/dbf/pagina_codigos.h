#pragma once
// The code page of a dBase file, from its language-driver byte, and a
// converter of its bytes to UTF-8 built with iconv.
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/resultado.h"

namespace core {

// The Windows/DOS code page number a language-driver byte names; 0 when the
// byte names none (0x00, or a byte we do not know).
int pagina_de_marca(std::uint8_t marca);

class conversor_pagina {
public:
    // Single-byte pages are turned into a table once, so that converting a
    // record is a look-up per byte; double-byte pages go through iconv.
    static resultado<conversor_pagina> para(int pagina);

    int pagina() const { return pagina_; }
    // Appends the UTF-8 form of the bytes to fuera.
    void a_utf8(std::string_view bytes, std::string& fuera) const;

private:
    int pagina_ = 1252;
    bool doble_ = false;
    std::array<std::string, 128> alta_;  // bytes 0x80..0xFF
};

}  // namespace core
