#pragma once
// The memo file beside a dBase table: .dbt (dBase III and IV) or .fpt.
// Every block number and length is checked against its size.
#include <QString>
#include <cstdint>
#include <string_view>

#include "core/base/resultado.h"

namespace core {

enum class clase_memo { dbt, fpt };

class memo_dbf {
public:
    memo_dbf() = default;
    // datos must outlive the reader.
    static resultado<memo_dbf> abrir(std::string_view datos, clase_memo clase, const QString& nombre);

    // The bytes of the memo in that block; empty for block 0.
    resultado<std::string_view> lee(std::uint64_t bloque) const;
    const QString& nombre() const { return nombre_; }

private:
    std::string_view datos_;
    clase_memo clase_ = clase_memo::dbt;
    std::uint32_t bloque_ = 512;
    QString nombre_;
};

}  // namespace core
