#pragma once
// The splash: ten bars slide apart, two pictures take turns, then it closes.
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <vector>

#include "shell/contexto.h"

namespace shell {

class entra0 : public QDialog {
    Q_OBJECT
public:
    explicit entra0(contexto& ctx, QWidget* padre = nullptr);

    int letoca = 0;
    bool sigue = false;
    int loscambios = 0;

    std::vector<QLabel*> barras;
    QLabel* imagen1;
    QLabel* imagen2;
    QTimer* reloj_barras;
    QTimer* reloj_imagen;
    QTimer* reloj_cierre;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void mueve_barras();
    void cambia_imagen();
    int intervalo_imagen_ = 150;
};

}  // namespace shell
