// The program: starts in the current folder, which is its program folder.
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

#include "app/aplicacion.h"
#include "core/entorno.h"
#include "core/inicio.h"
#include "core/rutinas/errores.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"

int main(int argc, char** argv) {
    aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo"));

    formkit::servicios_ventanas srv;
    core::entorno e(srv);
    app.pon_entorno(&e);
    formkit::config().g = &e.g;
    e.al_salir_total = [] { std::exit(0); };
    // A second instance ends quietly.
    bool siguio = false;
    core::guarda(e, QStringLiteral("arrancar"), [&] { siguio = core::arrancar(e, QDir::currentPath()); });
    if (!siguio) return 0;

    QWidget ventana;
    ventana.setWindowTitle(e.g.mi_programa + QStringLiteral(" ") + e.g.mi_version);
    auto* capa = new QVBoxLayout(&ventana);
    auto* empresa = new QLabel(e.g.zempresa, &ventana);
    empresa->setObjectName(QStringLiteral("empresa"));
    auto* carpeta = new QLabel(QStringLiteral("Carpeta: ") + e.datos.carpeta_instalacion(), &ventana);
    carpeta->setObjectName(QStringLiteral("carpeta"));
    capa->addWidget(empresa);
    capa->addWidget(carpeta);
    ventana.resize(640, 200);
    srv.pon_padre(&ventana);
    ventana.show();
    const int rc = app.exec();
    e.datos.cerrar_todo();
    return rc;
}
