// The program: starts in the current folder, which is its program folder.
#include <QDir>

#include "admin/opciones_gerencia.h"
#include "app/aplicacion.h"
#include "core/datos/entorno.h"
#include "core/inicio.h"
#include "core/rutinas/errores.h"
#include "formkit/ayudas/atajo_calculadora.h"
#include "formkit/ayudas/ayuda_tabla.h"
#include "formkit/ayudas/contacto.h"
#include "formkit/ayudas/manual5.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "formkit/servicios_ventanas.h"
#include "ledger/diario/contabilidad.h"
#include "reports/diseno/disenador.h"
#include "reports/reportes.h"
#include "reports/reportes_editor.h"
#include "shell/contexto.h"
#include "shell/entra1.h"
#include "shell/salida2.h"

// Builds the environment, starts the core, fills in the callbacks that open windows, and only then
// hands over to the shell and the event loop. The callbacks hold references to locals of this
// function, so they are valid only until it returns.
int main(int argc, char** argv) {
    aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    // The launcher installed by the run command, and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvo"));
    formkit::prepara_tema();
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tarvo"), QIcon(formkit::recurso(QStringLiteral("tarvo.png")))));

    // Declared before e, which is built on it, and so destroyed after it.
    formkit::servicios_ventanas srv;
    core::entorno e(srv);
    // From here on an exception that escapes an event handler is reported through e.
    app.pon_entorno(&e);
    formkit::config().g = &e.g;
    formkit::config().hay_ayuda = [&e] { return formkit::hay_ayuda(e.g); };
    formkit::config().abrir_manual = [&e, &srv](const QString& nombre, const QString& comentario) {
        formkit::abre_manual5(e, srv, nombre, comentario);
    };
    formkit::config().abrir_contacto = [&e] { formkit::abre_contacto(e.inst); };
    // Only ends the event loop, so the lines after exec still run.
    e.al_salir_total = [] { QCoreApplication::exit(0); };
    shell::contexto ctx{e, srv, {}, 0};
    // The error box's Cancel, from the start-up on.
    e.al_salida = [&ctx] { shell::salida(ctx); };

    // A second instance ends quietly.
    bool siguio = false;
    // siguio is set only once arrancar returns; a start that breaks off leaves it false.
    core::guarda(e, QStringLiteral("arrancar"), [&] { siguio = core::arrancar(e, QDir::currentPath()); });
    if (!siguio) return 0;

    ctx.hubs.contabilidad = [&ctx](QWidget* padre) { ledger::abre_contabilidad(ctx, padre); };
    ctx.hubs.reportes = [&ctx](QWidget* padre) { reports::abre_reportes(ctx, padre); };
    reports::disenador() = [&e](const QString& ruta, const QString& titulo, QWidget* padre) {
        reports::diseno::abre_disenador(e, ruta, titulo, padre);
    };
    ctx.hubs.opciones_gerencia = [&ctx](QWidget* padre) { admin::abre_opciones_gerencia(ctx, padre); };
    ctx.hubs.calculadora = [&e, &srv](QWidget*) { formkit::abre_calculadora(e, srv); };
    shell::arranca(ctx);
    const int rc = app.exec();
    // After the loop has ended, while e still exists.
    e.datos.cerrar_todo();
    return rc;
}
