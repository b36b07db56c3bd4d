#pragma once
// The version stamp and the tax payment calendar, downloaded from the
// installation's https addresses. What comes down is compared or kept as a
// file, never run.
#include <QString>

namespace core {

struct entorno;
class red;

// Texts verifica_actual returns.
extern const QString texto_sin_conexion;
extern const QString texto_nueva_version;
extern const QString texto_actualizado;

// verifica_actual: downloads c_ar_version into "actual.txt" and compares it
// with mi_actualizado. A failed download gives texto_sin_conexion.
QString verifica_actual(entorno& e, red& r);

// verifica_calendario: downloads c_ar_calendario into "cal_pago.txt";
// empty text after a download, texto_sin_conexion when it failed.
QString verifica_calendario(entorno& e, red& r);

}  // namespace core
