/*
 * Forwards each request for a box or window to the function that opens it, adding the window to
 * open over. padre() is asked at every call, so a changed padre_ or front window counts from the
 * next box on.
 */
#include "formkit/servicios_ventanas.h"

#include "formkit/caja_mensaje.h"
#include "formkit/mensaje.h"
#include "formkit/mensaje01.h"

namespace formkit {

// padre_ is a QPointer and turns null when its window is destroyed, which brings in the fallback.
QWidget* servicios_ventanas::padre() const { return padre_ ? padre_.data() : ventana_al_frente(); }

void servicios_ventanas::aviso(const QString& titulo, const QString& texto, core::icono i) {
    caja_mensaje(titulo, texto, core::botones::ok, i, core::respuesta::ok, padre());
}

core::respuesta servicios_ventanas::pregunta(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                                             core::respuesta defecto) {
    return caja_mensaje(titulo, texto, b, i, defecto, padre());
}

bool servicios_ventanas::mensaje(const QString& texto, double segundos) { return abre_mensaje(texto, segundos, padre()); }

bool servicios_ventanas::aviso_sistema(const QString& texto) { return abre_aviso(texto, padre()); }

int servicios_ventanas::opcion(const QString& pregunta, const QString& leyenda, acciones elmacro, core::conexion* db) {
    // Passing this makes the confirmation window tell a failed action through aviso above.
    return abre_opcion(pregunta, leyenda, std::move(elmacro), db, this, padre());
}

}  // namespace formkit
