#pragma once
// The layout registry elrepo: which layout each fixed report prints with,
// the copy of a shipped layout under a name of the user's, and the rows the
// registry window lists. Layout names are file names in the reports folder,
// always resolved in lower case so that a name typed in mixed case finds the
// file it was copied to.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

// The registry's answer for a key (xrep2): reporte of the first row whose
// modulo equals the key, trailing blanks off; empty without a row.
QString registro_reporte(core::entorno& e, const QString& clave);
// The layout a print uses: the registry's name, else the default; lower case.
QString formato_de(core::entorno& e, const QString& clave, const QString& defecto);
// A layout name as a file name: lower case, blanks trimmed.
QString nombre_archivo(const QString& nombre);

// A name that may become a file of the reports folder: no folder
// separators, "..", ":" or control characters. The refusal's text otherwise.
core::hecho nombre_valido(const QString& nombre);

struct fila_elrepo {
    std::int64_t registro = 0;  // recno of the row in elrepo
    QString modulo, detalle, reporte, origen;
};

// Every row of elrepo in record order, through the work table t_rep.
core::resultado<std::vector<fila_elrepo>> lee_registro(core::entorno& e);

// Whether the reports folder holds a layout of this name.
bool existe_diseno(const QString& carpeta, const QString& nombre);
// Copies every file of the shipped layout origen to the name nuevo, keeping
// each extension. Nothing is overwritten: a file of the new name already
// there stays as it is. Each copy is written aside and renamed into place,
// so a cut-off copy never leaves half a layout.
core::hecho copia_diseno(const QString& carpeta, const QString& origen, const QString& nuevo);

// "Guardar" of the name dialog: copies the shipped layout to the new name
// when it is not the shipped one and no such layout exists, then stores the
// name as typed. Nothing is written when the copy fails. False when the
// name is empty or no row is chosen (nothing to do).
core::resultado<bool> guarda_nombre(core::entorno& e, const fila_elrepo& fila, const QString& texto);
// "Recuperar Origen": the row points at its shipped layout again; no file
// is touched.
core::resultado<bool> recupera_origen(core::entorno& e, const fila_elrepo& fila);

}  // namespace reports
