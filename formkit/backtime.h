#pragma once
// The count-down strip of the login: eltiempo is the share of the time
// used, 0 a full strip and 100 an empty one.
#include <QFrame>
#include <QLabel>

namespace formkit {

class backtime : public QFrame {
    Q_OBJECT
public:
    explicit backtime(QWidget* padre = nullptr);
    double eltiempo() const { return eltiempo_; }
    void pon_eltiempo(double t);
    QLabel* Image1;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    double eltiempo_ = 100;
};

}  // namespace formkit
