/*
 * Keeps the program's shared state in a single macro list, where an entry gives a kind, a name and
 * a start value, and turns that list into the public members of one struct. Code that knows a name
 * when it is compiled uses the member directly, so a misspelt name fails to build; a name that
 * arrives as text at run time goes through leer() and escribir(). Names outside the list live in a
 * private map beside the members, and olvidar() takes them out again.
 */
#pragma once
// The globals that cross windows, one member each, named as the system names
// them. Stored expressions and report layouts read them by name through
// leer(); nothing reachable by name holds a secret.
#include <QDate>
#include <QString>
#include <map>
#include <optional>

#include "core/base/valor.h"

namespace core {

// kind, name, value at start
#define TARVO_GLOBALES(X)                                              \
    /* constants */                                                    \
    X(texto, nada, "")                                                 \
    X(logico, verdad, true)                                            \
    X(logico, falso, false)                                            \
    X(texto, c_aviso1, "Aviso del Sistema")                            \
    X(texto, c_aviso, "Aviso del Sistema")                             \
    X(texto, xpic1, "999,999,999,999.99")                              \
    X(texto, c_tipo_campo, "TEXTBOX.SPINNER.CHECKBOX.EDITBOX")         \
    X(texto, c_lacoma, ",")                                            \
    X(texto, c_elpunto, ".")                                           \
    X(texto, blanco, " ")                                              \
    X(texto, cero, "0")                                                \
    /* folders */                                                      \
    X(texto, zubica, "")                                               \
    X(texto, c_eldisco, "")                                            \
    X(texto, c_carpeta, "")                                            \
    X(texto, zudat, "")                                                \
    X(texto, zuayu, "")                                                \
    X(texto, zuimg, "")                                                \
    X(texto, c_fondos, "fondos/")                                      \
    X(logico, swsistema, true)                                         \
    /* company */                                                      \
    X(numero, jnum_emp, 1)                                             \
    X(texto, jreg_emp, "001")                                          \
    X(texto, zempresa, "")                                             \
    X(texto, mi_empresa, "")                                           \
    X(texto, zrif, "")                                                 \
    X(texto, mi_rif, "")                                               \
    X(texto, c_num_rif, "")                                            \
    X(texto, zdireccion, "")                                           \
    X(texto, mi_direccion, "")                                         \
    X(numero, mi_alicuota, 0)                                          \
    X(numero, mi_porcen, 0)                                            \
    X(logico, c_contribuye, false)                                     \
    X(numero, c_nestacion, 1)                                          \
    X(logico, c_multiempresa, false)                                   \
    /* station */                                                      \
    X(logico, c_estacion, false)                                       \
    X(numero, c_numesta, 0)                                            \
    X(texto, c_nomesta, "")                                            \
    /* login and run state */                                          \
    X(numero, la_etapa, 0)                                             \
    X(logico, c_automatico, false)                                     \
    X(texto, alias_usuario, "usuario")                                 \
    X(texto, c_usuario, "")                                            \
    X(texto, c_negadas, "")                                            \
    X(logico, c__nocrear, false)                                       \
    X(logico, c__noeditar, false)                                      \
    X(logico, c__noreportes, false)                                    \
    X(logico, c__noborrar, false)                                      \
    X(logico, swsalida, false)                                         \
    X(logico, swsalir, false)                                          \
    X(logico, swexclusivo, false)                                      \
    X(logico, swayuda, false)                                          \
    X(fecha, wfecha1, QDate())                                         \
    X(logico, lamayu, false)                                           \
    X(logico, internet, false)                                         \
    /* accounting period */                                            \
    X(fecha, c_periodo_inicio, QDate())                                \
    X(fecha, c_periodo_final, QDate())                                 \
    X(logico, c_periodo_cerrado, false)                                \
    X(logico, c_fecha_final, false)                                    \
    /* money */                                                        \
    X(texto, c_monedalocal, "")                                        \
    X(texto, c_monedadia, "")                                          \
    X(numero, c_cambiodeldia, 0)                                       \
    X(texto, c_formulaprecio, "")                                      \
    /* printing */                                                     \
    X(texto, c_impresora, "")                                          \
    X(logico, swseleimpre, false)                                      \
    X(logico, swpdf, false)                                            \
    X(numero, xanchoven, 1000)                                         \
    X(numero, xaltoven, 640)                                           \
    X(texto, xtitulo1, "")                                             \
    X(texto, xformato1, "")                                            \
    X(texto, xcondicion1, "")                                          \
    X(texto, c_tipo, "1")                                              \
    X(texto, c_modelo, "2")                                            \
    X(texto, c_puerto, "")                                             \
    X(texto, c_pie1, "")                                               \
    X(texto, c_pie2, "")                                               \
    X(texto, c_pie3, "")                                               \
    X(texto, c_maquina, "")                                            \
    X(texto, c_ip, "")                                                 \
    X(texto, c_puerta, "")                                             \
    X(logico, c_bits32, false)                                         \
    X(texto, c_nomimpre, "THE FACTORY")                                \
    X(numero, c_colai, 1)                                              \
    /* windows and pictures */                                         \
    X(numero, c_altoventana, 0)                                        \
    X(numero, c_anchoventana, 0)                                       \
    X(numero, eltope, 0)                                               \
    X(texto, mifondo_entra, "fondo_entra_degra.jpg")                   \
    /* version */                                                      \
    X(texto, mi_programa, "Tarvo")                                     \
    X(texto, mi_version, "")                                           \
    X(texto, mi_actualizado, "")                                       \
    X(texto, miproyecto, "")                                           \
    X(texto, mireporte, "")                                            \
    /* system settings read by nothing but layouts */                  \
    X(texto, c_dir_reportes, "")                                       \
    X(texto, c_fuente, "Courier")                                      \
    X(numero, c_tamano, 8)                                             \
    X(texto, c_estilo, "N")                                            \
    X(texto, c_fpago, "")                                              \
    X(numero, c_sombra, 0)                                             \
    X(numero, c_iva1, 0)                                               \
    X(numero, c_iva2, 0)                                               \
    X(numero, c_iva3, 0)                                               \
    X(numero, c_iva4, 0)                                               \
    X(numero, c_tiempo, 0)                                             \
    X(texto, c_archifis, "")                                           \
    X(texto, c_tiquera, "")                                            \
    X(numero, c_ancho, 0)                                              \
    X(numero, c_an_01, 0)                                              \
    X(numero, c_an_02, 0)                                              \
    X(numero, c_an_03, 0)                                              \
    X(numero, c_an_04, 0)                                              \
    X(numero, c_an_05, 0)                                              \
    X(numero, c_avance, 0)                                             \
    X(numero, c_tf_lm, 0)                                              \
    X(numero, c_tf_lc, 0)                                              \
    X(texto, c_agenda, "")                                             \
    X(texto, c_fpcredi, "")                                            \
    X(texto, c_fpdivisa, "")                                           \
    X(numero, c_ancho_agenda, 0)                                       \
    X(texto, c_salida, "")                                             \
    X(numero, c_color_01, 0)                                           \
    X(numero, c_color_02, 0)                                           \
    X(numero, c_color_03, 0)                                           \
    X(numero, c_color_04, 0)                                           \
    X(numero, c_color_05, 0)                                           \
    X(numero, c_color_06, 0)                                           \
    X(numero, c_color_07, 0)                                           \
    X(numero, c_color_08, 0)                                           \
    X(numero, c_color_09, 0)                                           \
    X(numero, c_color_10, 0)                                           \
    /* colour constants: red + 256 * green + 65536 * blue */           \
    X(numero, cc_blanco, 16777215)                                    \
    X(numero, cc_negro, 0)                                            \
    X(numero, cc_gris, 13948116)                                      \
    X(numero, cc_foco, 16744448)                                      \
    X(numero, cc_cemento, 6250335)                                    \
    X(numero, cc_rata, 9868950)                                       \
    X(numero, cc_azul, 16711680)                                      \
    X(numero, cc_rojo, 255)                                           \
    X(numero, cc_amarillo, 65535)                                     \
    X(numero, cc_naranja, 33023)                                      \
    X(numero, cc_celeste, 16777088)                                   \
    X(numero, cc_turquesa, 12615680)                                  \
    X(numero, cc_sistema, 15790320)                                   \
    X(numero, cc_defecto, 15790320)                                   \
    X(numero, cc_linea, 16744448)                                     \
    X(numero, cc_verde, 65330)                                        \
    X(numero, cc_plomo, 12632256)                                     \
    X(numero, cc_crema, 10813439)                                     \
    X(numero, cc_verde_agua, 8454016)                                 \
    X(numero, cc_rosa, 16766975)                                      \
    X(numero, cc_esmeralda, 9236630)                                  \
    X(numero, cc_reserva, 16777088)                                   \
    X(numero, cc_ocupada, 65330)                                      \
    X(numero, cc_finde, 16766975)                                     \
    /* installation settings that are not secrets */                   \
    X(texto, c_correo_usu, "")                                         \
    X(texto, c_correo_from, "")                                        \
    X(texto, c_correo_to, "")                                          \
    X(texto, c_correo_cc, "")                                          \
    X(texto, c_ar_version, "")                                         \
    X(texto, c_ar_calendario, "")

namespace detalle_globales {
using texto = QString;
using numero = double;
using logico = bool;
using fecha = QDate;
}  // namespace detalle_globales

// A default-constructed object already holds the start values of the list. Copying one takes an
// independent snapshot, extras included, and later writes to either do not reach the other.
// Numbers are doubles, so counts and colours are whole numbers kept in floating point, exact up to
// 2^53 and so well beyond the largest colour, 16777215. As an example of the colour sum,
// cc_naranja is 33023 = 255 + 256 * 128, which is red 255, green 128, blue 0. Dates start as a
// null QDate, which isValid() tells apart from a real day.
struct globales {
// Turns one entry into one member with its initialiser: X(numero, xanchoven, 1000) becomes
// detalle_globales::numero xanchoven = detalle_globales::numero(1000). The kind is looked up
// inside detalle_globales, which keeps short words such as texto and fecha from becoming type
// names in core; a new kind therefore needs an alias there first. The start value goes through an
// explicit conversion, so a plain 0 becomes a double and a literal becomes a QString. The
// semicolon belongs to the macro because the entries of the list have no separator between them.
#define TARVO_MIEMBRO(tipo, nombre, inicial) detalle_globales::tipo nombre = detalle_globales::tipo(inicial);
    // Members are declared, and so initialised, in the order of the list. A name entered twice
    // stops the build as a redeclared member. Inside the list each line but the last must end in a
    // backslash, and remarks must use the slash-star form: lines are joined before comments are
    // removed, so a double slash would swallow the entries after it. TARVO_GLOBALES stays defined
    // after this header, so other code can expand the same list with a macro of its own, for
    // instance to pair the text of a name with its member, and stay in step with it.
    TARVO_GLOBALES(TARVO_MIEMBRO)
#undef TARVO_MIEMBRO

