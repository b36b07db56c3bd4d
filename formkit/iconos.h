#pragma once
// The pictures of the controls, from the platform's freedesktop icon theme.
// One table maps each picture a window names to its standard icon name and
// to the text mark a control shows when the theme lacks that icon.
#include <QIcon>
#include <QLabel>
#include <QString>
#include <span>

class QAbstractButton;

namespace formkit {

struct dibujo {
    const char* clave;  // the picture as the windows name it
    const char* icono;  // freedesktop icon name
    const char* marca;  // text shown without the icon
    bool apagado;       // drawn in its disabled (grey) look: the unlit bulb
};

std::span<const dibujo> dibujos();

// The theme the program asks for, and its search path (the XDG data
// folders' "icons"). Set once; every look-up below calls it first.
inline constexpr const char* tema_iconos = "breeze";
void prepara_tema();

// The icon of a picture; null when the table does not know it or the
// installed theme lacks it.
QIcon icono(const QString& clave);
// Its text mark; empty for an unknown picture.
QString marca(const QString& clave);

// A button shows the picture's icon, or its text mark when there is none.
void pon_icono(QAbstractButton* b, const QString& clave);

// A picture label that draws its theme icon at whatever size and device
// pixel ratio it has, so it stays sharp when windows are fitted or the
// screen is scaled; without the icon it shows the text mark.
class cuadro_icono : public QLabel {
    Q_OBJECT
public:
    cuadro_icono(QWidget* padre, const QString& nombre, const QString& clave);
    void pon_dibujo(const QString& clave);
    const QIcon& icono_actual() const { return icono_; }
    QString clave() const { return clave_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QIcon icono_;
    QString clave_;
    bool apagado_ = false;
};

}  // namespace formkit
