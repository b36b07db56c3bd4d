// Dates and times as words.
#include <gtest/gtest.h>

#include "core/rutinas/fechas.h"

namespace {

// Runs one table of cases through core::el_mes, which takes a core::valor, so a date, a text and a
// number can all be passed. Text is read day first: "05/01/2026" must give Enero, where a
// month-first reading would give Mayo. A null date, the impossible 31 February and a plain number
// give the same fixed words.
TEST(fechas, el_mes) {
    struct caso {
        const char* nombre;
        core::valor v;
        const char* mes;
    };
    const caso casos[] = {
        {"fecha", core::valor(QDate(2026, 3, 5)), "Marzo"},
        {"diciembre", core::valor(QDate(2026, 12, 31)), "Diciembre"},
        {"texto dia/mes/anio", core::valor("05/01/2026"), "Enero"},
        {"fecha vacia", core::valor(QDate()), "No Disponible"},
        {"texto que no es fecha", core::valor("31/02/2026"), "No Disponible"},
        {"numero", core::valor(7), "No Disponible"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(core::el_mes(c.v), QString::fromUtf8(c.mes));
    }
}

// Weekdays here are lower case and unaccented ("miercoles"), unlike those of diasemana. A null
// date gives empty text, not the words el_mes uses.
TEST(fechas, f_fecha) {
    EXPECT_EQ(core::f_fecha(QDate(2023, 3, 5)), QStringLiteral("domingo, 5 de marzo de 2023"));
    EXPECT_EQ(core::f_fecha(QDate(2026, 12, 30)), QStringLiteral("miercoles, 30 de diciembre de 2026"));
    EXPECT_EQ(core::f_fecha(QDate(2026, 1, 3)), QStringLiteral("sabado, 3 de enero de 2026"));
    EXPECT_TRUE(core::f_fecha(QDate()).isEmpty());
}

// The flag drops the am/pm mark along with the seconds, so 15:07:30 becomes plain "03:07".
// Midnight and noon both show as 12.
TEST(fechas, f_hora) {
    struct caso {
        QTime hora;
        const char* con_segundos;
        const char* sin_segundos;
    };
    const caso casos[] = {
        {QTime(0, 5, 9), "12:05:09 am", "12:05"},
        {QTime(11, 59, 59), "11:59:59 am", "11:59"},
        {QTime(12, 0, 0), "12:00:00 pm", "12:00"},
        {QTime(15, 7, 30), "03:07:30 pm", "03:07"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.con_segundos);
        EXPECT_EQ(core::f_hora(true, c.hora), QString::fromUtf8(c.con_segundos));
        EXPECT_EQ(core::f_hora(false, c.hora), QString::fromUtf8(c.sin_segundos));
    }
}

TEST(fechas, diasemana) {
    EXPECT_EQ(core::diasemana(1), QStringLiteral("Domingo "));
    EXPECT_EQ(core::diasemana(4), QStringLiteral("Miércoles "));
    EXPECT_EQ(core::diasemana(7), QStringLiteral("Sábado "));
    // The values just outside 1 to 7, plus a negative; even the error word keeps the trailing
    // blank.
    for (int n : {0, 8, -1}) EXPECT_EQ(core::diasemana(n), QStringLiteral("Error "));
}

}  // namespace
