#include "core/informe/imp_reporte.h"

#include <QFile>

#include "core/entorno.h"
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

// Lays the selected cursor out with the layout at xformato1.
resultado<documento> preparar(entorno& e) {
    auto d = leer_diseno_archivo(e.g.xformato1);
    if (!d) return d.error();
    const QString alias = e.datos.seleccionado();
    if (alias.isEmpty()) return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No hay datos para el reporte"));
    auto c = cursor::de_alias(e.datos, alias);
    if (!c) return c.error();
    auto ev = evaluador_programa(e);
    opciones_composicion o;
    o.condicion = e.g.xcondicion1;
    o.carpeta_imagenes = e.datos.carpeta_instalacion();
    if (e.hoy_fijo.isValid()) o.ahora = QDateTime(e.hoy_fijo, QTime(0, 0));
    return componer(d.valor(), *c.valor(), *ev, o);
}

// Shows why a report could not be made; the user is not shown a path.
void avisar(entorno& e, const fallo& f) {
    e.srv.aviso(e.g.c_aviso1 + QStringLiteral(" Existe un problema"), f.mensaje, icono::alto);
}

void ruta_pdf(entorno& e, dispositivos& d, const QString& salida) {
    const QString aviso = e.g.c_aviso1;
    if (QFile::exists(salida) &&
        e.srv.pregunta(aviso, QStringLiteral("El archivo ya existe, desea sobreescribirlo?"), botones::si_no,
                       icono::pregunta, respuesta::no) == respuesta::si)
        QFile::remove(salida);
    if (QFile::exists(salida)) {
        e.srv.aviso(aviso, cancelado, icono::exclamacion);
        return;
    }
    auto doc = preparar(e);
    if (!doc) return avisar(e, doc.error());
    const bool escrito = !salida.isEmpty() && documento_a_pdf(doc.valor(), salida, e.g.xtitulo1).ok();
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

}  // namespace

void imp_reporte(entorno& e) { imp_reporte(e, dispositivos_sistema()); }

void imp_reporte(entorno& e, dispositivos& d, const salida_reporte& s) {
    globales& g = e.g;
    const convencion_impresa numeros(g);
    auto ruta = ruta_diseno(e.datos.carpeta_reportes(), g.xformato1);
    if (!ruta) return avisar(e, ruta.error());
    g.xformato1 = ruta.valor();
    if (!QFile::exists(g.xformato1))
        return avisar(e, hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No se encuentra el formato del reporte")));

    if (g.swpdf) return ruta_pdf(e, d, s.ruta_pdf);

    const QString impresora = g.c_impresora.trimmed();
    if (g.swseleimpre || impresora.isEmpty()) {
        QString de_la_corrida;
        if (g.swseleimpre) {
            de_la_corrida = impresora;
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
        auto doc = preparar(e);
        if (!doc) return avisar(e, doc.error());
        ventana_previa v;
        v.titulo = QStringLiteral(" *** Vista Previa del Reporte *** ");
        v.ancho = static_cast<int>(g.xanchoven);
        v.alto = static_cast<int>(g.xaltoven);
        d.vista_previa(doc.valor(), de_la_corrida, v);
        return;
    }

    if (e.srv.pregunta(QStringLiteral("Confirme el proceso"), QStringLiteral("SE ENVIARA LA IMPRESION A: ") + impresora,
                       botones::ok_cancelar, icono::informacion, respuesta::ok) != respuesta::ok) {
        e.srv.aviso(g.c_aviso1, cancelado, icono::exclamacion);
        return;
    }
    auto doc = preparar(e);
    if (!doc) return avisar(e, doc.error());
    if (hecho h = d.imprimir(doc.valor(), impresora); !h) avisar(e, h.error());
}

}  // namespace core::informe
