#pragma once
// The main window's status line: the credit line, and under the pointer
// the contact invitation; staying 5 s, or a click, opens the support card.
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace formkit {

class barra : public QFrame {
    Q_OBJECT
public:
    explicit barra(QWidget* padre = nullptr);
    QLabel* Label1;
    QTimer* Timer1;
    void entra();
    void sale();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void abre_contacto();
};

}  // namespace formkit
