#pragma once
// A read-only reader of dBase table files: dBase III, IV and 7, and the later
// variants with .fpt memos and the 0x30 header. The bytes come from the
// caller (a mapped file, a fuzzer); every length and offset is checked
// against their size before use.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/resultado.h"
#include "core/dbf/memo_dbf.h"
#include "core/dbf/pagina_codigos.h"

namespace core {

struct campo_dbf {
    QString nombre;    // as the file declares it
    char tipo = 'C';   // C N F D L M I Y T B G P
    int largo = 0;
    int decimales = 0;
    int desplazamiento = 0;  // from the start of the record, deletion flag included
    bool binario = false;    // a memo holding bytes, not text
};

struct cabecera_dbf {
    std::uint8_t version = 0;
    bool visual = false;   // 0x30 variants: binary memo pointers, B is a double
    bool nivel7 = false;   // dBase 7: 48-byte descriptors, big-endian integers
    std::uint32_t registros = 0;  // as the header says, deleted ones included
    int largo_cabecera = 0;
    int largo_registro = 0;
    std::uint8_t marca_pagina = 0;
    std::vector<campo_dbf> campos;
    bool tiene_memos() const;
    clase_memo memo() const;  // which memo file its memo fields point into
};

struct opciones_dbf {
    int pagina_sin_marca = 1252;  // for files whose header names no code page
};

// The value of one field of one record.
struct dato {
    enum class clase { texto, numero, entero, binario } tipo = clase::texto;
    std::string_view bytes;  // texto and binario: points into the file or into propio
    double numero = 0;
    std::int64_t entero = 0;
    std::string propio;      // converted text lives here
};

class lector_dbf {
public:
    // datos must outlive the reader; nombre names the file in messages.
    static resultado<lector_dbf> abrir(std::string_view datos, const QString& nombre, const opciones_dbf& op = {});

    const cabecera_dbf& cabecera() const { return cab_; }
    int pagina() const { return conv_.pagina(); }
    void pon_memo(memo_dbf m) { memo_ = std::move(m); }

    bool borrado(std::uint32_t i) const;
    // Decodes record i (0-based) into one dato per field.
    hecho lee(std::uint32_t i, std::vector<dato>& fuera) const;

private:
    hecho lee_campo(const campo_dbf& c, const char* p, std::uint32_t registro, dato& d) const;
    const char* registro(std::uint32_t i) const;

    std::string_view datos_;
    QString nombre_;
    cabecera_dbf cab_;
    conversor_pagina conv_;
    std::optional<memo_dbf> memo_;
};

// The declared type of the column that holds a field: the kind and width
// core::estructura reads back.
QString tipo_declarado(const cabecera_dbf& cab, const campo_dbf& c);

// The dBase type letter of a column of a loaded table, from its declared type.
char letra_dbf(const QString& declarado);

}  // namespace core
