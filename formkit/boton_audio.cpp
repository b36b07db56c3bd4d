/*
 * Toggles playback of one local file, with the button's Tag property as the playing flag: "1"
 * while sounding, empty otherwise. A press either stops the sound or checks file and device, swaps
 * the two pictures and starts a polling timer. That timer notices the end of the clip and returns
 * the button to idle.
 */
#include "formkit/boton_audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

boton_audio::boton_audio(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("audio"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Image1 = new cuadro_icono(this, QStringLiteral("Image1"), QStringLiteral("audio_play"));
    Image2 = new cuadro_icono(this, QStringLiteral("Image2"), QStringLiteral("audio_stop"));
    Image2->hide();
    Command1 = boton_transparente(this, QStringLiteral("Escuchar"));
    connect(Command1, &QPushButton::clicked, this, &boton_audio::pulsa);
    connect(Timer1, &QTimer::timeout, this, &boton_audio::sondea);
    resize(48, 48);
}

// Defined here because the unique_ptr members need the complete media types to delete them; the
// header only declares those.
boton_audio::~boton_audio() = default;

void boton_audio::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Image1->setGeometry(rect());
    Image2->setGeometry(rect());
    Command1->setGeometry(rect());
    Command1->raise();
}

void boton_audio::pulsa() {
    if (sonando()) {
        detener();
        return;
    }
    const QString ruta = config().carpeta_audio + QLatin1Char('/') + archivo_;
    // Silent where there is nothing to play or nothing to play it on.
    if (archivo_.isEmpty() || !QFileInfo(ruta).isFile() || QMediaDevices::audioOutputs().isEmpty()) return;
    // Created on the first successful press and then reused. The player borrows the output, and as
    // salida_ is declared first it is destroyed last.
    if (!audio_) {
        salida_ = std::make_unique<QAudioOutput>();
        audio_ = std::make_unique<QMediaPlayer>();
        audio_->setAudioOutput(salida_.get());
    }
    Command1->setProperty("Tag", QStringLiteral("1"));
    Image1->hide();
    Image2->show();
    audio_->setSource(QUrl::fromLocalFile(ruta));
    audio_->play();
    Timer1->start(ms(1000));
}

void boton_audio::detener() {
    Command1->setProperty("Tag", QString());
    Image2->hide();
    Image1->show();
    if (audio_) audio_->pause();
    Timer1->stop();
}

void boton_audio::sondea() {
    // Pausing by hand never gets here, since detener stops the timer too.
    if (!audio_ || audio_->playbackState() == QMediaPlayer::StoppedState) detener();
}

}  // namespace formkit
