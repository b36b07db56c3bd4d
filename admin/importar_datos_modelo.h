#pragma once
// What the import wizard reads and keeps: the offered system tables, the
// source loaded as a TEMP table of our store, the mapping lines and the
// selected source rows the run works on.
#include <QString>
#include <QStringList>
#include <vector>

#include "admin/importar_actualiza_modelo.h"
#include "core/base/resultado.h"
#include "core/datos/estructura.h"

namespace core {
class conexion;
struct entorno;
}  // namespace core

namespace admin {

struct entrada_importacion {
    QString nombre;  // "CTAS. CONTAB."
    QString tabla;   // "cuenta"
};

// The entries of "<OPCIONES ...><ARCHIVOS ...>", paired in order.
std::vector<entrada_importacion> entradas_importacion(const QString& parametro);

// Whether a path goes through the spreadsheet loader: it ends in "XLSX"
// or ".XLS", in any letter case.
bool es_hoja_calculo(const QString& ruta);

// "cuenta.SALDO;origen1.DEBE" read as its system field and its expression:
// the text before the first semicolon and the text up to a second one.
par_importacion parte_linea(const QString& linea);
QString une_linea(const QString& campo, const QString& expresion);

// The fields a list shows: every declared field but the record number.
std::vector<core::campo> campos_de_lista(const std::vector<core::campo>& campos);

// The loaded source and its selection. Both are TEMP tables under names of
// their own, dropped when the source is replaced or this ends.
class origen_importacion {
public:
    explicit origen_importacion(core::conexion& db) : db_(db) {}
    ~origen_importacion();
    origen_importacion(const origen_importacion&) = delete;
    origen_importacion& operator=(const origen_importacion&) = delete;

    // A dBase file through our reader; "Registros" counts its stored rows,
    // deleted ones included, and only the others are loaded.
    core::hecho carga_dbf(const QString& ruta);
    // A TEMP table the spreadsheet loader made: it belongs to this source now.
    core::hecho toma_tabla(const QString& tabla);
    void cierra();

    bool cargado() const { return !tabla_.isEmpty(); }
    const QString& tabla() const { return tabla_; }
    std::int64_t registros() const { return registros_; }
    const std::vector<core::campo>& campos() const { return campos_; }

    // Copies the rows for which the condition (as typed; empty: every row)
    // is true into the selection table, and counts them.
    core::resultado<std::int64_t> selecciona(core::entorno& e, const QString& condicion);
    const QString& seleccion() const { return seleccion_; }

private:
    core::hecho lee_campos();
    void suelta(QString& tabla);
    core::conexion& db_;
    QString tabla_;
    QString seleccion_;
    std::int64_t registros_ = 0;
    std::vector<core::campo> campos_;
};

// Texts the wizard shows.
inline constexpr const char* sin_lineas = "No ha seleccionado Datos para la Importación / Actualización";
inline constexpr const char* sin_registros = "No existen registros a importar...";
inline constexpr const char* cancelado = "Proceso Cancelado...";
QString pregunta_operacion(std::int64_t registros);

}  // namespace admin
