/*
 * Reads the variant without converting: a number asked for as text gives an empty text, not its
 * digits, and mostrar() picks the reader that matches the kind held.
 */
#include "core/base/valor.h"

#include "core/base/fecha.h"

namespace core {

QString valor::texto() const {
    if (auto p = std::get_if<QString>(&v_)) return *p;
    return {};
}

double valor::numero() const {
    if (auto p = std::get_if<double>(&v_)) return *p;
    return 0.0;
}

QDate valor::fecha() const {
    if (auto p = std::get_if<QDate>(&v_)) return *p;
    return {};
}

bool valor::logico() const {
    if (auto p = std::get_if<bool>(&v_)) return *p;
    return false;
}

QString valor::mostrar() const {
    switch (tipo()) {
    case tipo_valor::nulo: return {};
    case tipo_valor::texto: return texto();
    // Two decimals for display only: 1234.5 shows as 1234.50 and 0.004 as 0.00.
    case tipo_valor::numero: return QString::number(numero(), 'f', 2);
    case tipo_valor::fecha: return fecha_dma(fecha());
    case tipo_valor::logico: return logico() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    }
    return {};
}

}  // namespace core
