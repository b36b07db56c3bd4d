#pragma once
// What every window of the kit reads from the running program: the
// globals, the pictures folder, the pace of its timers, and the windows of
// later subsystems that a bar or a button opens. The program fills it in at
// start-up; tests fill it in once in their environment.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

#include "core/base/globales.h"

namespace formkit {

struct kit {
    core::globales* g = nullptr;  // swayuda, c_altoventana, c_anchoventana, mi_actualizado

    // Folders searched, in order, for pictures and sounds.
    QStringList carpetas_recursos;
    QString carpeta_audio;  // "audio/" of the program folder

    // Multiplies every interval of the kit; tests run it fast.
    double escala_tiempo = 1.0;
    // Slide-ins and knob runs; off when TARVO_SIN_ANIMACION is set.
    bool animar = true;

    std::function<bool()> hay_ayuda;                                   // the help-text table exists
    std::function<bool()> buscando;                                    // a search-and-pick window is open
    std::function<void(const QString&, const QString&)> abrir_manual;  // window name, description
    std::function<void(const QString&)> abrir_cambio;                  // window-switch menu
    std::function<void()> abrir_contacto;                              // support contact card
};

kit& config();
// Whether the environment allows animations (TARVO_SIN_ANIMACION unset or empty).
bool animar_segun_entorno();

// An interval of the kit in milliseconds, after the test scale; never 0
// for a non-zero interval, so a scaled timer still waits for the event loop.
int ms(double milisegundos);

// A colour number of the system (red + 256 green + 65536 blue).
QColor color(double numero);
// A colour number of the fixed constants, read from a fresh set of globals
// so that it works before the program has its own.
const core::globales& constantes();

// A picture from the resource folders; a null picture when it is missing,
// so the control shows none and the window goes on working.
QPixmap imagen(const QString& nombre);
// Full path of a file in the resource folders, empty when missing.
QString recurso(const QString& nombre);

// A stretched picture label, without a picture when the file is missing.
QLabel* cuadro_imagen(QWidget* padre, const QString& nombre, const QString& archivo);
// A plain text button of a window; never a default button, so Enter in a
// box does not press it.
QPushButton* boton_texto(const QString& texto, const QString& nombre, QWidget* padre = nullptr);
// The transparent command button the composite buttons put on top.
QPushButton* boton_transparente(QWidget* padre, const QString& consejo = {});
// Types Tab veces on the window: each moves the focus one control forward
// from where it then is, leaving that control as a typed Tab does.
void teclea_tab(QWidget* ventana, int veces);

// A title-bar button: the theme icon of a picture (its text mark without
// it), white under the pointer and fondo (a style-sheet colour) otherwise.
QToolButton* boton_barra(QWidget* padre, const QString& nombre, const QString& dibujo,
                         const QString& fondo = QStringLiteral("transparent"));

// Background and text colours of a widget by style sheet-free palette.
void pinta(QWidget* w, const QColor& fondo, const QColor& texto);

}  // namespace formkit
