#pragma once
// Entry headers written straight into a fresh company; lines, accounts and
// readings come from the chart's test support.
#include <QDate>
#include <QString>
#include <cstdint>

#include "tests/shell/apoyo_shell.h"

namespace prueba {

std::int64_t pon_asiento(banco& b, const QString& numero, QDate fecha, bool actual = true, bool compras = false,
                         bool ventas = false);
// The withholding voucher counter of contador.
void pon_contador(banco& b, const QString& com_ret);

}  // namespace prueba
