#pragma once
// The exit confirmation: it only sets swsalir on consent; the main window
// ends the program on its next activation.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "formkit/boton_si_no.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace shell {

class salida2 : public formkit::ventana {
    Q_OBJECT
public:
    explicit salida2(contexto& ctx, QWidget* padre = nullptr);
    void al_ganar_foco() override;

    static constexpr int alto_final = 75;

    QLabel* pregunta;
    QCheckBox* caja;
    formkit::boton_si_no* interruptor;
    QPushButton* consiente;
    QTimer* crece;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cambia(bool si);
    void paso();
    contexto& ctx_;
};

// Opens the confirmation over padre and returns when it closes.
void abre_salida(contexto& ctx, QWidget* padre);

// salida: the confirmation over the window in front, which then takes the
// focus back as from any child; what the error box's Cancel calls
// (entorno::al_salida).
void salida(contexto& ctx);

}  // namespace shell
