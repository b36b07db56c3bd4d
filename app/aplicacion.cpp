#include "app/aplicacion.h"

#include <QMetaObject>
#include <exception>
#include <source_location>

#include "core/rutinas/errores.h"

aplicacion::aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool aplicacion::notify(QObject* receptor, QEvent* evento) {
    if (!e_) return QApplication::notify(receptor, evento);
    // Taken before the event: the handler may delete its receiver. The class
    // name has static storage, so it outlives the object.
    const char* clase = receptor ? receptor->metaObject()->className() : "";
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        core::reporta_excepcion(*e_, std::current_exception(), QString::fromLatin1(clase),
                                std::source_location::current());
        return false;
    }
}
