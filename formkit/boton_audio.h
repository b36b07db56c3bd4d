#pragma once
// Plays the spoken explanation of a message from the audio folder. The
// program runs without sound: with no output device, or no file, the
// button stays idle and nothing fails.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "formkit/iconos.h"

class QMediaPlayer;
class QAudioOutput;

namespace formkit {

class boton_audio : public QFrame {
    Q_OBJECT
public:
    explicit boton_audio(QWidget* padre = nullptr);
    ~boton_audio() override;

    void pon_archivo(const QString& nombre) { archivo_ = nombre; }  // the Comment
    const QString& archivo() const { return archivo_; }
    bool sonando() const { return Command1->property("Tag").toString() == QLatin1String("1"); }
    void pulsa();

    QTimer* Timer1;
    cuadro_icono* Image1;
    cuadro_icono* Image2;
    QPushButton* Command1;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void detener();
    void sondea();
    QString archivo_;
    std::unique_ptr<QAudioOutput> salida_;
    std::unique_ptr<QMediaPlayer> audio_;
};

}  // namespace formkit
