#pragma once
// The loading screen: its progress bar measures time, not work (the
// start-up loaded everything before the splash). Closing sets stage 2.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include "shell/contexto.h"

namespace shell {

class entra2 : public QDialog {
    Q_OBJECT
public:
    explicit entra2(contexto& ctx, QWidget* padre = nullptr);
    void done(int r) override;

    static constexpr int ancho_final = 316;

    QLabel* fondo;
    QLabel* imagen;
    QLabel* producto;
    QLabel* creditos;
    QLabel* mensaje;
    QFrame* marco;
    QFrame* barra;
    QTimer* reloj;
    QPropertyAnimation* desvanece;

private:
    void tic();
    void termina();
    contexto& ctx_;
    bool abriendo_ = true;
};

}  // namespace shell
