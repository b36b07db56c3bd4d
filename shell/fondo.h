#pragma once
// The background choice file fondo_sistema.dat in the program folder: one
// path relative to that folder, without a line end.
#include <QString>
#include <QStringList>

namespace shell {

inline const QString fondo_defecto = QStringLiteral("fondos/fondo_sistema.jpg");

// The picture to show, as a full path: the file's path when that picture
// exists, else the default, written back into the file.
QString lee_fondo(const QString& carpeta_programa);
bool graba_fondo(const QString& carpeta_programa, const QString& ruta);

// The pictures "fondo_*.jpg" of the backgrounds folder, each as that
// folder ("fondos/" by default) plus its name, in name order.
QStringList fondos_disponibles(const QString& carpeta_programa, const QString& carpeta_fondos);

}  // namespace shell
