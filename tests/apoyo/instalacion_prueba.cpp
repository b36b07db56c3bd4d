/*
 * Lays the template folders of the project out in a temporary directory and starts the program on
 * that copy, so a test can change or damage files while the sources stay as they are. The
 * constructor fills the folder, escribir adds to it or replaces what is there, and arrancar runs
 * the start-up over it. What the start-up must find has to be written before arrancar.
 */
#include "tests/apoyo/instalacion_prueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "core/inicio.h"

namespace prueba {

namespace {

void copiar_carpeta(const QString& de, const QString& a) {
    QDir().mkpath(a);
    QDirIterator it(de, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString r = it.next();
        const QString rel = QDir(de).relativeFilePath(r);
        // QFile::copy makes no folders, so a file in a sub-folder needs its parent made first.
        QDir().mkpath(QFileInfo(a + QLatin1Char('/') + rel).absolutePath());
        QFile::copy(r, a + QLatin1Char('/') + rel);
    }
}

}  // namespace

QString fuente() { return QStringLiteral(TARVO_FUENTE); }

instalacion_prueba::instalacion_prueba() {
    if (!dir_.isValid()) ADD_FAILURE() << "no temporary folder";
    for (const char* sub : {"origen", "reportes", "recursos"}) {
        const QString de = fuente() + QLatin1Char('/') + QLatin1String(sub);
        if (QFileInfo(de).isDir()) copiar_carpeta(de, dir_.path() + QLatin1Char('/') + QLatin1String(sub));
    }
    QFile::copy(fuente() + QStringLiteral("/recursos/instalacion.ini"), carpeta() + QStringLiteral("instalacion.ini"));
}

QString instalacion_prueba::carpeta() const { return dir_.path() + QLatin1Char('/'); }

std::unique_ptr<core::entorno> instalacion_prueba::arrancar(core::servicios_guion& srv, bool* siguio) {
    auto e = std::make_unique<core::entorno>(srv);
    // Set before the start-up, which then already has the fixed day.
    e->hoy_fijo = QDate(2026, 6, 15);
    const bool s = core::arrancar(*e, carpeta());
    if (siguio) *siguio = s;
    return e;
}

void instalacion_prueba::escribir(const QString& relativa, const QByteArray& contenido) const {
    const QString r = carpeta() + relativa;
    QDir().mkpath(QFileInfo(r).absolutePath());
    QFile f(r);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) ADD_FAILURE() << "cannot write " << r.toStdString();
    f.write(contenido);
}

}  // namespace prueba
