#pragma once
// The frame of every window: modal, without the system's title bar, centred
// over its parent, with one title bar whose close button (and Esc) closes it,
// and the closing and reload protocol that runs after each child window.
#include <QDialog>
#include <QScrollArea>
#include <cstdint>
#include <functional>

#include "formkit/consulta_diferida.h"
#include "formkit/titulo_ventana.h"

namespace formkit {

enum class clase_barra { normal, fondo, corto };

class ventana : public QDialog {
    Q_OBJECT
public:
    // nombre: the window key; etiqueta: its tag words ("sin-ayuda").
    ventana(const QString& nombre, const QString& leyenda, const QString& etiqueta = QStringLiteral("sin-ayuda"),
            clase_barra barra = clase_barra::normal, QWidget* padre = nullptr);

    // Protocol properties.
    bool salida = false;   // close on the next activation
    bool mensaje = false;  // a message was shown: skip the next reload test
    double accion = 0;     // result of the last child; non-zero reloads
    std::int64_t registro = 0;  // row id to re-select after a reload
    QString elfoco;        // control that takes the focus next
    // Whether the window closes itself when it finds swsalida set (the
    // program must end) at its opening or back from a child. The boxes of
    // the way out (messages, notices, confirmations, the exit
    // confirmation) do not: they are what the user answers on that way.
    bool vigila_salida = true;

    titulo_ventana* barra() const { return barra_; }
    QWidget* cuerpo() const { return cuerpo_; }
    QScrollArea* desplazable() const { return area_; }
    void pon_aspecto(aspecto a) { aspecto_ = a; }
    void pon_leyenda(const QString& leyenda);

    // Centred over the parent window, or on the screen; a fitted window
    // stays where the fit put it.
    void centra();

    // Opens a child (a card, a message, a confirmation) through abrir, which
    // stores its result in accion, mensaje or salida; then runs the
    // activation and focus-gain steps. Activation events are not relied on.
    // A watching window back from a child with swsalida set closes.
    void hija(const std::function<void()>& abrir);

    // The activation and focus-gain steps: close when salida, else the
    // reload test and elfoco.
    virtual void al_ganar_foco();
    virtual void al_perder_foco();

    // Asks for the window's reload after milisegundos, folding requests.
    void pide_recarga(int milisegundos = tras_foco_ms);
    consulta_diferida& recarga() { return recarga_; }

    // What the caller receives when the window closes.
    void pon_resultado(int r) { resultado_ = r; }
    int resultado() const { return resultado_; }

    // The close button's action (click or Esc); editors replace it.
    virtual void pide_cierre();
    virtual void guardar() {}

protected:
    // The window's reload (a list re-queries and re-selects registro).
    virtual void recargar() {}
    // Whether a result code asks for a reload (some windows keep two).
    virtual bool recarga_pendiente() const { return accion != 0; }
    // Leaves the window with its result.
    void cierra() { done(resultado_); }

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    bool debe_salir() const;
    titulo_ventana* barra_;
    QScrollArea* area_;
    QWidget* cuerpo_;
    consulta_diferida recarga_;
    aspecto aspecto_ = aspecto::completo;
    int resultado_ = 0;
    bool mostrada_ = false;
};

}  // namespace formkit
