#pragma once
// Rates in force on a date: exchange factors from `moneda`, VAT from `xivas`.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/resultado.h"

namespace core {

struct entorno;

// The factor from one currency to another on a date, rounded to 5 decimals;
// 1 when none is stored.
double f_cambio(entorno& e, QDate fecha, const QString& de, const QString& a);
double f_cambio(entorno& e, const QString& fecha_dma, const QString& de, const QString& a);

// The VAT rates of xivas, read once for many look-ups (a report's rows).
class tasas_iva {
public:
    // Reads xivas, closing it again and selecting back the caller's table.
    static resultado<tasas_iva> lee(entorno& e);
    // The rate of a class ("A" to "D", any case) on a date: the row of the
    // newest date on or before it, of two rows of one date the later stored.
    // A row with an empty date is older than every dated row; a null date
    // finds only those. 0 for any other class and when no row is that old.
    double tasa(QDate fecha, const QString& clase) const;

private:
    struct fila {
        QString fecha;  // ISO, empty for none
        std::int64_t recno = 0;
        double iva[4] = {};
    };
    std::vector<fila> filas_;  // by date, then record number
};

// The VAT rate in percent of a class ("A" to "D") on a date, as
// tasas_iva::tasa gives it; 0 with "Problemas con el IVA" for a date that
// is not one or a table that cannot be read.
double eliva(entorno& e, QDate fecha, const QString& clase);
double eliva(entorno& e, const QString& fecha_dma, const QString& clase);
inline double f_eliva(entorno& e, QDate fecha, const QString& clase) { return eliva(e, fecha, clase); }

}  // namespace core
