#pragma once
// Installation settings that have no table of their own, read from
// instalacion.ini in the program folder. The secrets among them stay here,
// out of the globals that stored expressions and layouts can read.
#include <QString>

namespace core {

struct instalacion {
    QString soporte_telefono;
    QString soporte_mensajeria;
    QString soporte_horario;
    QString soporte_correo;
    QString soporte_empresa;
    QString soporte_rif;
    QString web;
    QString manual;
    QString correo_usuario;
    QString correo_remitente;
    QString correo_para;
    QString correo_copia;
    QString correo_servidor;
    QString ar_version;
    QString ar_calendario;

    // Secrets: never logged, shown or copied into a global.
    QString correo_clave;
    QString clave_inicial;

    static instalacion leer(const QString& carpeta_programa);
};

}  // namespace core
