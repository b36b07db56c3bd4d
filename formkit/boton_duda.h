#pragma once
// The blinking information bulb: a click shows its explanation in a titled
// message, and the window keeps the result in mensaje so it does not reload.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "formkit/iconos.h"

namespace formkit {

class boton_duda : public QFrame {
    Q_OBJECT
public:
    explicit boton_duda(QWidget* padre = nullptr);

    QString comentario = QStringLiteral("Escribe el mensaje pertinente");
    QString mensaje;                            // takes precedence over comentario
    QString titulo = QStringLiteral("Información");  // the Tag
    QString audio;
    bool izquierda = false;
    double tama_letra = 16;
    bool enelboton = false;

    // The tag string the click shows.
    QString etiqueta_mensaje() const;
    // How the message is shown; the message windows unless a test says otherwise.
    std::function<bool(const QString&)> mostrar;
    void pulsa();

    QTimer* Timer1;
    QPushButton* duda;
    cuadro_icono* duda1;
    cuadro_icono* duda2;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void parpadea();
};

}  // namespace formkit
