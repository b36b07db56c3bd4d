#pragma once
// Accounts and entry lines written straight into a fresh company, and
// readings of what the tables hold.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "tests/shell/apoyo_shell.h"

namespace prueba {

std::int64_t pon_cuenta(banco& b, const QString& tabla, const QString& codigo, const QString& nombre = {});
std::int64_t pon_linea(banco& b, const QString& codigo, QDate fecha, std::int64_t centimos, bool actual = true,
                       const QString& numero = QStringLiteral("0000000001"), const QString& presupu = {});
// Every codigo of a table (or one column) in code order.
QStringList columna(banco& b, const QString& sql);
std::int64_t cuenta_filas(banco& b, const QString& sql);
// Selects the year 2024 as the open period.
void periodo_2024(banco& b);

}  // namespace prueba
