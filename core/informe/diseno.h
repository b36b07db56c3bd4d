#pragma once
// A report layout as its file holds it: page setup, bands, groups,
// variables. Sizes and places are millimetres from the band's top-left.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/base/resultado.h"
#include "core/datos/estructura.h"

namespace core::informe {

inline constexpr int version_diseno = 1;
inline constexpr int maximo_grupos = 10;
// A layout is a small text; anything larger is not one of ours.
inline constexpr qint64 tamano_maximo_diseno = 2 * 1024 * 1024;

enum class tipo_elemento { etiqueta, campo, linea, caja, imagen, pagina, paginas, fecha, hora };
enum class alineacion { izquierda, centro, derecha };

struct elemento {
    tipo_elemento tipo = tipo_elemento::etiqueta;
    double x = 0, y = 0, ancho = 0, alto = 0;
    QString texto;       // a label's text; the prefix of page numbers
    QString expresion;   // a field's value
    QString mascara;     // picture, such as "999,999,999,999.99"
    bool blanco_si_cero = false;
    bool crecer = false;  // text wraps and the band grows
    alineacion alinea = alineacion::izquierda;
    bool negrita = false;
    double puntos = 0;   // 0: the layout's size
    double grosor = 0.2; // lines and boxes, mm
    QString archivo;     // a picture, relative to the installation folder
    QString imprimir_si;
};

struct banda {
    bool hay = false;
    double alto = 0;
    QString imprimir_si;
    bool oculta = false;  // the detail: rows still feed the variables
    std::vector<elemento> elementos;
};

struct grupo {
    QString nombre;
    QString expresion;  // the key: a break when it changes between rows
    bool repetir_encabezado = false;
    bool pagina_nueva = false;
    banda encabezado;
    banda pie;
};

enum class calculo { suma, cuenta, valor };
enum class reinicio { informe, pagina, grupo };

struct variable {
    QString nombre;
    calculo calc = calculo::suma;
    QString expresion;
    reinicio reinicia = reinicio::informe;
    QString grupo;      // with reinicio::grupo
    int decimales = 2;  // sums are kept in these minor units
};

// Rows the layout chooses itself (a user report): a table by name, its
// order as field names, a condition. Names only, never SQL.
struct origen_datos {
    QString tabla;
    QStringList orden;
    QString condicion;
};

// The code a user report runs for its rows, kept with the layout so the
// code editor finds it in every layout the designer has saved.
struct entorno_datos {
    bool hay = false;
    QString codigo;
};

enum class papel { carta, oficio, a4 };

struct pagina_diseno {
    papel tamano = papel::carta;
    bool horizontal = false;
    double izquierdo = 10, derecho = 10, superior = 10, inferior = 10;
};

struct diseno {
    pagina_diseno pagina;
    origen_datos datos;
    // The columns of the cursor its callers feed it, as declared types
    // (CHAR(20), NUMERIC(16,2), DATE...): the designer lists them.
    std::vector<campo> columnas;
    entorno_datos entorno;
    QString familia = QStringLiteral("DejaVu Sans");
    double puntos = 9;
    std::vector<variable> variables;
    std::vector<grupo> grupos;  // outermost first
    banda titulo, encabezado_pagina, encabezado_columnas, detalle, pie_pagina, resumen;
};

// Paper in millimetres as laid out (landscape swaps the sides).
double ancho_papel(const pagina_diseno& p);
double alto_papel(const pagina_diseno& p);

// Strict reading: an unknown key, a wrong kind or a value out of range is
// refused with a message that names it.
resultado<diseno> leer_diseno(const QByteArray& json);
resultado<diseno> leer_diseno_archivo(const QString& ruta);
// The one canonical text of a layout: reading it back gives it again.
QByteArray escribir_diseno(const diseno& d);
// A new layout: Letter portrait, every band present and empty.
diseno diseno_nuevo();
// Replaces the file whole or not at all, and only with a text the strict
// reader takes back.
hecho guardar_diseno(const diseno& d, const QString& ruta);

}  // namespace core::informe
