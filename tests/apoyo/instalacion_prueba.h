#pragma once
// A fresh installation folder in a temporary directory, laid out from the
// project's own templates and files, and a program started in it.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "core/base/servicios.h"
#include "core/datos/entorno.h"

namespace prueba {

class instalacion_prueba {
public:
    instalacion_prueba();
    // The program folder, ending in "/".
    QString carpeta() const;
    // Starts a program there through the real start-up.
    std::unique_ptr<core::entorno> arrancar(core::servicios_guion& srv, bool* siguio = nullptr);
    // Writes a file below the folder (a template, a damaged database).
    void escribir(const QString& relativa, const QByteArray& contenido) const;

private:
    QTemporaryDir dir_;
};

// The folder the tests take the shipped files from.
QString fuente();

}  // namespace prueba
