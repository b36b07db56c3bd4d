#pragma once
// One running program: its globals, its data store, its installation
// settings and the services that talk to the user. Tests make one each.
#include <QDate>
#include <functional>
#include <memory>

#include "core/base/globales.h"
#include "core/base/instalacion.h"
#include "core/base/servicios.h"
#include "core/datos/almacen.h"
#include "core/datos/cerrojo.h"

namespace core {

struct entorno {
    explicit entorno(servicios& s) : srv(s), datos(g, s) {}
    entorno(const entorno&) = delete;
    entorno& operator=(const entorno&) = delete;

    globales g;
    servicios& srv;
    almacen datos;
    instalacion inst;

    // Today, unless a test fixes the date.
    QDate hoy() const { return hoy_fijo.isValid() ? hoy_fijo : QDate::currentDate(); }
    QDate hoy_fijo;

    // Ends the program at once (salida_total); the program sets it, tests watch it.
    std::function<void()> al_salir_total;
    bool salida_pedida = false;

    // Opens the exit confirmation (salida) and returns when it closes; the
    // shell sets it, the error box's Cancel calls it.
    std::function<void()> al_salida;

    // Single-instance marker: it counts only while this process holds its OS lock.
    std::unique_ptr<cerrojo_carpeta> testigo;
};

}  // namespace core
