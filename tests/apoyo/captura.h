#pragma once
// A window grabbed to a PNG under $TARVO_CAPTURAS, when that folder is
// set, so a developer can look at what a test opened. Never compared.
#include <QDir>
#include <QWidget>

namespace prueba {

inline void captura(QWidget& w, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("TARVO_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w.grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

}  // namespace prueba