    // By name, case-insensitive; declared extras (report variables,
    // parameters of a user report) after the fixed ones.
    std::optional<valor> leer(const QString& nombre) const;
    // Sets a fixed global (converted to its kind) or declares an extra one.
    void escribir(const QString& nombre, const valor& v);
    // Works on extras alone: a fixed global is a data member and lasts as long as the object, so
    // it cannot be dropped. Whoever declares a variable through escribir() can call this when done
    // with it, so that the name is not still there for the next report or expression. leer() hands
    // out its result by value, so a valor obtained before this call stays usable after the extra
    // is gone. To blank an extra and keep its name known, write an empty value to it instead.
    void olvidar(const QString& nombre);  // drops a declared extra
    // Asks about the name, not about its content. An optional that holds a nulo valor still has a
    // value, so a known name with nothing in it gives true, and only an empty optional from leer()
    // gives false. The test does a full read and throws the valor away; a caller that wants the
    // value as well does better to call leer() once and test what it returns, which saves the
    // second lookup.
    bool existe(const QString& nombre) const { return leer(nombre).has_value(); }

    // Weekday names, Sunday first, and month names.
    static const QString& vsemana(int dia_1a7);
    // Counts from 1, so QDate::month() can be passed as it comes for a valid date; a null date
    // gives month 0, which is outside the range, and the date globals start out null. Weekdays
    // need a conversion, because QDate::dayOfWeek() counts Monday as 1 and Sunday as 7 while
    // vsemana() has Sunday first: dayOfWeek() % 7 + 1 turns Sunday, 7, into 1 and Monday, 1, into
    // 2. Both functions return references, so the names must live in storage that outlasts the
    // call.
    static const QString& vmeses(int mes_1a12);

private:
    // Names declared at run time, with their values; empty at the start. Unlike a fixed global, an
    // extra has no kind of its own, since a valor can hold a text at one moment and a number at
    // the next. The map orders its keys with QString's own comparison, which tells capitals from
    // small letters: Saldo and SALDO would be two entries here, so the case-insensitive lookup of
    // leer() has to be provided by the methods that use the map and does not come from the map
    // itself.
    std::map<QString, valor> extras_;
};

}  // namespace core
