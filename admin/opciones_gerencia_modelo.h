#pragma once
// What the options hub decides without widgets: the profile line and the
// options with their rights keys and where they may run.
#include <QString>
#include <span>

namespace core {
struct globales;
}

namespace admin {

// "C. Ordinario. - Tipo: Unica" and its three other forms.
QString linea_perfil(const core::globales& g);

struct opcion_gerencia {
    int numero;
    const char* leyenda;
    const char* clave;  // window key of the rights test; null: none
    bool en_estacion;   // false: disabled on a station
};

// Options 1 to 7, in their order on the hub.
std::span<const opcion_gerencia> opciones_gerencia_lista();

// The notices the hub shows: before the parameters, and before ending.
QString aviso_parametros();
QString aviso_reinicio();

}  // namespace admin
