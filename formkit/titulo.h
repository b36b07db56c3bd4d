#pragma once
// The main window's title bar: caption, the product's web page, and the
// close, maximise, restore and minimise buttons at its right end.
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace core {
class servicios;
}

namespace formkit {

class titulo : public QFrame {
    Q_OBJECT
public:
    explicit titulo(QWidget* ventana, core::servicios* srv = nullptr);
    // The product's web page (an installation setting).
    void pon_web(const QString& direccion) { web_ = direccion; }
    void abre_web();

    QFrame* Shape1;
    QLabel* Label1;
    QToolButton* Image5;  // web page
    QToolButton* Image4;  // close
    QToolButton* Image3;  // maximise
    QToolButton* Image2;  // restore
    QToolButton* Image1;  // minimise

signals:
    void cerrar_pedido();  // the main window opens its exit confirmation
    void restaurado();     // the main window returns to its minimum size, centred

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString web_;
    core::servicios* srv_;
};

}  // namespace formkit
