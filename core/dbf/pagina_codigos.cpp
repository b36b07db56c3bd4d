/*
 * Maps language-driver bytes to code pages and converts text in those pages to UTF-8.
 * conversor_pagina::para checks that iconv knows the page and, for a single-byte page, stores the
 * UTF-8 form of each high byte; a_utf8 then only looks bytes up. For a double-byte page no table
 * is built, and a_utf8 opens an iconv handle on each call.
 */
#include "core/dbf/pagina_codigos.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace core {

namespace {

struct marca_pagina {
    std::uint8_t marca;
    int pagina;
};

// Language-driver bytes as the dBase family writes them.
constexpr marca_pagina marcas[] = {
    {0x01, 437},  {0x02, 850},  {0x03, 1252}, {0x04, 10000}, {0x08, 865},  {0x09, 437},  {0x0A, 850},
    {0x0B, 437},  {0x0D, 437},  {0x0E, 850},  {0x0F, 437},   {0x10, 850},  {0x11, 437},  {0x12, 850},
    {0x13, 932},  {0x14, 850},  {0x15, 437},  {0x16, 850},   {0x17, 865},  {0x18, 437},  {0x19, 437},
    {0x1A, 850},  {0x1B, 437},  {0x1C, 863},  {0x1D, 850},   {0x1F, 852},  {0x22, 852},  {0x23, 852},
    {0x24, 860},  {0x25, 850},  {0x26, 866},  {0x37, 850},   {0x40, 852},  {0x4D, 936},  {0x4E, 949},
    {0x4F, 950},  {0x50, 874},  {0x57, 1252}, {0x58, 1252},  {0x59, 1252}, {0x64, 852},  {0x65, 866},
    {0x66, 865},  {0x67, 861},  {0x6A, 737},  {0x6B, 857},   {0x6C, 863},  {0x78, 950},  {0x79, 949},
    {0x7A, 936},  {0x7B, 932},  {0x7C, 874},  {0x7D, 1255},  {0x7E, 1256}, {0x86, 737},  {0x87, 852},
    {0x88, 857},  {0x96, 10007}, {0xC8, 1250}, {0xC9, 1251}, {0xCA, 1254}, {0xCB, 1253}, {0xCC, 1257},
};

// Pages whose iconv name is not \"CP\" plus the number; nullptr sends nombre_de to that general
// form, as in 1252 giving CP1252.
const char* nombre_iconv(int pagina) {
    switch (pagina) {
    case 10000: return "MACINTOSH";
    case 10007: return "MAC-CYRILLIC";
    default: return nullptr;
    }
}

// In these pages one character may take two bytes, so a table indexed by a single byte cannot
// convert them.
bool es_doble(int pagina) { return pagina == 932 || pagina == 936 || pagina == 949 || pagina == 950; }

// Owns one iconv descriptor and closes it on destruction. Copying is deleted because two owners
// would close the same descriptor twice. Check valido before calling convierte.
class manejador_iconv {
public:
    explicit manejador_iconv(const std::string& desde) : h_(iconv_open("UTF-8", desde.c_str())) {}
    ~manejador_iconv() {
        if (valido()) iconv_close(h_);
    }
    manejador_iconv(const manejador_iconv&) = delete;
    manejador_iconv& operator=(const manejador_iconv&) = delete;
    bool valido() const { return h_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; a byte iconv refuses becomes U+FFFD.
    void convierte(std::string_view bytes, std::string& fuera) {
        // iconv wants a non-const pointer to the input, though it does not write to it.
        char* ent = const_cast<char*>(bytes.data());
        size_t quedan = bytes.size();
        char buf[512];
        // A call with null buffers puts the descriptor back in its initial state, so nothing
        // carries over from an earlier conversion.
        iconv(h_, nullptr, nullptr, nullptr, nullptr);
        while (quedan > 0) {
            char* sal = buf;
            size_t libre = sizeof buf;
            const size_t r = iconv(h_, &ent, &quedan, &sal, &libre);
            // Appended before the error test, since iconv may have converted good characters ahead
            // of the byte it stopped at.
            fuera.append(buf, static_cast<size_t>(sal - buf));
            // E2BIG only means that buf is full, and the next round goes on from ent. Other
            // errors, a character cut off at the end included, drop one byte, so the loop always
            // advances.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                fuera.append("\xEF\xBF\xBD");
                ++ent;
                --quedan;
                iconv(h_, nullptr, nullptr, nullptr, nullptr);
            }
        }
    }

private:
    iconv_t h_;
};

std::string nombre_de(int pagina) {
    if (const char* n = nombre_iconv(pagina)) return n;
    return "CP" + std::to_string(pagina);
}

}  // namespace

int pagina_de_marca(std::uint8_t marca) {
    for (const marca_pagina& m : marcas)
        if (m.marca == marca) return m.pagina;
    return 0;
}

resultado<conversor_pagina> conversor_pagina::para(int pagina) {
    conversor_pagina c;
    c.pagina_ = pagina;
    c.doble_ = es_doble(pagina);
    // Opened for double-byte pages too, so that a page iconv lacks is refused here and not at the
    // first conversion.
    manejador_iconv h(nombre_de(pagina));
    if (!h.valido())
        return hacer_fallo(clase_fallo::formato,
                           QStringLiteral("La página de códigos %1 no está disponible en este equipo").arg(pagina));
    if (c.doble_) return c;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char byte = static_cast<char>(b);
        // Byte 0xE9 goes to index 0x69; a_utf8 subtracts the same 0x80.
        std::string& s = c.alta_[static_cast<size_t>(b - 0x80)];
        h.convierte(std::string_view(&byte, 1), s);
        // A byte the page leaves undefined keeps its Latin-1 reading, as Windows does.
        if (s.empty() || s == "\xEF\xBF\xBD") s = QString(QChar(b)).toStdString();
    }
    return c;
}

// Needs a converter made by para: in a default-constructed one the strings for the high bytes are
// empty.
void conversor_pagina::a_utf8(std::string_view bytes, std::string& fuera) const {
    if (doble_) {
        manejador_iconv h(nombre_de(pagina_));
        h.convierte(bytes, fuera);
        return;
    }
    for (const char ch : bytes) {
        // char may be signed, and then 0xE9 would read as -23, pass the test below 0x80 and be
        // copied raw.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) fuera.push_back(ch);
        else fuera.append(alta_[b - 0x80]);
    }
}

}  // namespace core
