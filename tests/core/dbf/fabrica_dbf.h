/*
 * Builds dBase tables and their memo files in memory, as raw bytes that a reader can be tested
 * against. The table builder gathers records in a body string through chained calls, and only
 * bytes() puts the header and field descriptors in front, so the counts and sizes there follow
 * from what was added. The two memo builders work alike: agrega pads each text to whole blocks and
 * returns its block number, which puntero turns into the text a memo field stores. Nothing here
 * checks its input.
 */
#pragma once
// dBase files written byte by byte for tests and benchmarks.
#include <QByteArray>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

// Low byte first, as dBase headers store numbers: le(0x1234, 2) gives 34 12. Bytes above the nth
// are dropped.
inline std::string le(std::uint64_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    return s;
}
// High byte first, the order .fpt files use: be(64, 2) gives 00 40.
inline std::string be(std::uint64_t v, int n) {
    std::string s;
    for (int i = n - 1; i >= 0; --i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    return s;
}

struct campo_prueba {
    std::string nombre;
    char tipo;
    int largo;
    int decimales = 0;
};

class fabrica_dbf {
public:
    fabrica_dbf(std::uint8_t version, std::uint8_t marca, std::vector<campo_prueba> campos)
        : version_(version), marca_(marca), campos_(std::move(campos)) {}

    // Each value is the field's raw bytes; shorter ones are padded with blanks.
    fabrica_dbf& registro(const std::vector<std::string>& valores, bool borrado = false) {
        std::string r(1, borrado ? '*' : ' ');
        for (size_t i = 0; i < campos_.size(); ++i) {
            // A record with too few values gets blank fields for the rest; values beyond the last
            // field are ignored.
            std::string v = i < valores.size() ? valores[i] : std::string();
            // resize also cuts, so a value longer than its field cannot shift the fields after it.
            v.resize(static_cast<size_t>(campos_[i].largo), ' ');
            r += v;
        }
        cuerpo_ += r;
        ++registros_;
        return *this;
    }
    // Overrides what the header claims.
    fabrica_dbf& declara_registros(std::uint32_t n) {
        // Zero means nothing was declared: bytes() then writes the real count, so a header
        // claiming 0 records needs a builder with none.
        declarados_ = n;
        return *this;
    }

    int largo_registro() const {
        // Starts at 1 for the deletion mark that registro puts before the fields.
        int n = 1;
        for (const auto& c : campos_) n += c.largo;
        return n;
    }

    QByteArray bytes() const {
        const bool visual = version_ >= 0x30 && version_ <= 0x32;
        // Two fields give 32 + 64 + 1 = 97 bytes; the Visual FoxPro versions add a 263-byte area
        // after the terminator, making 360.
        const int largo_cab = 32 + 32 * static_cast<int>(campos_.size()) + 1 + (visual ? 263 : 0);
        std::string h(32, '\0');
        h[0] = static_cast<char>(version_);
        // Bytes 1 to 3 are the last-update date, fixed so that equal input gives equal bytes.
        h[1] = 126;
        h[2] = 6;
        h[3] = 15;
        h.replace(4, 4, le(declarados_ ? declarados_ : registros_, 4));
        h.replace(8, 2, le(static_cast<std::uint64_t>(largo_cab), 2));
        h.replace(10, 2, le(static_cast<std::uint64_t>(largo_registro()), 2));
        h[29] = static_cast<char>(marca_);
        // Offsets count from the start of the record, whose byte 0 is the deletion mark.
        int desp = 1;
        for (const auto& c : campos_) {
            std::string d(32, '\0');
            // At most 10 bytes of the name are copied, so byte 10 stays zero and ends it.
            d.replace(0, std::min<size_t>(c.nombre.size(), 10), c.nombre.substr(0, 10));
            d[11] = c.tipo;
            d.replace(12, 4, le(static_cast<std::uint64_t>(desp), 4));
            d[16] = static_cast<char>(c.largo);
            d[17] = static_cast<char>(c.decimales);
            desp += c.largo;
            h += d;
        }
        h.push_back('\x0D');
        if (visual) h += std::string(263, '\0');
        std::string todo = h + cuerpo_;
        todo.push_back('\x1A');
        return QByteArray(todo.data(), static_cast<qsizetype>(todo.size()));
    }

private:
    std::uint8_t version_;
    std::uint8_t marca_;
    std::vector<campo_prueba> campos_;
    std::string cuerpo_;
    std::uint32_t registros_ = 0;
    std::uint32_t declarados_ = 0;
};

// An .fpt memo file with 64-byte blocks; memos land from block 8 on.
class fabrica_fpt {
public:
    std::uint32_t agrega(const std::string& texto, std::uint32_t tipo = 1) {
        // Taken before the text is appended. The 512-byte header fills blocks 0 to 7, so the first
        // memo is block 8; a 100-byte text takes 108 bytes with its prefix, hence two blocks, and
        // the next memo is block 10.
        const auto bloque = static_cast<std::uint32_t>(cuerpo_.size() / 64 + 8);
        std::string b = be(tipo, 4) + be(texto.size(), 4) + texto;
        // Rounds up to whole blocks: 64 bytes stay 64, 65 become 128.
        b.resize((b.size() + 63) / 64 * 64, '\0');
        cuerpo_ += b;
        return bloque;
    }
    QByteArray bytes() const {
        std::string h(512, '\0');
        // The header names the next free block, the number agrega would return next.
        h.replace(0, 4, be(cuerpo_.size() / 64 + 8, 4));
        h.replace(6, 2, be(64, 2));
        const std::string t = h + cuerpo_;
        return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
    }

private:
    std::string cuerpo_;
};

// A dBase III memo file (512-byte blocks, texts ended by 0x1A 0x1A), or a
// dBase IV one (blocks marked FF FF 08 00 with their length).
class fabrica_dbt {
public:
    explicit fabrica_dbt(bool dbase4) : dbase4_(dbase4) {}
    std::uint32_t agrega(const std::string& texto) {
        const auto bloque = static_cast<std::uint32_t>(cuerpo_.size() / 512 + 1);
        // The dBase IV length counts its own 8-byte prefix, so "abc" stores 11. The marker needs
        // its explicit length of 4 because it ends in a zero byte.
        std::string b = dbase4_ ? std::string("\xFF\xFF\x08\x00", 4) + le(texto.size() + 8, 4) + texto : texto + "\x1A\x1A";
        b.resize((b.size() + 511) / 512 * 512, '\0');
        cuerpo_ += b;
        return bloque;
    }
    QByteArray bytes() const {
        std::string h(512, '\0');
        h.replace(0, 4, le(cuerpo_.size() / 512 + 1, 4));
        if (dbase4_) h.replace(20, 2, le(512, 2));
        const std::string t = h + cuerpo_;
        return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
    }

private:
    bool dbase4_;
    std::string cuerpo_;
};

// Memo pointer as dBase writes it: ten digits, right-aligned.
inline std::string puntero(std::uint32_t bloque) {
    // The largest 32-bit number has ten digits, so the padding count never goes below zero.
    std::string s = std::to_string(bloque);
    return std::string(10 - s.size(), ' ') + s;
}

}  // namespace prueba
