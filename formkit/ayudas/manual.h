#pragma once
// The local manual "Manual del Usuario": manual/ayuda.html of the program
// folder, with a folding section menu whose buttons move to the page's
// anchors. Nothing in the program opens it.
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "core/datos/entorno.h"
#include "formkit/ayudas/navegador.h"
#include "formkit/ventana.h"

namespace formkit {

class manual : public ventana {
    Q_OBJECT
public:
    explicit manual(core::entorno& e, QWidget* padre = nullptr);

    // The sections: caption, anchor.
    struct seccion {
        const char* leyenda;
        const char* ancla;
    };
    static const std::vector<seccion>& secciones();

    navegador* web;
    QPushButton* boton_menu;
    QFrame* menu;
    QTimer* pliegue;

private:
    void alterna();
    void paso();
    void pliega();

    QSize completo_;
    bool abre_ = false;
};

}  // namespace formkit
