/*
 * Takes a report from the program's globals to a preview, a printer or a PDF. imp_reporte wraps
 * the run so that faults and standard exceptions end as a message; imprimir_reporte resolves the
 * layout's path and picks the route. preparar builds a corrida with its first page laid out, and
 * preparar_todo carries it on to the end. The preview starts from the first page and lays out the
 * rest while open, whereas the other two routes need the whole document first.
 */
#include "core/informe/imp_reporte.h"

#include <QFile>
#include <memory>

#include "core/datos/entorno.h"
#include "core/informe/convencion.h"
#include "core/informe/cursor.h"
#include "core/informe/dispositivos.h"
#include "core/informe/evaluador_expr.h"
#include "core/informe/motor.h"
#include "core/informe/pintor.h"
#include "core/informe/rutas.h"

namespace core::informe {

namespace {

const QString cancelado = QStringLiteral("Proceso cancelado por el usuario...");

// One run of a layout over the selected cursor; it owns what its
// composition reads.
struct corrida {
    // Fields are destroyed from last to first, so the composition goes before the layout, cursor,
    // evaluator and options it refers to. Keep k at the end.
    diseno d;
    std::unique_ptr<cursor> c;
    std::unique_ptr<evaluador> ev;
    opciones_composicion o;
    std::unique_ptr<composicion> k;
};

// Lays out the first page of the layout at xformato1; the rest follows on demand.
resultado<std::unique_ptr<corrida>> preparar(entorno& e) {
    // The run lives on the heap because the composition keeps references into it; handing the
    // pointer on leaves those addresses unchanged.
    auto r = std::make_unique<corrida>();
    auto d = leer_diseno_archivo(e.g.xformato1);
    if (!d) return d.error();
    r->d = std::move(d).valor();
    // Remembered because a layout with its own table opens it and reads from that alias, while the
    // caller expects its own cursor to be selected afterwards.
    const QString del_llamador = e.datos.seleccionado();
    QString alias = del_llamador;
    if (!r->d.datos.tabla.isEmpty()) {
        // A user report's own table; the store shows its own box on failure.
        if (!e.datos.abrir(r->d.datos.tabla)) return hacer_fallo(clase_fallo::cancelado, {});
        alias = alias_por_defecto(r->d.datos.tabla);
    }
    // Reached when the layout names no table and the caller left nothing selected.
    if (alias.isEmpty()) return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No hay datos para el reporte"));
    auto c = cursor::de_alias(e.datos, alias, r->d.datos.orden);
    // Done before c is checked, so the selection also comes back when the cursor could not be
    // made.
    if (!del_llamador.isEmpty()) e.datos.seleccionar(del_llamador);
    if (!c) return c.error();
    r->c = std::move(c).valor();
    r->ev = evaluador_programa(e);
    r->o.condicion = e.g.xcondicion1;
    r->o.carpeta_imagenes = e.datos.carpeta_instalacion();
    // A fixed day prints with the time 00:00; otherwise the option stays invalid and the composer
    // takes the clock.
    if (e.hoy_fijo.isValid()) r->o.ahora = QDateTime(e.hoy_fijo, QTime(0, 0));
    r->k = std::make_unique<composicion>(r->d, *r->c, *r->ev, r->o);
    // empezar opens page one and avanzar(1) feeds rows until a second page has begun or the rows
    // run out. Either way page one is complete, footer included, before it is shown.
    if (hecho h = r->k->empezar(); !h) return h.error();
    if (hecho h = r->k->avanzar(1); !h) return h.error();
    return r;
}

// Every page, for the routes that print or write them all.
resultado<std::unique_ptr<corrida>> preparar_todo(entorno& e) {
    auto r = preparar(e);
    if (!r) return r;
    if (hecho h = r.valor()->k->terminar(); !h) return h.error();
    return r;
}

// Shows why a report could not be made; the user is not shown a path.
void avisar(entorno& e, const fallo& f) {
    if (f.clase == clase_fallo::cancelado) return;  // already told
    e.srv.aviso(e.g.c_aviso1 + QStringLiteral(" Existe un problema"), f.mensaje, icono::alto);
}

void ruta_pdf(entorno& e, dispositivos& d, const QString& salida) {
    const QString aviso = e.g.c_aviso1;
    if (QFile::exists(salida) &&
        e.srv.pregunta(aviso, QStringLiteral("El archivo ya existe, desea sobreescribirlo?"), botones::si_no,
                       icono::pregunta, respuesta::no) == respuesta::si)
        QFile::remove(salida);
    // Asked again after the removal: the file is still there if the user said no or if it could
    // not be removed, and both end as a cancelled run.
    if (QFile::exists(salida)) {
        e.srv.aviso(aviso, cancelado, icono::exclamacion);
        return;
    }
    auto run = preparar_todo(e);
    if (!run) return avisar(e, run.error());
    // With an empty path nothing is written, and the run ends in the error notice below.
    const bool escrito = !salida.isEmpty() && documento_a_pdf(run.valor()->k->doc(), salida, e.g.xtitulo1).ok();
    if (escrito && QFile::exists(salida)) {
        if (e.srv.pregunta(QStringLiteral("CREACION EXITOSA!"),
                           QStringLiteral("CREADO ARCHIVO PDF ") + salida + QStringLiteral("\nDesea abrirlo?"),
                           botones::si_no, icono::pregunta, respuesta::si) == respuesta::si)
            d.abrir_archivo(salida);
        else
            e.srv.aviso(aviso,
                        QStringLiteral("Archivo creado en la Carpeta del Sistema\ncon el nombre de : ") + salida,
                        icono::informacion);
        return;
    }
    e.srv.aviso(aviso + QStringLiteral(" Existe un problema"), QStringLiteral("ERROR AL CREAR AL ARCHIVO PDF!"),
                icono::alto);
}

void imprimir_reporte(entorno& e, dispositivos& d, const salida_reporte& s) {
    globales& g = e.g;
    auto ruta = ruta_diseno(e.datos.carpeta_reportes(), g.xformato1);
    if (!ruta) return avisar(e, ruta.error());
    // The resolved path goes back into the global because preparar reads the layout from there.
    g.xformato1 = ruta.valor();
    if (!QFile::exists(g.xformato1))
        return avisar(e, hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No se encuentra el formato del reporte")));

    if (g.swpdf) return ruta_pdf(e, d, s.ruta_pdf);

    const QString impresora = g.c_impresora.trimmed();
    // The preview is also the way out when no printer is configured; the direct print further down
    // needs a name.
    if (g.swseleimpre || impresora.isEmpty()) {
        QString de_la_corrida;
        if (g.swseleimpre) {
            de_la_corrida = impresora;
            // Asks only when no printer is configured. Closing the printer dialog leads to the
            // cancel question: yes ends the report, no shows the dialog again. An accepted dialog
            // leaves the loop whatever name it returns.
            while (de_la_corrida.isEmpty()) {
                if (auto elegida = d.elegir_impresora()) {
                    de_la_corrida = *elegida;
                    break;
                }
                if (e.srv.pregunta(QStringLiteral("Aviso"), QStringLiteral("Desea Cancelar el Reporte??"),
                                   botones::si_no, icono::pregunta, respuesta::si) == respuesta::si) {
                    e.srv.aviso(g.c_aviso1, cancelado, icono::exclamacion);
                    return;
                }
            }
        }
        auto run = preparar(e);
        if (!run) return avisar(e, run.error());
        ventana_previa v;
        v.titulo = QStringLiteral(" *** Vista Previa del Reporte *** ");
        v.ancho = static_cast<int>(g.xanchoven);
        v.alto = static_cast<int>(g.xaltoven);
        // Called for faults met on later pages, when this routine is already inside the preview
        // and can no longer return them.
        v.al_fallar = [&e](const fallo& f) { avisar(e, f); };
        d.vista_previa(*run.valor()->k, de_la_corrida, v);
        return;
    }

    if (e.srv.pregunta(QStringLiteral("Confirme el proceso"), QStringLiteral("SE ENVIARA LA IMPRESION A: ") + impresora,
                       botones::ok_cancelar, icono::informacion, respuesta::ok) != respuesta::ok) {
        e.srv.aviso(g.c_aviso1, cancelado, icono::exclamacion);
        return;
    }
    // Every page is composed before the first is sent, so a fault in the data or an expression
    // leaves nothing half printed.
    auto run = preparar_todo(e);
    if (!run) return avisar(e, run.error());
    if (hecho h = d.imprimir(run.valor()->k->doc(), impresora); !h) avisar(e, h.error());
}

}  // namespace

void imp_reporte(entorno& e) { imp_reporte(e, dispositivos_sistema()); }

void imp_reporte(entorno& e, dispositivos& d, const salida_reporte& s) {
    // Lives until the routine returns, so it also covers the pages laid out while the preview is
    // open.
    const convencion_impresa numeros(e.g);
    // Callers are event handlers: nothing may leave this routine but a message.
    try {
        imprimir_reporte(e, d, s);
    } catch (const std::exception& x) {
        avisar(e, hacer_fallo(clase_fallo::interno, QStringLiteral("No se pudo hacer el reporte"), {},
                              QString::fromUtf8(x.what())));
    }
}

}  // namespace core::informe
