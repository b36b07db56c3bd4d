#pragma once
#include <QString>

namespace core {

// Word search: every word of buscado occurs in destino (capitals aside);
// a word given twice must occur twice.
bool f_compara(const QString& buscado, const QString& destino);

}  // namespace core
