#pragma once
// The help-text window "Instrucciones del Sistema" for one window key: the
// key's text from `ayuda`, editable only where the marker file eayuda.txt
// sits in the program folder. "Aceptar" writes the text back and gives
// true; the close button and Esc write nothing and give false.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/datos/entorno.h"
#include "formkit/ayudas/ayuda_tabla.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"

namespace formkit {

class ayuda01 : public ventana {
    Q_OBJECT
public:
    ayuda01(core::entorno& e, servicios_ventanas& srv, const QString& formato, QWidget* padre = nullptr);

    bool editable() const { return !texto->isReadOnly(); }
    ayuda_tabla& tabla() { return tabla_; }

    QPlainTextEdit* texto;
    QPushButton* aceptar;
    QToolButton* soporte;

    static QColor color_seleccion() { return QColor(192, 192, 192); }

private:
    void al_aceptar();

    core::entorno& e_;
    servicios_ventanas& srv_;
    ayuda_tabla tabla_;
};

// Opens the window for a key and waits; false without the table `ayuda`
// (the window does not open) or when it was closed without "Aceptar".
bool abre_ayuda01(core::entorno& e, servicios_ventanas& srv, const QString& formato, QWidget* padre = nullptr);

}  // namespace formkit
