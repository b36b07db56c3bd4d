#pragma once
// What the integration hub reads and writes: the templates that pass its
// search (number range compared on trimmed numbers, words of the name),
// the current template's lines, the range marks of its "*" column, and
// the deletions, each in one transaction.
#include <QString>
#include <vector>

#include "core/base/resultado.h"
#include "integration/integra_modelo.h"

namespace core {
struct entorno;
}

namespace integration {

// The two ends of the marked range: template numbers, empty when unmarked.
struct marcas_rango {
    QString desde;
    QString hasta;
};

// A click on the "*" button of the row numbered n.
void marca_rango(marcas_rango& m, const QString& n);
// Whether the row numbered n shows the check mark.
bool en_rango(const marcas_rango& m, const QString& n);

struct busqueda_integra {
    QString desde;     // the last characters of the number, as text, at least this
    QString hasta;     // and at most this
    QString palabras;  // every word in the name
};

// Whether a template passes the search; numbers compared trimmed.
bool pasa_busqueda(const busqueda_integra& b, const plantilla_integra& p);

// The templates that pass, by number, each with its record number.
core::resultado<std::vector<plantilla_integra>> carga_plantillas(core::entorno& e, const busqueda_integra& b);
// The lines of the template, in stored order.
core::resultado<std::vector<renglon_integra>> carga_renglones(core::entorno& e, const QString& numero);

// The template's lines, then its row: one transaction.
core::hecho borra_plantilla(core::entorno& e, std::int64_t registro);
core::hecho borra_renglon(core::entorno& e, std::int64_t registro);

}  // namespace integration
