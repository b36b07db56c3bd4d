#pragma once
// The date picker: a calendar that returns the clicked date, or an empty
// date when the user leaves it with Esc or the close button.
#include <QCalendarWidget>
#include <QDate>

#include "formkit/ventana.h"

namespace formkit {

class calendario : public ventana {
    Q_OBJECT
public:
    explicit calendario(QDate inicial = {}, QWidget* padre = nullptr);
    QDate fecha() const { return fecha_; }
    QCalendarWidget* hoja;

private:
    QDate fecha_;
};

// Opens the picker and waits; an empty date when none was chosen.
QDate elige_fecha(QDate inicial = {}, QWidget* padre = nullptr);

}  // namespace formkit
