/*
 * Turns a fault into one support box and the user's choice to go on or leave. An exception caught
 * by guarda reaches reporta_excepcion, which has error_de_excepcion fill an error_ejecucion and
 * passes it to errHandler; that one lays it out with texto_error and asks. The contact details
 * come from e.inst.
 */
#include "core/rutinas/errores.h"

#include <QFileInfo>
#include <QStringList>
#include <new>
#include <stdexcept>

#include "core/datos/entorno.h"

namespace core {

QString texto_error(const error_ejecucion& err, const QString& alias, const QString& telefono,
                    const QString& mensajeria) {
    const QStringList lineas{
        QStringLiteral("COMUNIQUESE CON SOPORTE AL ") + telefono + QStringLiteral(" Y"),
        QStringLiteral("TOME NOTA DE LA SIGUIENTE INFORMACION"),
        QStringLiteral("Nro. de Error: ") + QString::number(err.numero),
        QStringLiteral("Mensage del Error: ") + err.mensaje,
        QStringLiteral("Linea con el error: ") + err.linea_fuente,
        QStringLiteral("Nro de Linea del error: ") + QString::number(err.linea),
        QStringLiteral("Error ubicado en: ") + err.rutina,
        QStringLiteral("Area en uso: ") + alias,
        QStringLiteral("Puede tomar un Capture y enviarlo al WS ") + mensajeria,
    };
    return lineas.join(QLatin1Char('\r'));
}

void errHandler(entorno& e, const error_ejecucion& err, const QString& alias) {
    const QString texto = texto_error(err, alias, e.inst.soporte_telefono, e.inst.soporte_mensajeria);
    const respuesta r = e.srv.pregunta(QStringLiteral("TOME NOTA POR FAVOR"), texto, botones::ok_cancelar,
                                       icono::alto, respuesta::ok);
    if (r == respuesta::ok) return;
    // Set before the hook runs, so that whatever al_salida opens already finds it.
    e.g.swsalida = true;
    if (e.al_salida) e.al_salida();
}

error_ejecucion error_de_excepcion(std::exception_ptr p, const QString& rutina, const std::source_location& donde) {
    error_ejecucion err;
    err.rutina = rutina;
    // With guarda's default argument this is the line of the guarda call, not of the throw.
    err.linea = static_cast<int>(donde.line());
    // C++ keeps no text of the failing statement: the source file is the
    // nearest thing support can look up.
    err.linea_fuente = QFileInfo(QString::fromUtf8(donde.file_name())).fileName();
    // Rethrowing is the way to learn the type behind an exception_ptr. bad_alloc derives from
    // std::exception, so its handler has to stand first. A null pointer rethrows nothing and gets
    // error_desconocido, as does a thrown type outside std::exception.
    try {
        if (p) std::rethrow_exception(p);
        err.numero = error_desconocido;
        err.mensaje = QStringLiteral("Error no identificado");
    } catch (const std::bad_alloc&) {
        err.numero = error_memoria;
        err.mensaje = QStringLiteral("Memoria insuficiente");
    } catch (const std::exception& x) {
        err.numero = error_excepcion;
        err.mensaje = QString::fromLocal8Bit(x.what());
    } catch (...) {
        err.numero = error_desconocido;
        err.mensaje = QStringLiteral("Error no identificado");
    }
    return err;
}

void reporta_excepcion(entorno& e, std::exception_ptr p, const QString& rutina,
                       const std::source_location& donde) noexcept {
    try {
        // The work area is read at report time: the alias selected now, after the failing code has
        // unwound, goes into the box.
        errHandler(e, error_de_excepcion(p, rutina, donde), e.datos.seleccionado());
    } catch (...) {
        // The box itself failed (memory, a broken window): nothing is left to
        // tell the user with, and going on is still better than ending.
    }
}

// Builds the text only; showing it is left to the caller.
QString f_mensaje_error(int numero, const QString& metodo, int linea, const QString& ventana) {
    return QStringLiteral("Hay un problema, por favor tome nota.\rNumero de error: ") + QString::number(numero) +
           QStringLiteral("\rUbicado en: ") + metodo + QStringLiteral(" linea: ") + QString::number(linea) +
           QStringLiteral("\rProceso: ") + ventana;
}

}  // namespace core
