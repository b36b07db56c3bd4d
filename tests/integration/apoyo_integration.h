#pragma once
// Shared by the integration tests: rules, templates, lines and accounts
// written straight into a started program's tables, and read back.
#include <QStringList>
#include <cstdint>

#include "integration/normas_modelo.h"
#include "tests/shell/apoyo_shell.h"

namespace prueba {

void pon_cuenta_integra(banco& b, const QString& codigo, const QString& nombre);
// A rule with every field filled from its number; its record number.
std::int64_t pon_norma(banco& b, const QString& numero, const QString& nombre = QStringLiteral("VENTAS"));
integration::norma norma_llena(const QString& numero);
std::int64_t pon_plantilla(banco& b, const QString& numero, const QString& nombre = QStringLiteral("DIARIO"));
std::int64_t pon_linea(banco& b, const QString& numero, const QString& nnorma);
// "numero|nnorma" per line of integrar, in record order.
QStringList lineas_integrar(banco& b);
// "numero|nombre|referencia" per row of integra, in record order.
QStringList filas_integra(banco& b);
// The numbers of normas in record order.
QStringList numeros_normas(banco& b);
// The first column of each row of a query, in its order.
QStringList lee(banco& b, const QString& sql);
// Shows the window as the active one.
void activa(QWidget& w);

}  // namespace prueba
