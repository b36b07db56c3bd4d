#include "core/varios/busqueda.h"

#include <QStringList>

namespace core {

bool f_compara(const QString& buscado, const QString& destino) {
    const QString b = buscado.toUpper();
    QString d = destino.toUpper();
    if (b.isEmpty()) return true;
    // Two blanks in a row give an empty word, which every target holds.
    const QStringList palabras = b.split(QLatin1Char(' '));
    for (const QString& p : palabras) {
        if (p.isEmpty()) continue;
        const qsizetype i = d.indexOf(p);
        if (i < 0) return false;
        d.remove(i, p.size());
    }
    return true;
}

}  // namespace core
