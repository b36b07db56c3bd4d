#pragma once
// The integration run: for each template and each day of a range, every
// template line applies its rule to the day's live records of the rule's
// source, and the lines of one template and day become one held entry
// marked as integrated. Each source file is read once per run, its records
// placed on their days; each rule's texts are parsed once. Each entry,
// header and lines, is one transaction that takes its number inside it.
#include <QDate>
#include <QString>
#include <vector>

#include "core/base/resultado.h"
#include "integration/integra_modelo.h"

namespace core {
struct entorno;
class servicios;
}  // namespace core

namespace integration {

// The templates a run takes from the hub's listed templates (in list
// order): both ends marked, those whose number lies between them; one end,
// that template alone; none, the current one (actual, -1 when none).
std::vector<plantilla_integra> plantillas_a_procesar(const std::vector<plantilla_integra>& lista, int actual,
                                                     const QString& desde, const QString& hasta);

struct resultado_proceso {
    int lineas = 0;     // lines written
    int asientos = 0;   // entries written
    bool interrumpido = false;  // the user chose to leave the program, or gave up a lock
};

// Runs the templates over the days from desde to hasta (swapped when
// reversed). Rule faults go to srv as messages; a line text that fails for
// a record goes to the error report and gives no line. A failure of the
// journal's tables stops the run: the entries written before it stay whole.
core::resultado<resultado_proceso> procesa_integracion(core::entorno& e, core::servicios& srv,
                                                       const std::vector<plantilla_integra>& plantillas, QDate desde,
                                                       QDate hasta);

}  // namespace integration
