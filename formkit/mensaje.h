#pragma once
// The message windows: mensaje02 (ordinary) and mensaje_amplio (long texts
// in a read-only box). Both take a plain text or a tag string, slide the
// text in, may close by themselves after some seconds, and return true
// whichever way they closed.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QTimer>

#include "formkit/boton_audio.h"
#include "formkit/boton_continuar.h"
#include "formkit/ventana.h"

namespace formkit {

// What a message text asks for, read from its tag pieces.
struct datos_mensaje {
    QString texto;
    bool conboton = false;  // titled message: its title and a Continue button
    QString titulo = QStringLiteral("Aviso");
    bool conaudio = false;
    QString audio;
    int tama_letra = 0;  // 0: the layout's size
    bool izquierda = false;
};
datos_mensaje lee_mensaje(const QString& mensaje);

class ventana_mensaje : public ventana {
    Q_OBJECT
public:
    void al_ganar_foco() override;

    const datos_mensaje& datos() const { return datos_; }
    QWidget* area() const { return area_; }
    QWidget* texto() const { return texto_; }
    QPropertyAnimation* entrada() const { return entrada_; }
    QTimer* cierre() const { return salida_reloj_; }
    QTimer* repite() const { return repite_; }
    boton_continuar* continuar() const { return continuar_; }
    boton_audio* audio() const { return audio_; }
    // Where the text rests once it has slid in.
    int reposo() const;

protected:
    ventana_mensaje(const QString& nombre, const datos_mensaje& d, double segundos, bool amplio, QWidget* padre);
    void resizeEvent(QResizeEvent* e) override;
    void desliza(int intervalo_ms, bool desde_abajo);  // from below up to its resting place

private:
    void coloca_texto();
    datos_mensaje datos_;
    bool amplio_;
    QWidget* area_;
    QWidget* texto_;
    QPropertyAnimation* entrada_;
    QTimer* salida_reloj_;
    QTimer* repite_;
    boton_continuar* continuar_;
    boton_audio* audio_;
};

class mensaje02 : public ventana_mensaje {
    Q_OBJECT
public:
    mensaje02(const QString& mensaje, double segundos = 0, QWidget* padre = nullptr);
    mensaje02(const datos_mensaje& d, double segundos, QWidget* padre = nullptr);
};

class mensaje_amplio : public ventana_mensaje {
    Q_OBJECT
public:
    mensaje_amplio(const QString& mensaje, double segundos = 0, QWidget* padre = nullptr);
};

// Whether a message goes to the wide window: its MENSAJE piece is longer
// than 150 characters. A plain text, however long, does not.
bool es_amplio(const QString& mensaje);
// Opens the right window, waits for it and returns its result (always true).
bool abre_mensaje(const QString& mensaje, double segundos = 0, QWidget* padre = nullptr);

}  // namespace formkit
