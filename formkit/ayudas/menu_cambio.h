#pragma once
// The window-switch menu "Cambiar a:" behind the title bars' switch button.
// No window of the program carries that button, so nothing opens it. The
// list of hidden module windows (c_ventanas, which the title bar's switch
// button adds to) and the close-all switch (sw_cerrar_todo) are declared
// globals, kept by name.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "core/datos/entorno.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"

namespace formkit {

// What the menu does as it closes.
enum class destino_cambio { origen, activar, abrir };

// Whether a window name is in the list (names in upper case, separated by ",").
bool en_ventanas(const QString& c_ventanas, const QString& nombre);
// No choice: back to the origin; a chosen window that is open and exists is
// brought up; any other chosen window is opened.
destino_cambio destino_de(const QString& elegido, const QString& c_ventanas, bool existe);

struct enlaces_cambio {
    std::function<bool(const QString&)> existe;    // the window of that name is there
    std::function<void(const QString&)> activar;   // activates and shows it
    std::function<void(const QString&)> abrir;     // opens it
};

class menu_cambio : public ventana {
    Q_OBJECT
public:
    struct entrada {
        const char* leyenda;
        const char* ventana;  // empty: "0. Cerrar Todo"
        bool modulo;          // under "Módulos", else under "Tablas"
    };
    static const std::vector<entrada>& entradas();

    menu_cambio(core::entorno& e, servicios_ventanas& srv, QWidget* origen, enlaces_cambio enlaces = {},
                QWidget* padre = nullptr);

    const QString& elegido() const { return elegido_; }
    bool sw_cerrar_todo() const;
    QPushButton* boton(const QString& ventana) const;

    QLineEdit* abiertas;

    void done(int r) override;

private:
    void al_elegir(const QString& nombre);

    core::entorno& e_;
    servicios_ventanas& srv_;
    QPointer<QWidget> origen_;
    QString c_ventanas_;
    enlaces_cambio enlaces_;
    QString elegido_;
};

}  // namespace formkit
