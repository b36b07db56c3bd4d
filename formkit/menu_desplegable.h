#pragma once
// A hub's slide-down menu: a box of picture buttons over the window's
// content, under its toggle button. A click on the toggle (while no slide
// runs) unrolls it 15 pixels a tick up to its designed height, then it takes
// the focus; the next click, or the box losing the focus while the pointer
// is not on the toggle, rolls it up at once. The toggle's hover text reads
// "Mostrar Menú" or "Ocultar Menú".
#include <QFrame>
#include <QTimer>

class QHBoxLayout;

namespace formkit {

class boton_cmd_img;

class menu_desplegable : public QFrame {
    Q_OBJECT
public:
    // The box is a child of sobre, laid over whatever sobre shows.
    menu_desplegable(const QString& nombre, QWidget* sobre);

    // The toggle, named boton_menu, for the window to place.
    boton_cmd_img* boton() const { return boton_; }
    // A command that takes no focus (a click inside the box must not close
    // it before the click lands), added to the box or to a group of it.
    boton_cmd_img* agrega(const QString& nombre, const QString& corto, const QString& largo,
                          QHBoxLayout* grupo = nullptr);
    // A captioned group of commands, at the end of the box.
    QHBoxLayout* grupo(const QString& titulo);
    // Records the designed height and rolls the box up; after the last add.
    void termina();

    bool mostrando() const { return mostrando_; }
    int alto_completo() const { return alto_; }
    void alterna();
    // Rolls up: the window gained or lost the focus.
    void oculta();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void paso();
    void pon_texto();

    boton_cmd_img* boton_;
    // Compared only: the toggle may be part-destroyed when its last events come.
    const QObject* disparador_;
    QHBoxLayout* capa_;
    QTimer reloj_;
    int alto_ = 0;
    bool mostrando_ = false;
    bool en_boton_ = false;
};

}  // namespace formkit
