#pragma once
// Start and end of the program.
#include <QString>

#include "core/base/valor.h"

namespace core {

struct entorno;

// True when another instance runs on this program folder; otherwise takes
// the marker and returns false. An empty name counts as running.
bool ya_abierta(entorno& e, const QString& producto);

// The start-up routine: settings, tables, company 1, its period.
void inicio(entorno& e);

// The main program's steps up to the first window: folders from the program
// folder, the single-instance guard, inicio, version values, the catalogue
// check. False when the program must not go on (a second instance).
bool arrancar(entorno& e, const QString& carpeta_programa);

bool la_empresa(entorno& e);
QString f_regempresa(const valor& n);

// Ends the program at once, without a word: closes every table.
void salida_total(entorno& e);

// Ends the program, asking first unless swsalida is set; false when the
// user declines and the program goes on.
bool salida_sistema(entorno& e);

}  // namespace core
