#include "core/varios/etiquetas.h"

namespace core {

QString f_saca(const QString& clave, const QString& etiqueta, QChar fin) {
    if (clave.isEmpty()) return {};
    const qsizetype p = etiqueta.indexOf(clave, 0, Qt::CaseSensitive);
    if (p < 0) return {};
    const qsizetype desde = p + clave.size();
    qsizetype hasta = etiqueta.indexOf(fin, desde);
    if (hasta < 0) hasta = etiqueta.size();
    return etiqueta.mid(desde, hasta - desde);
}

bool tiene_bandera(const QString& etiqueta, const QString& bandera) {
    return etiqueta.contains(QLatin1Char('<') + bandera + QLatin1Char('>'), Qt::CaseSensitive);
}

}  // namespace core
