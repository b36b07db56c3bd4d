#pragma once
// The price recalculation window: no title bar and no close button, modal
// and on top; the work starts 500 ms after it opens, its count shows, and it
// closes itself 1000 ms later.
#include <QDialog>
#include <QLabel>

#include "shell/contexto.h"

namespace admin {

class recalcula : public QDialog {
    Q_OBJECT
public:
    explicit recalcula(shell::contexto& ctx, QWidget* padre = nullptr);

    // The pauses before the work and before closing; tests shorten them.
    int espera_inicio = 500;
    int espera_cierre = 1000;

    QLabel* leyenda;
    int actualizados = -1;  // -1 until the work has run

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {}  // Esc does not close it
    void done(int r) override;

private:
    void trabaja();
    shell::contexto& ctx_;
    bool empezada_ = false;
};

// Runs the window; closing it closes every open table.
void abre_recalcula(shell::contexto& ctx, QWidget* padre);

}  // namespace admin
