#pragma once
// The percentage bar of the import wizard: a fill, its percentage, and a
// ball that moves along the fill at most once per 0.125 s however often
// the value is set.
#include <QFrame>
#include <QLabel>
#include <functional>

namespace formkit {

class progreso : public QFrame {
    Q_OBJECT
public:
    explicit progreso(QWidget* padre = nullptr);
    double valor() const { return valor_; }
    void pon_valor(double n);

    // Seconds since midnight; tests set the clock.
    std::function<double()> reloj;
    double tinicio = 0;
    double tfinal = 0;

    QFrame* relleno;  // the inner fill ("progreso")
    QLabel* bola;
    QLabel* Label1;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void coloca();
    double valor_ = 0;
    bool bola_fuera_ = false;
};

}  // namespace formkit
