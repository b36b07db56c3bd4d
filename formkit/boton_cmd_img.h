#pragma once
// The toolbar button of the hubs: a picture over a short label, with the
// long description on a transparent button that covers them while the
// pointer is over it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "formkit/iconos.h"

namespace formkit {

class boton_cmd_img : public QFrame {
    Q_OBJECT
public:
    explicit boton_cmd_img(QWidget* padre = nullptr);

    // Layout switches; crear() lays the members out from them.
    bool con_texto = true;
    bool con_etiqueta = true;
    bool ancho_imagen = false;
    bool imagenizquierda = false;
    bool imagenderecha = false;
    bool imagen_cuadrada = false;
    int imagen_reduce = 0;
    // Bind the button to the user's denial flags.
    bool crear_ = false, editar = false, borrar = false, reportes = false;

    void pon_imagen(const QString& dibujo);  // a picture of the icon table
    void pon_textos(const QString& corto, const QString& largo);
    void crear();  // the creation layout and the enabled state
    bool habilitado() const { return habilitado_; }
    void pon_activar(bool v);
    int accion() const { return accion_; }
    virtual void pon_accion(int a);
    // The description fits the button whole, word-wrapped, in a readable font.
    bool descripcion_cabe() const;

    QLabel* Label1;
    QFrame* superior;
    cuadro_icono* Image1;
    QPushButton* Command1;
    QFrame* izquierdo;
    QFrame* derecho;
    QFrame* inferior;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int accion_ = 1;
    bool habilitado_ = true;
};

// A hub's command button named nombre (its button nombre_cmd), of the
// given size, laid out and never a default button.
boton_cmd_img* boton_comando(const QString& nombre, const QString& corto, const QString& largo, const QString& dibujo,
                             int ancho = 96, int alto = 64);

}  // namespace formkit
