/*
 * Holds the settings shared by the kit's windows, with look-ups and small control builders based
 * on them. config builds the one kit object on first use, and ms and recurso read it at each call,
 * so a changed scale or folder list counts from the next call on; timers already running keep
 * their interval. Widgets built here belong to the parent passed in.
 */
#include "formkit/kit.h"

#include "formkit/iconos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <cmath>

namespace formkit {

namespace {
kit hacer_kit() {
    kit k;
    // The working directory comes before the program's, so its files win. applicationDirPath needs
    // the application object, so config must first be called after that exists.
    k.carpetas_recursos << QDir::currentPath() + QStringLiteral("/recursos")
                        << QCoreApplication::applicationDirPath() + QStringLiteral("/recursos");
    k.carpeta_audio = QDir::currentPath() + QStringLiteral("/audio");
    k.animar = animar_segun_entorno();
    return k;
}
}  // namespace

bool animar_segun_entorno() { return qEnvironmentVariableIsEmpty("TARVO_SIN_ANIMACION"); }

kit& config() {
    static kit k = hacer_kit();
    return k;
}

int ms(double milisegundos) {
    if (milisegundos <= 0) return 0;
    const double escalado = milisegundos * config().escala_tiempo;
    // At scale 0.1, 400 gives 40; at 0.001, 50 gives 0.05, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(escalado)));
}

QColor color(double numero) {
    const auto n = static_cast<long long>(numero);
    // Red is the lowest byte: 65535 is 255 + 256 * 255, so red and green are full and blue is 0.
    // Bits above the third byte are dropped.
    return QColor(static_cast<int>(n & 0xff), static_cast<int>((n >> 8) & 0xff), static_cast<int>((n >> 16) & 0xff));
}

const core::globales& constantes() {
    static const core::globales g;
    return g;
}

QString recurso(const QString& nombre) {
    if (nombre.isEmpty()) return {};
    for (const QString& carpeta : config().carpetas_recursos) {
        const QString ruta = carpeta + QLatin1Char('/') + nombre;
        // The first folder holding the file wins; a directory of that name does not count.
        if (QFileInfo(ruta).isFile()) return ruta;
    }
    return {};
}

QPixmap imagen(const QString& nombre) {
    const QString ruta = recurso(nombre);
    return ruta.isEmpty() ? QPixmap() : QPixmap(ruta);
}

QLabel* cuadro_imagen(QWidget* padre, const QString& nombre, const QString& archivo) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setScaledContents(true);
    // An empty archivo gives a label with no picture, as solohora needs for its digits; one set
    // later is stretched as well.
    l->setPixmap(imagen(archivo));
    return l;
}

QPushButton* boton_texto(const QString& texto, const QString& nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

QPushButton* boton_transparente(QWidget* padre, const QString& consejo) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QStringLiteral("Command1"));
    // Inside a dialog Enter would press it from any field.
    b->setAutoDefault(false);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    if (!consejo.isEmpty()) b->setToolTip(consejo);
    return b;
}

void teclea_tab(QWidget* ventana, int veces) {
    for (int i = 0; i < veces; ++i) {
        // Read again on each round because the key press moves the focus. The release below goes
        // to the control that has just received it, as with a real key.
        QWidget* w = ventana->focusWidget() ? ventana->focusWidget() : ventana;
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &pulsada);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(ventana->focusWidget() ? ventana->focusWidget() : ventana, &suelta);
    }
}

QToolButton* boton_barra(QWidget* padre, const QString& nombre, const QString& dibujo, const QString& fondo) {
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setAutoRaise(true);
    // Clicking the button leaves the focus in the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    pon_icono(b, dibujo);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: %1; }"
                                    "QToolButton:hover { background: white; }")
                         .arg(fondo));
    return b;
}

void pinta(QWidget* w, const QColor& fondo, const QColor& texto) {
    // Starting from the widget's own palette keeps its other colours.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Button, fondo);
    p.setColor(QPalette::ButtonText, texto);
    w->setPalette(p);
    // Without this a child widget would not fill its background with the new Window colour.
    w->setAutoFillBackground(true);
}

}  // namespace formkit
