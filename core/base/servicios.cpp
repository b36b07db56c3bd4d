/*
 * Plays the user from a queue: shown notices and questions are recorded in order, and questions
 * take their answers from responder().
 */
#include "core/base/servicios.h"

namespace core {

void servicios_guion::aviso(const QString& titulo, const QString& texto, icono) {
    vistos_.push_back({titulo, texto, false});
}

respuesta servicios_guion::pregunta(const QString& titulo, const QString& texto, botones, icono,
                                    respuesta defecto) {
    vistos_.push_back({titulo, texto, true});
    // With the script used up, the caller's default is the answer, so a run never waits.
    if (respuestas_.empty()) return defecto;
    respuesta r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

QStringList servicios_guion::textos() const {
    QStringList l;
    for (const auto& m : vistos_) l << m.texto;
    return l;
}

bool servicios_guion::vio(const QString& parte) const {
    for (const auto& m : vistos_)
        if (m.texto.contains(parte)) return true;
    return false;
}

}  // namespace core
