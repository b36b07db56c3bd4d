#pragma once
// A table template, origen/<tabla>.sql: its CREATE TABLE, its indexes and the
// rows it ships. Only those three kinds of statement are accepted, so a
// template can only ever build its own table.
#include <QString>
#include <QStringList>

#include "core/base/resultado.h"

namespace core {

class conexion;

struct plantilla {
    QString tabla;        // lower case, as the file is named
    QString crear;        // CREATE TABLE with the table name left out: "(...)"
    struct indice {
        QString nombre;
        bool unico = false;
        QString resto;    // "(columns)" and anything after
    };
    std::vector<indice> indices;
    QStringList filas;    // INSERT statements with the table name left out

    // Builds the table under esquema.nombre with its indexes and rows.
    hecho construir(conexion& db, const QString& esquema, const QString& nombre,
                    bool con_filas = true) const;
    // Puts the shipped rows into esquema.nombre, all or none.
    hecho poner_filas(conexion& db, const QString& esquema, const QString& nombre) const;
};

// Reads and checks a template file; the failure names the file.
resultado<plantilla> leer_plantilla(const QString& ruta, const QString& tabla);

}  // namespace core
