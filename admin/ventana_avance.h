#pragma once
// The frame of the two import steps that only show their progress: no
// title bar and no close button, modal and on top; the work starts 100 ms
// after the window shows, so it is painted first, and the window closes
// itself when the work ends.
#include <QDialog>
#include <QLabel>

#include "formkit/progreso.h"

namespace admin {

class ventana_avance : public QDialog {
    Q_OBJECT
public:
    ventana_avance(const QString& nombre, const QString& leyenda, QWidget* padre);

    QLabel* leyenda;
    formkit::progreso* barra;

protected:
    virtual void trabaja() = 0;
    // The bar at a percentage, painted at once: the work holds the event loop.
    void avanza(int porcentaje);
    void showEvent(QShowEvent* e) override;
    void reject() override {}  // Esc does not close it

private:
    bool empezada_ = false;
};

}  // namespace admin
