#pragma once
// The program-wide Ctrl+F3: an application event filter, since a shortcut
// does not fire under a modal window. It suspends itself while the
// calculator is open, so a second Ctrl+F3 opens no second calculator.
#include <QObject>
#include <functional>

#include "core/datos/entorno.h"
#include "formkit/servicios_ventanas.h"

namespace formkit {

class atajo_calculadora : public QObject {
    Q_OBJECT
public:
    // abrir opens the calculator and returns when it has closed.
    explicit atajo_calculadora(std::function<void()> abrir, QObject* padre = nullptr);

    bool suspendido() const { return suspendido_; }
    // Whether a key event is Ctrl+F3.
    static bool es_atajo(const QEvent* ev);

protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    void abre();
    std::function<void()> abrir_;
    bool suspendido_ = false;
};

// Opens the calculator, centred on the screen, and waits for it to close.
void abre_calculadora(core::entorno& e, servicios_ventanas& srv);

// Installs Ctrl+F3 on the running QApplication; the filter lives as its child.
atajo_calculadora* instala_atajo_calculadora(core::entorno& e, servicios_ventanas& srv);

}  // namespace formkit
