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
    contexto& ctx_;
};

// The chain from the splash to the main window. Every ending but a
// sign-in ends the program without a question (salida_total).
void arranca(contexto& ctx);

}  // namespace shell
