/*
 * Holds a callback and runs it when the single-shot timer runs out; pide starts that timer over,
 * and an empty callback does nothing.
 */
#include "formkit/consulta_diferida.h"

#include "formkit/kit.h"

namespace formkit {

consulta_diferida::consulta_diferida(std::function<void()> consulta, QObject* padre)
    : QObject(padre), consulta_(std::move(consulta)) {
    reloj_.setSingleShot(true);
    connect(&reloj_, &QTimer::timeout, this, [this] {
        if (consulta_) consulta_();
    });
}

void consulta_diferida::pide(int milisegundos) { reloj_.start(ms(milisegundos)); }

}  // namespace formkit
