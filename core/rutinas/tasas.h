#pragma once
// Rates in force on a date: exchange factors from `moneda`, VAT from `xivas`.
#include <QDate>
#include <QString>

namespace core {

struct entorno;

// The factor from one currency to another on a date, rounded to 5 decimals;
// 1 when none is stored.
double f_cambio(entorno& e, QDate fecha, const QString& de, const QString& a);
double f_cambio(entorno& e, const QString& fecha_dma, const QString& de, const QString& a);

// The VAT rate in percent of a class ("A" to "D") on a date; 0 for any other
// class and when no rate is stored.
double eliva(entorno& e, QDate fecha, const QString& clase);
double eliva(entorno& e, const QString& fecha_dma, const QString& clase);
inline double f_eliva(entorno& e, QDate fecha, const QString& clase) { return eliva(e, fecha, clase); }

}  // namespace core
