#pragma once
// A user's denied list: one piece per denied window, its key padded or cut
// to 20 characters and followed by "_".
#include <QString>
#include <vector>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace shell {

struct ventana_acceso {
    QString ventana;  // key, 20 characters as stored
    QString nombre;   // description, cut to 30
    QString acceso;   // "SI" allowed, "NO" denied
};

QString pieza_negada(const QString& ventana);

// One row per row of `ventanas`, in table order, marked from the list.
core::resultado<std::vector<ventana_acceso>> filas_acceso(core::entorno& e, const QString& negadas);
// The list of the rows marked "NO", in their order.
QString lista_negadas(const std::vector<ventana_acceso>& filas);

}  // namespace shell
