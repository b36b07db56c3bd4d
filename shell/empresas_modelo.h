#pragma once
// The companies of the installation (`xcontrol`, record n is company n):
// the list with its name filter, the card's read and write, and the switch.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace shell {

// The data folder's name has three digits.
inline constexpr int max_empresas = 999;

struct empresa_lista {
    std::int64_t registro = 0;  // company number
    QString carpeta;            // "EMP001"
    QString nombre;             // cut to 40
};

// Companies whose name holds the trimmed text exactly (case counts), in
// company-number order; an empty text keeps every company.
core::resultado<std::vector<empresa_lista>> cargadatos(core::entorno& e, const QString& buscado);

struct ficha_empresa {
    QString rif;
    QString nombre;
    QString direccion;
    QString telefonos;
    QString correo;
    bool contribuye = false;
};

// What the card shows when creating.
ficha_empresa empresa_nueva();
core::resultado<ficha_empresa> lee_empresa(core::entorno& e, std::int64_t n);
// Appends a company (n 0) or rewrites company n; the company number. A
// company beyond max_empresas is refused (clase cancelado, Spanish text).
core::resultado<std::int64_t> graba_empresa(core::entorno& e, std::int64_t n, const ficha_empresa& f);

// Makes company n current: its number, folder name, data and settings. The
// next company table opened comes from its folder.
void cambia_empresa(core::entorno& e, std::int64_t n);

}  // namespace shell
