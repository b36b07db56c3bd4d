#pragma once
// The text of a PDF as pdftotext reads it, pages split by form feeds.
#include <QProcess>
#include <QString>

namespace prueba {

inline QString texto_pdf(const QString& ruta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace prueba
