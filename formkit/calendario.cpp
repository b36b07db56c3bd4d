/*
 * Shows a calendar in a window and hands back the day chosen there: picking one stores it, sets
 * the result to 1 and closes, so exec returns and elige_fecha reads the stored date, still invalid
 * if nothing was picked.
 */
#include "formkit/calendario.h"

#include <QLocale>
#include <QVBoxLayout>

namespace formkit {

calendario::calendario(QDate inicial, QWidget* padre)
    : ventana(QStringLiteral("calendario"), QStringLiteral("Calendario"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre) {
    hoja = new QCalendarWidget(cuerpo());
    hoja->setObjectName(QStringLiteral("hoja"));
    hoja->setLocale(QLocale(QLocale::Spanish, QLocale::Venezuela));
    hoja->setFirstDayOfWeek(Qt::Sunday);
    hoja->setGridVisible(true);
    // An invalid date, the default argument, leaves the calendar on its own selection.
    if (inicial.isValid()) hoja->setSelectedDate(inicial);
    auto elegir = [this](QDate d) {
        fecha_ = d;
        pon_resultado(1);
        cierra();
    };
    connect(hoja, &QCalendarWidget::clicked, this, elegir);
    connect(hoja, &QCalendarWidget::activated, this, elegir);
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(hoja);
    resize(340, 280);
}

QDate elige_fecha(QDate inicial, QWidget* padre) {
    calendario c(inicial, padre);
    c.exec();
    return c.fecha();
}

}  // namespace formkit
