#pragma once
// Whether a date lies in the selected accounting period.
#include <QDate>

namespace core {

struct entorno;

// Inside the selected period, both ends included, and the period is open:
// the test for adding, changing or deleting an entry.
bool f_verifica_periodo(const entorno& e, QDate fecha);

// Inside the selected period, both ends included, closed or not.
bool f_enperiodo(const entorno& e, QDate fecha);

}  // namespace core
