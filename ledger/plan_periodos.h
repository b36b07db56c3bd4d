#pragma once
// The period list of the chart window: the rows of periodo, newest first,
// each labelled "dd/mm/aaaa - dd/mm/aaaa" and " C " when closed.
#include <QDate>
#include <QString>
#include <vector>

#include "core/base/resultado.h"

namespace core {
struct entorno;
struct globales;
}  // namespace core

namespace ledger {

struct periodo_lista {
    QDate desde;
    QDate hasta;
    bool cerrado = false;
    QString etiqueta;
};

// An empty periodo first receives 1 January to 31 December of this year,
// open; identical rows are listed once.
core::resultado<std::vector<periodo_lista>> lista_periodos(core::entorno& e);

// The chosen period becomes the selected one (c_periodo_*).
void publica_periodo(core::globales& g, const periodo_lista& p);

}  // namespace ledger
