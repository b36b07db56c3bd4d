#pragma once
// Rows of periodo written and read back as "desde hasta cerrado" texts.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/shell/apoyo_shell.h"

namespace prueba {

inline QStringList periodos(banco& b) {
    QStringList v;
    auto st = b.db().prepara(QStringLiteral("SELECT desde, hasta, cerrado FROM periodo ORDER BY recno"));
    EXPECT_TRUE(st.ok());
    while (st.valor().paso())
        v << st.valor().texto(0) + QLatin1Char(' ') + st.valor().texto(1) + QLatin1Char(' ') +
                 QString::number(st.valor().entero(2));
    return v;
}

// Replaces every row, in the order given.
inline void pon_periodos(banco& b, const QStringList& filas) {
    ASSERT_TRUE(b.db().ejecuta(QStringLiteral("DELETE FROM periodo")).ok());
    for (const QString& f : filas) {
        const QStringList p = f.split(QLatin1Char(' '));
        auto st = b.db().prepara(QStringLiteral("INSERT INTO periodo (desde, hasta, cerrado) VALUES (?1, ?2, ?3)"));
        ASSERT_TRUE(st.ok());
        ASSERT_TRUE(st.valor().liga(1, p[0]).liga(2, p[1]).liga(3, p[2].toInt()).ejecuta().ok());
    }
}

}  // namespace prueba
