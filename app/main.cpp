// The program: starts in the current folder, which is its program folder.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

#include "app/servicios_caja.h"
#include "core/entorno.h"
#include "core/inicio.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo"));

    servicios_caja srv;
    core::entorno e(srv);
    e.al_salir_total = [] { std::exit(0); };
    // A second instance ends quietly.
    if (!core::arrancar(e, QDir::currentPath())) return 0;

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
    ventana.show();
    const int rc = app.exec();
    e.datos.cerrar_todo();
    return rc;
}
