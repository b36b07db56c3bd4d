#pragma once
// The offer of a field pick of the rule card: the fields of the source and,
// for the expression boxes, of the two annexes, each behind its prefix.
// Only the files' headers are read, read-only; a path never reaches a
// shell or SQL.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/base/resultado.h"

namespace integration {

// Which box the pick fills.
enum class destino_campos {
    fecha,      // date fields of the source
    campo,      // numeric fields of the source
    expresion,  // character, date and numeric fields of source and annexes
};

struct falla_campos {
    QString ruta;
    QString prefijo;  // "ORI.", "AR1." or "AR2."
    core::fallo f;
};

struct oferta_campos {
    QStringList entradas;             // prefix and field name, in file order
    std::vector<falla_campos> fallas;  // files that exist but are no readable table
};

// Appends to loscam2 the fields of one file whose type letter is in tipos,
// each behind prefijo. A path that names no file adds nothing and no
// failure; a file that cannot be read gives its failure.
core::hecho cargacampos(const QString& ruta, const QString& prefijo, const QString& tipos, QStringList& loscam2);

oferta_campos campos_para(destino_campos d, const QString& origen, const QString& anexo1, const QString& anexo2);

}  // namespace integration
