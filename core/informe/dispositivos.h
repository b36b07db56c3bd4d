#pragma once
// What printing asks of the operating system: the printer choice, the
// preview window, a print on a named printer, opening a file. Tests answer
// these (the offscreen platform has no printers).
#include <QString>
#include <functional>
#include <optional>

#include "core/base/resultado.h"
#include "core/informe/motor.h"

namespace core::informe {

struct ventana_previa {
    QString titulo;
    int ancho = 1000, alto = 640;  // normal size, before it is maximised
    // A fault met while the rest of the pages are laid out.
    std::function<void(const fallo&)> al_fallar;
};

class dispositivos {
public:
    virtual ~dispositivos() = default;
    // The printer choice dialog: the name chosen, nothing when cancelled.
    virtual std::optional<QString> elegir_impresora() = 0;
    // Shows the pages until the user closes them, laying out the rest
    // meanwhile; its Print opens the print dialog on this printer.
    virtual void vista_previa(composicion& c, const QString& impresora, const ventana_previa& v) = 0;
    // Straight to the printer, without a dialog.
    virtual hecho imprimir(const documento& d, const QString& impresora) = 0;
    // With the program the system gives that kind of file.
    virtual void abrir_archivo(const QString& ruta) = 0;
};

// The real dialogs and printers.
dispositivos& dispositivos_sistema();

}  // namespace core::informe
