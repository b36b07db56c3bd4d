#pragma once
// The Save button of every card: it calls the window's guardar, and its
// frame shows whether it has the focus.
#include <QFrame>
#include <QPushButton>

namespace formkit {

class boton_guardar : public QFrame {
    Q_OBJECT
public:
    explicit boton_guardar(QWidget* padre = nullptr);
    QPushButton* Command1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void marco(bool foco);
};

}  // namespace formkit
