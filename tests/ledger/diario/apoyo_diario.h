#pragma once
// Entry headers written straight into a fresh company; lines, accounts and
// readings come from the chart's test support.
#include <QDate>
#include <QString>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>

#include "tests/shell/apoyo_shell.h"

namespace prueba {

std::int64_t pon_asiento(banco& b, const QString& numero, QDate fecha, bool actual = true, bool compras = false,
                         bool ventas = false);
// Shows a card and waits until it is the active window, so that Tab and
// the mouse move the focus as they do for a user.
void muestra_activa(QWidget& v);
// Types into a box from scratch.
void escribe(QLineEdit* caja, const QString& texto);
// The withholding voucher counter of contador.
void pon_contador(banco& b, const QString& com_ret);
// The hub's work tables standing on the entry and, when given, its line,
// as the line card reads them.
void sobre_asiento(banco& b, std::int64_t asiento, std::int64_t renglon = 0);

}  // namespace prueba
