#include "formkit/servicios_ventanas.h"

#include "formkit/mensaje.h"
#include "formkit/mensaje01.h"

namespace formkit {

void servicios_ventanas::aviso(const QString& titulo, const QString& texto, core::icono) {
    // Built from parts, not from a tag string: the text may hold brackets.
    datos_mensaje d;
    d.texto = texto;
    d.conboton = true;
    d.titulo = titulo;
    mensaje02 v(d, 0, padre_);
    v.exec();
}

core::respuesta servicios_ventanas::pregunta(const QString&, const QString& texto, core::botones b, core::icono,
                                             core::respuesta) {
    using core::botones;
    using core::respuesta;
    if (b == botones::ok) {
        datos_mensaje d;
        d.texto = texto;
        mensaje02 v(d, 0, padre_);
        v.exec();
        return respuesta::ok;
    }
    const bool si = b == botones::si_no || b == botones::si_no_cancelar;
    const int r = abre_opcion(texto, si ? QStringLiteral("Si") : QStringLiteral("Aceptar"), {}, nullptr, this, padre_);
    if (r) return si ? respuesta::si : respuesta::ok;
    return b == botones::si_no ? respuesta::no : respuesta::cancelar;
}

bool servicios_ventanas::mensaje(const QString& texto, double segundos) { return abre_mensaje(texto, segundos, padre_); }

bool servicios_ventanas::aviso_sistema(const QString& texto) { return abre_aviso(texto, padre_); }

int servicios_ventanas::opcion(const QString& pregunta, const QString& leyenda, acciones elmacro, core::conexion* db) {
    return abre_opcion(pregunta, leyenda, std::move(elmacro), db, this, padre_);
}

}  // namespace formkit
