#pragma once
// The last line of defence: a fault that the failing code does not handle
// ends in one box with the details support asks for. OK goes on with the
// next step; Cancel starts the way out of the program.
#include <QString>
#include <exception>
#include <source_location>
#include <utility>

namespace core {

struct entorno;

struct error_ejecucion {
    int numero = 0;
    QString mensaje;
    QString linea_fuente;  // what failed: the statement, or the source file
    QString rutina;        // the running routine or event handler
    int linea = 0;
};

// Numbers of the faults that reach the box as C++ exceptions.
inline constexpr int error_memoria = 1;
inline constexpr int error_excepcion = 2;
inline constexpr int error_desconocido = 3;

// The nine lines of the box, joined by carriage returns.
QString texto_error(const error_ejecucion& err, const QString& alias, const QString& telefono,
                    const QString& mensajeria);

// errHandler: shows the box "TOME NOTA POR FAVOR" (OK/Cancel, stop icon).
// Cancel sets swsalida and opens the exit confirmation through
// e.al_salida, returning when it closes.
void errHandler(entorno& e, const error_ejecucion& err, const QString& alias);

// The error that an exception in flight stands for.
error_ejecucion error_de_excepcion(std::exception_ptr p, const QString& rutina, const std::source_location& donde);

// Reports the exception in flight through errHandler. Never throws: it runs
// where nothing may escape.
void reporta_excepcion(entorno& e, std::exception_ptr p, const QString& rutina,
                       const std::source_location& donde) noexcept;

// Runs an event handler's body. Whatever it throws ends in the error box and
// the program goes on after it; false then.
template <class F>
bool guarda(entorno& e, const QString& rutina, F&& cuerpo,
            const std::source_location& donde = std::source_location::current()) noexcept {
    try {
        std::forward<F>(cuerpo)();
        return true;
    } catch (...) {
        reporta_excepcion(e, std::current_exception(), rutina, donde);
        return false;
    }
}

// The problem text a window's own error event shows with f_mmm.
QString f_mensaje_error(int numero, const QString& metodo, int linea, const QString& ventana);

}  // namespace core
