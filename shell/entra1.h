#pragma once
// The welcome window: it stays open underneath the loading screen and the
// login, and its stage timer walks la_etapa through them.
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "shell/contexto.h"

namespace shell {

class entra1 : public QDialog {
    Q_OBJECT
public:
    explicit entra1(contexto& ctx, QWidget* padre = nullptr);

    int elcolor = 0;
    QLabel* fondo;
    QLabel* texto;
    QTimer* reloj_color;
    QTimer* reloj_etapa;

private:
    void colorea();
    void etapa();
    // No box or confirmation is open over the stages.
    bool sin_cajas() const;
    contexto& ctx_;
};

// The chain from the splash to the main window. Every ending but a
// sign-in sets swsalida and ends the program through salida_sistema,
// which then asks nothing.
void arranca(contexto& ctx);

}  // namespace shell
