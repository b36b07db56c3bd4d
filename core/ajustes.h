#pragma once
// The readers of the settings tables into the globals.
#include <QString>

namespace core {

struct entorno;

// Station, folders, connection test, system settings and colours. False
// when the installation cannot be reached: the caller ends the program.
bool var_sistema(entorno& e);
// Company n of `xcontrol` into the company globals, and three settings of `xsistema`.
bool datos_empresa(entorno& e, int n = 1);
// Fiscal printer and tax parameters.
void leer_impresora(entorno& e);
// After the parameters window: the fiscal printer settings that take effect
// at once, then the make and the 32-bit flag. True when either of these two
// changed, which only a restart puts into effect.
bool recargar_impresora(entorno& e);
// The company has a period; the first one is selected.
void periodo_defecto(entorno& e);
// The scratch table `fiscal`, made anew.
void crear_fiscal(entorno& e);
// "PNP", "THE FACTORY" or "NETSOFT" for a fiscal printer model.
QString nombre_impresora(const QString& modelo);

}  // namespace core
