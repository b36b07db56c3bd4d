#pragma once
// The calendar button beside a date field: the picker's answer goes into
// the field named by its tag, so Esc in the picker empties the field.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "formkit/iconos.h"

namespace formkit {

class boton_fecha : public QFrame {
    Q_OBJECT
public:
    // campo: the objectName of the window's date box.
    explicit boton_fecha(QWidget* padre = nullptr, const QString& campo = QStringLiteral("campo de la forma"));
    void pon_campo(const QString& campo) { campo_ = campo; }
    void pulsa();

    cuadro_icono* Image1;
    QPushButton* fecha;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString campo_;
};

}  // namespace formkit
