#pragma once
// The clock panels: six digit pictures, am/pm and the date line. Each tick
// reloads only the digits that changed; the date line is rewritten at
// creation and on each quarter hour, midnight included.
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <array>
#include <functional>

namespace formkit {

class solohora : public QFrame {
    Q_OBJECT
public:
    explicit solohora(QWidget* padre = nullptr);
    // The clock it reads; tests set it.
    std::function<QDateTime()> ahora = [] { return QDateTime::currentDateTime(); };
    void tic();
    int cargas() const { return cargas_; }  // digit pictures loaded so far
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLabel* lafecha;
    QLabel* ampm;
    std::array<QLabel*, 6> h{};
    QLabel* dospuntos1;
    QLabel* dospuntos2;
    QTimer* Timer1;
    QLabel* horario;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    virtual void coloca();
    void coloca_reloj(int alto, int alto_fecha);
    int alto_fecha(int ancho) const;

private:
    int cargas_ = 0;
    bool primera_ = true;
};

class fechahora : public solohora {
    Q_OBJECT
public:
    explicit fechahora(QWidget* padre = nullptr);
    QFrame* Line1;
    QLabel* Label1;
    QLabel* Image3;

protected:
    void coloca() override;
};

}  // namespace formkit
