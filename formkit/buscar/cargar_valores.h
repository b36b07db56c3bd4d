#pragma once
// The field binder: the editing controls of one container of a window and
// the fields of one record held in a record buffer, in either direction.
// Each bound control names its field in its "Tag" property. Only direct
// children of the container whose kind the setting c_tipo_campo lists are
// bound. Copying back also appends each bound field to the SET list, whose
// update takes every listed field's value from the buffer as a bound value.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/base/resultado.h"
#include "core/datos/sqlite.h"
#include "core/expr/fuentes.h"

namespace formkit {

// One value per field of the table, as the field's kind reads it.
using buffer_registro = core::expr::fila_en_memoria;

class cargar_valores {
public:
    // ventana: where container paths start; buffer: the record's fields.
    cargar_valores(QWidget* ventana, buffer_registro& buffer);

    int elmodo = 1;       // 1: buffer to controls; any other: controls to buffer and SET list
    QStringList xmacro8;  // the SET list: bound fields in container order; the caller empties it

    // Assigning the container path ("destino", "pagina.destino") runs one
    // pass in the current mode. A control that holds no valid value stops
    // the pass with a Spanish message, and then neither the buffer nor the
    // SET list has changed.
    core::hecho pon_lazona(const QString& ruta);
    const QString& lazona() const { return lazona_; }

private:
    QWidget* zona(const QString& ruta) const;
    QPointer<QWidget> ventana_;
    buffer_registro& buffer_;
    QString lazona_;
};

// UPDATE tabla SET (the SET list's fields, from the buffer) WHERE (the key
// fields equal the buffer's). Field names come from the buffer, which holds
// the table's real columns; values are bound.
core::hecho actualiza(core::conexion& db, const QString& tabla_sql, const buffer_registro& buffer, const QStringList& campos,
                      const QStringList& claves);
// INSERT of every field of the buffer but the record number.
core::hecho inserta(core::conexion& db, const QString& tabla_sql, const buffer_registro& buffer);

}  // namespace formkit
