#pragma once
// The title bars that every window carries: caption, drag to move, close
// button (the window's cancel button, so Esc presses it), the help and
// window-switch buttons, and the active and inactive looks.
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace formkit {

// How a window shows that it is active.
enum class aspecto { completo, solo_cerrar, ninguno };

class titulo_ventana : public QFrame {
    Q_OBJECT
public:
    // The bar reads its window's caption, its tag words (property "etiqueta")
    // and its description (property "comentario").
    explicit titulo_ventana(QWidget* ventana);

    bool muestra() const { return muestra_; }
    virtual void pon_muestra(bool valor);
    bool mostrar_ayuda() const { return mostrar_ayuda_; }

    // Close button only: drawn while active, transparent while not.
    void pon_cerrar_visible(bool activo);
    void pon_leyenda(const QString& leyenda);
    // The colour the whole bar takes (message windows without a title).
    void pon_color(const QColor& fondo, const QColor& texto);
    QColor color_activo() const { return activo_; }

    QLabel* Label1;
    QToolButton* salida;
    QLabel* imagen_ayuda;
    QToolButton* ayuda;
    QToolButton* cambio;

signals:
    void cerrar_pedido();

protected:
    void resizeEvent(QResizeEvent* e) override;
    virtual void coloca();
    bool etiqueta_tiene(const QString& palabra) const;
    void aplica_botones();  // steps shared by both bars
    QWidget* ventana_;
    bool muestra_ = false;
    bool mostrar_ayuda_ = false;
    bool corto_ = false;
    QColor activo_;
    QColor texto_;

private:
    void al_ayuda();
    void al_cambio();
};

// The same bar over a stretched background picture; it starts active.
class titulo_ventana_fondo : public titulo_ventana {
    Q_OBJECT
public:
    explicit titulo_ventana_fondo(QWidget* ventana);
    void pon_muestra(bool valor) override;
    QLabel* fondo;

protected:
    void coloca() override;
};

// Caption and close button only.
class titulo_ventana_corto : public titulo_ventana {
    Q_OBJECT
public:
    explicit titulo_ventana_corto(QWidget* ventana);
};

}  // namespace formkit
