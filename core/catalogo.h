#pragma once
// The walks over the table catalogue `xdatos`.
#include <QString>
#include <QStringList>
#include <functional>

namespace core {

struct entorno;

// Opens and closes every catalogued table once, so missing ones are installed
// and unreadable ones reported before anybody works.
void ubica_archivo(entorno& e);

// Rebuilds each system table from its template and puts its rows back, each
// table in one transaction: an interruption leaves the old table whole.
// antes_de_confirmar lets tests break in at the last moment.
void reconstruir3(entorno& e, const std::function<bool(const QString&)>& antes_de_confirmar = {});

// The file organisation: packs and reindexes every catalogued table it can
// take for exclusive use. Returns the tables it could not take.
QStringList indices(entorno& e);

}  // namespace core
