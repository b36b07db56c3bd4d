#pragma once
// Drag to move by a caption: the compositor moves the window where it can;
// elsewhere the window follows the pointer, the grabbed point staying under it.
#include <QObject>
#include <QPoint>

namespace formkit {

class arrastre : public QObject {
    Q_OBJECT
public:
    explicit arrastre(QWidget* asa);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* asa_;
    QPoint agarre_;
    bool arrastrando_ = false;
};

}  // namespace formkit
