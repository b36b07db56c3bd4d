#pragma once
// Periods, accounts, entries and lines written straight into a fresh
// company, and readings of what the tables hold.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "tests/shell/apoyo_shell.h"

namespace prueba {

// periodo holds exactly these rows, in this order.
struct fila_periodo {
    QDate desde;
    QDate hasta;
    bool cerrado = false;
};
void pon_periodos(banco& b, const std::vector<fila_periodo>& filas);
// Publishes a period as the selected one.
void selecciona(banco& b, QDate desde, QDate hasta, bool cerrado);

void pon_cuenta_cierre(banco& b, const QString& codigo);
std::int64_t pon_cabecera(banco& b, const QString& numero, QDate fecha, bool cierre = false);
void pon_renglon_cierre(banco& b, const QString& numero, QDate fecha, const QString& codigo, std::int64_t centimos,
                        bool cierre = false);

// Every row of a query, its columns joined by "|".
QStringList filas(banco& b, const QString& sql);
std::int64_t cuenta(banco& b, const QString& sql);

}  // namespace prueba
