#pragma once
// Fits a window designed larger than the main window: it shrinks to the
// main window's size less 20 px, scrolls to reach the rest, and cannot be
// made smaller than that.
#include <QObject>

namespace formkit {

class ventana;

class ajustar_ventana : public QObject {
    Q_OBJECT
public:
    explicit ajustar_ventana(ventana* v);
    // true: fits the window (its size against c_anchoventana, c_altoventana).
    void pon_ajustar(bool valor);
    bool ajustar() const { return ajustar_; }
    bool ajustada() const { return ajustada_; }

private:
    ventana* v_;
    bool ajustar_ = false;
    bool ajustada_ = false;
};

}  // namespace formkit
